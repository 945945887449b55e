/*
 * Reads tokens into a tree by recursion. The top level and each element hand a start tag to
 * `AddXmlElement`, which checks that there is room, appends the node and reads its content up to
 * the end tag of the same name. White space is settled on the way back: once an element's content
 * is complete, layout spaces are dropped and its edges trimmed, unless the element or one around
 * it keeps its space. That mode is passed down with each call, so it reaches all the content
 * below.
 */
#include "htmlreader/output/xml_parser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/doctype.h"
#include "htmlreader/lexer/tokenizer.h"
#include "htmlreader/output/doctype_rewriting.h"
#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/parser/preformatted_parser.h"
#include "htmlreader/string_functions.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

constexpr std::string_view kXslText = "xsl:text";
constexpr auto kNamesThatKeepSpace = std::to_array<std::string_view>({"pre", "script", "style", kXslText});

// Testing for the plain space alone is enough where white space is not kept, as the reader has
// folded other white characters into it.
bool IsBlankText(const MarkupLexer& lexer, const DocNode& node) {
    return node.kind == NodeText && TextOf(lexer, node).find_first_not_of(' ') == std::string_view::npos;
}

// A missing sibling counts as not inline, so a space at either edge of the content never separates
// two inlines.
bool IsKnownInline(const DocNode* node) {
    if (!node || (node->kind != NodeStartTag && node->kind != NodeEmptyTag)) return false;
    const TagDef* tag = LookupTagDef(node->name);
    return tag && (tag->model & ModelInline);
}

bool IsLayoutSpace(const MarkupLexer& lexer, const DocNode& node) {
    return IsBlankText(lexer, node) && !IsContentSpaceBetween(node.prev, node.next);
}

// Elsewhere in content that holds no text, white space only lays the markup out.
void DropLayoutSpaces(const MarkupLexer& lexer, DocNode& element) {
    // One text with visible characters makes the whole content mixed, and then all its spaces
    // stay. Without one, the spaces around two cells in a row go, but the space between two known
    // inline elements is kept.
    for (const DocNode* child = element.firstChild; child; child = child->next) {
        if (child->kind == NodeText && !IsBlankText(lexer, *child)) return;
    }
    DocNode* child = element.firstChild;
    while (child) child = IsLayoutSpace(lexer, *child) ? DropNode(child) : child->next;
}

void TrimXmlEdges(const MarkupLexer& lexer, DocNode& element) {
    DocNode* first = element.firstChild;
    if (first && first->kind == NodeText && TextOf(lexer, *first).starts_with(' ')) {
        // Moving the start forward shortens the text without copying. A text of one space becomes
        // empty and is dropped, which is why the last child is looked up only afterwards: it may
        // have been the same node.
        if (++first->textStart == first->textEnd) DropNode(first);
    }
    DocNode* last = element.lastChild;
    if (last && last->kind == NodeText && TextOf(lexer, *last).ends_with(' ')) {
        if (--last->textEnd == last->textStart) DropNode(last);
    }
}

void AddXmlElement(MarkupLexer& lexer, DocNode& parent, NodePtr token, ContentMode mode) {
    // Without room only the start tag is dropped; the tokens after it are read as content of the
    // parent.
    if (HasRoomFor(lexer, *token)) ParseXmlElementContent(lexer, AppendChild(parent, std::move(token)), mode);
    else ReportMarkupWarning(lexer, &parent, token.get(), Warning::DiscardingUnexpected);
}

// A dropped end tag can leave two white runs side by side, which would be read as one once printed.
void AppendText(const MarkupLexer& lexer, DocNode& element, NodePtr text, ContentMode mode) {
    const DocNode* last = element.lastChild;
    const bool followsSpace = last && last->kind == NodeText && TextOf(lexer, *last).ends_with(' ');
    // After "a ", a dropped end tag and " b", the second text loses its first space and the two
    // print as "a b". A text that was only that space is then empty and is not appended.
    if (mode != ModePre && followsSpace && TextOf(lexer, *text).starts_with(' ')) ++text->textStart;
    if (text->textStart != text->textEnd) AppendChild(element, std::move(text));
}

