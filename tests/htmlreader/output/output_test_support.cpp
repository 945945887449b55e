#include "tests/htmlreader/output/output_test_support.h"

#include <algorithm>

#include "htmlreader/char_classes.h"
#include "htmlreader/lexer/raw_content.h"
#include "htmlreader/output/output_line.h"
#include "htmlreader/output/xml_parser.h"
#include "htmlreader/parser/preformatted_parser.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

constexpr char kMarkedCharacters = '\x7F';
constexpr std::string_view kEndTagOpening = "</";

void TurnIntoAside(DocNode& element, NodeKind kind) {
    element.kind = kind;
    element.name.clear();
    if (!element.firstChild) return;
    element.textStart = element.firstChild->textStart;
    element.textEnd = element.firstChild->textEnd;
    while (element.firstChild) DropNode(element.firstChild);
}

void MakeHtml(DocNode& node) {
    if (node.name == "section") TurnIntoAside(node, NodeSection);
    if (node.name == "cdata") TurnIntoAside(node, NodeCData);
    if (const AttrValue* mark = FindNodeAttr(node, "implied")) {
        node.implied = true;
        UnlinkAttr(node, *mark);
    }
    std::ranges::transform(node.name, node.name.begin(), [](char c) { return static_cast<char>(LowerChar(c)); });
    node.tagDef = LookupTagDef(node.name);
    for (DocNode* child = node.firstChild; child; child = child->next) MakeHtml(*child);
}

bool HasTextChild(const DocNode& node) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        if (child->kind == NodeText) return true;
    }
    return false;
}

bool IsElement(const DocNode& node) { return node.kind == NodeStartTag || node.kind == NodeEmptyTag; }

bool IsPrintedUnescaped(const DocNode& node) { return node.tagDef == TagScript || node.tagDef == TagStyle; }

bool KeepsText(const DocNode& node, KeptContent kept) {
    if (kept == KeptContent::XmlContent && (node.kind == NodeCData || node.kind == NodeProcInstr)) return true;
    if (!IsElement(node)) return false;
    switch (kept) {
        case KeptContent::LiteralText: return node.tagDef == TagTextarea || IsPrintedUnescaped(node);
        case KeptContent::Preformatted: return GetTagParser(node) == ParsePreformatted;
        case KeptContent::XmlContent: return KeepsXmlWhiteSpace(node) || HasTextChild(node);
    }
    return false;
}

// The printer ends a processing instruction with a question mark.
std::string_view WithoutPrintersEnd(const MarkupLexer& lexer, const DocNode& node) {
    std::string_view text = TextOf(lexer, node);
    if (node.kind == NodeProcInstr && text.ends_with('?')) text.remove_suffix(1);
    return text;
}

void AppendTextInside(const MarkupLexer& lexer, const DocNode& node, std::string& text) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        if (child->kind == NodeText || child->kind == NodeCData) text += TextOf(lexer, *child);
        if (child->kind == NodeProcInstr) text += WithoutPrintersEnd(lexer, *child);
        AppendTextInside(lexer, *child, text);
    }
}

std::string TextInside(const MarkupLexer& lexer, const DocNode& node) {
    std::string text;
    AppendTextInside(lexer, node, text);
    return text;
}

// The reader gives a character outside plain ASCII the code that the device's character set has for it, which is
// not always the character that it was: the printer writes that code, and reading it again may map it once more, or
// take a pair of bytes for one character. Each run of such characters therefore stands as one mark.
std::string WithCharactersMarked(std::string_view text) {
    std::string marked;
    for (const char c : text) {
        if (IsPlainAscii(c)) marked += c;
        else if (!marked.ends_with(kMarkedCharacters)) marked += kMarkedCharacters;
    }
    return marked;
}

// Outside preformatted text, the printer puts the end tag of a script or style on a line of its own.
std::string KeptTextOf(const MarkupLexer& lexer, const DocNode& node) {
    if (!IsElement(node)) return WithCharactersMarked(WithoutPrintersEnd(lexer, node));
    std::string text = node.name + ":" + WithCharactersMarked(TextInside(lexer, node));
    if (IsPrintedUnescaped(node) && text.ends_with('\n')) text.pop_back();
    return text;
}

void GatherKeptTexts(const MarkupLexer& lexer, const DocNode& node, KeptContent kept, std::vector<std::string>& texts) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        if (KeepsText(*child, kept)) texts.push_back(KeptTextOf(lexer, *child));
        else GatherKeptTexts(lexer, *child, kept, texts);
    }
}

// The reader puts a backslash into the last "</" before a ">" in a JavaScript script or style, which leaves an earlier
// "</" bare. Read again, that one is the last before the ">" and gains a backslash too.
bool EscapesMoreWhenReadAgain(const MarkupLexer& lexer, const DocNode& node) {
    if (!IsPrintedUnescaped(node) || !IsScriptJavaScript(node)) return false;
    const std::string text = TextInside(lexer, node);
    for (size_t at = text.find(kEndTagOpening); at != std::string::npos;) {
        const size_t next = text.find(kEndTagOpening, at + kEndTagOpening.size());
        if (text.substr(at, next - at).find('>') != std::string::npos) return true;
        at = next;
    }
    return false;
}

template <typename Test>
bool AnyInTree(const DocNode& node, Test test) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        if (test(*child) || AnyInTree(*child, test)) return true;
    }
    return false;
}

}  // namespace

NodePtr ParseAsWritten(MarkupLexer& lexer) {
    NodePtr root = ParseXmlInput(lexer);
    OptInputXml = false;
    MakeHtml(*root);
    return root;
}

std::string Printed(const MarkupLexer& lexer, const DocNode* node, decltype(&PrintTree) print) {
    const CapturedOutput output(stdout);
    OutputSink sink{.file = stdout};
    print(sink, PrintModeNormal, 0, lexer, node);
    FlushLine(sink, 0);
    return output.Text();
}

std::vector<std::string> KeptTexts(const MarkupLexer& lexer, const DocNode& root, KeptContent kept) {
    std::vector<std::string> texts;
    GatherKeptTexts(lexer, root, kept, texts);
    return texts;
}

bool ReadsBack(const MarkupLexer& lexer, const DocNode& root, KeptContent kept) {
    switch (kept) {
        // In XML output a field's value keeps its edges where an XML reader keeps white space; the HTML parsers trim
        // them everywhere. The marker of a list item goes into the item's first text, once more on every reading, and
        // so may a backslash into a script.
        case KeptContent::LiteralText:
            return !AnyInTree(root, [&](const DocNode& node) {
                return node.tagDef == TagLi ||
                       (OptOutputXml && node.tagDef == TagTextarea && IsInXmlWhiteSpaceKept(node)) ||
                       EscapesMoreWhenReadAgain(lexer, node);
            });
        // In upper case, xmp, listing and plaintext are no preformatted elements to the XML reading, which then folds
        // their white space; and the text of a script or style is printed unescaped, for the HTML parsers, so that XML
        // reads its markup characters as markup.
        case KeptContent::Preformatted:
            return !OptUppercaseTags && !AnyInTree(root, [&](const DocNode& node) {
                return IsPrintedUnescaped(node) && TextInside(lexer, node).find_first_of("<&") != std::string::npos;
            });
        case KeptContent::XmlContent: return true;
    }
    return true;
}

}  // namespace html2qim
