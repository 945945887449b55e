#include "tests/htmlreader/output/output_test_support.h"

#include "htmlreader/output/output_line.h"
#include "htmlreader/output/xml_parser.h"
#include "htmlreader/parser/preformatted_parser.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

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
    node.tagDef = LookupTagDef(node.name);
    for (DocNode* child = node.firstChild; child; child = child->next) MakeHtml(*child);
}

bool HasTextChild(const DocNode& node) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        if (child->kind == NodeText) return true;
    }
    return false;
}

bool KeepsText(const DocNode& node, KeptContent kept) {
    if (node.kind != NodeStartTag && node.kind != NodeEmptyTag) return false;
    switch (kept) {
        case KeptContent::FieldValues: return node.tagDef == TagTextarea;
        case KeptContent::Preformatted: return GetTagParser(node) == ParsePreformatted;
        case KeptContent::XmlContent: return KeepsXmlWhiteSpace(node) || HasTextChild(node);
    }
    return false;
}

void AppendTextInside(const MarkupLexer& lexer, const DocNode& node, std::string& text) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        if (child->kind == NodeText || child->kind == NodeCData) text += TextOf(lexer, *child);
        AppendTextInside(lexer, *child, text);
    }
}

void GatherKeptTexts(const MarkupLexer& lexer, const DocNode& node, KeptContent kept, std::vector<std::string>& texts) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        if (!KeepsText(*child, kept)) {
            GatherKeptTexts(lexer, *child, kept, texts);
            continue;
        }
        std::string text = child->name + ":";
        AppendTextInside(lexer, *child, text);
        texts.push_back(std::move(text));
    }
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

bool ReadsBack(const DocNode& root, KeptContent kept) {
    // In XML output a field's value keeps its edges where an XML reader keeps white space; the HTML parsers trim them
    // everywhere.
    if (kept == KeptContent::FieldValues && OptOutputXml) {
        return !AnyInTree(
            root, [](const DocNode& node) { return node.tagDef == TagTextarea && IsInXmlWhiteSpaceKept(node); });
    }
    return true;
}

}  // namespace html2qim