// False when the input ends first. Only the first token can begin with white space to skip; a later one keeps it.
bool ReadUpToEndTag(MarkupLexer& lexer, DocNode& element, ContentMode mode) {
    const ContentMode later = mode == ModePre ? ModePre : ModeMixed;
    for (NodePtr token = NextToken(lexer, mode); token; token = NextToken(lexer, later)) {
        // The child gets the element's own mode, not `later`, so the start of its content is
        // treated afresh.
        if (token->kind == NodeStartTag) AddXmlElement(lexer, element, std::move(token), mode);
        else if (token->kind == NodeText) AppendText(lexer, element, std::move(token), mode);
        else if (token->kind != NodeEndTag) AppendChild(element, std::move(token));
        else if (token->name == element.name) return true;
        else ReportMarkupError(lexer, &element, token.get(), MarkupError::UnexpectedEndTag);
    }
    return false;
}

bool StaysAtTopLevel(const DocNode& token) { return token.kind == NodeComment || token.kind == NodeProcInstr; }

// Returns the doctype, or none.
const DocNode* ReadTopLevel(MarkupLexer& lexer, DocNode& root) {
    const DocNode* doctype = nullptr;
    while (NodePtr token = NextToken(lexer, ModeSkipSpace)) {
        if (token->kind == NodeStartTag) AddXmlElement(lexer, root, std::move(token), ModeSkipSpace);
        else if (token->kind == NodeEndTag) ReportMarkupWarning(lexer, nullptr, token.get(), Warning::UnexpectedEndTag);
        else if (StaysAtTopLevel(*token)) AppendChild(root, std::move(token));
        else if (token->kind != NodeDoctype) continue;
        else if (doctype) ReportMarkupWarning(lexer, nullptr, token.get(), Warning::DiscardingUnexpected);
        else doctype = &AppendChild(root, std::move(token));
    }
    return doctype;
}

}  // namespace

NodePtr ParseXmlInput(MarkupLexer& lexer) {
    return ReportingExhaustion([&] {
        NodePtr root = CreateNode(NodeRoot);
        // Set before the first token is asked for, so it holds for the whole read.
        OptInputXml = true;
        const DocNode* doctype = ReadTopLevel(lexer, *root);
        if (doctype && !DoctypeKeywordsUpper(lexer, *doctype)) {
            ReportMarkupWarning(lexer, nullptr, doctype, Warning::DoctypeKeywordCase);
        }
        if (OptAddXmlPi) EnsureXmlDecl(lexer, *root);
        return root;
    });
}

void ParseXmlElementContent(MarkupLexer& lexer, DocNode& element, ContentMode mode) {
    if (EqualNoCase(element.name, kXslText)) return;
    // The mode is only ever raised to `ModePre`, never taken back, so elements inside one that
    // keeps its space keep theirs too, whatever their names.
    if (KeepsXmlWhiteSpace(element)) mode = ModePre;
    const OpenElementScope open(lexer);
    // Stays false when the input ends before the end tag.
    element.closed = ReadUpToEndTag(lexer, element, mode);
    if (mode == ModePre) return;
    DropLayoutSpaces(lexer, element);
    // Needed for content with text, which `DropLayoutSpaces` leaves as it is.
    TrimXmlEdges(lexer, element);
}

bool KeepsXmlWhiteSpace(const DocNode& element) {
    for (const AttrValue& attr : element.attrs) {
        // An attribute with a value decides before the name does: a pre with "default" here does
        // not keep its space.
        if (attr.name == kXmlSpaceAttr && attr.value) return *attr.value == "preserve";
    }
    const auto isItsName = [&](std::string_view name) { return EqualNoCase(element.name, name); };
    return std::ranges::any_of(kNamesThatKeepSpace, isItsName) || GetTagParser(element) == ParsePreformatted;
}

bool IsContentSpaceBetween(const DocNode* previous, const DocNode* next) {
    return IsKnownInline(previous) && IsKnownInline(next);
}

bool IsInXmlWhiteSpaceKept(const DocNode& node) {
    // The node itself is asked first, then its ancestors up to, but not including, the root.
    for (const DocNode* element = &node; element && element->kind != NodeRoot; element = element->parent) {
        if (KeepsXmlWhiteSpace(*element)) return true;
    }
    return false;
}

}  // namespace html2qim
