#include "htmlreader/parser/repairs.h"

#include <utility>

#include "htmlreader/config/options.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

bool PassesSpacesOutside(const DocNode& element) {
    return HasModel(element, ModelInline) && !HasModel(element, ModelFormField);
}

bool IsText(const DocNode* node) { return node && node->kind == NodeText; }

void InsertSpaceBefore(DocNode& element, size_t spaceAt) {
    DocNode& space = InsertBefore(element, CreateNode());
    space.textStart = spaceAt;
    space.textEnd = spaceAt + 1;
}

// The space joins the text before, unless a node outside the element keeps the bytes behind that text: a title moved
// to the head, say. Other bytes there, a comment's, belong to no node.
void MoveSpaceBefore(MarkupLexer& lexer, DocNode& element, size_t spaceAt) {
    DocNode& before = *element.prev;
    const bool afterText = before.kind == NodeText;
    const bool endsInSpace = afterText && TextOf(lexer).substr(0, before.textEnd).ends_with(' ');
    const bool joinsText = afterText && before.textEnd >= lexer.keptLength;
    if (!endsInSpace && joinsText) lexer.text[before.textEnd++] = ' ';
    else if (!endsInSpace) InsertSpaceBefore(element, spaceAt);
    ++element.textStart;
}

}  // namespace

void RenameElement(DocNode& element, const TagDef* tag) {
    element.name = tag->name;
    element.tagDef = tag;
}

void ConvertElementTag(MarkupLexer& lexer, DocNode& element, const TagDef* tag) {
    ReportMarkupWarning(lexer, &element, MakeImpliedElement(lexer, tag->name).get(), Warning::ReplacingElement);
    element.formerTag = element.tagDef;
    RenameElement(element, tag);
    element.kind = NodeStartTag;
    element.implied = true;
}

bool IsPrunable(const DocNode& node) {
    if (node.kind == NodeText) return true;
    if (node.firstChild || !node.tagDef) return false;
    if (node.tagDef == TagA && !node.attrs.empty()) return false;
    if (node.tagDef == TagP && !OptDropEmptyParas) return false;
    if (HasModel(node, ModelCell) || node.tagDef == TagApplet || node.tagDef == TagObject) return false;
    return !FindNodeAttr(node, "id") && !FindNodeAttr(node, "name");
}

void PruneIfEmpty(MarkupLexer& lexer, DocNode& element) {
    if (IsPrunable(element)) {
        if (element.kind != NodeText) ReportMarkupWarning(lexer, &element, nullptr, Warning::TrimmingEmpty);
        DropNode(&element);
    } else if (element.tagDef == TagP && !element.firstChild) {
        ConvertElementTag(lexer, element, TagBr);
        InsertAfter(element, MakeImpliedElement(lexer, "br"));
    }
}

void TrimLeadingSpaceOfText(MarkupLexer& lexer, DocNode& element, DocNode& text) {
    if (!TextOf(lexer, text).starts_with(' ')) return;
    if (PassesSpacesOutside(element) && element.prev) MoveSpaceBefore(lexer, element, text.textStart);
    ++text.textStart;
}

void TrimTrailingSpaceOfText(MarkupLexer& lexer, DocNode& element, DocNode& text) {
    const std::string_view bytes = TextOf(lexer, text);
    if (!bytes.ends_with(' ') && !bytes.ends_with(static_cast<char>(kNoBreakSpace))) return;
    if (element.tagDef == TagTd || element.tagDef == TagTh) {
        if (bytes.size() > 1) --text.textEnd;
        return;
    }
    --text.textEnd;
    // The buffer's last byte is the space or belongs to dropped markup, unless a node was moved out of the element.
    if (lexer.textLength > lexer.keptLength) RemoveLastChars(lexer, 1);
    if (PassesSpacesOutside(element)) lexer.spacePending = true;
    if (text.textStart == text.textEnd) PruneIfEmpty(lexer, text);
}

void TrimEdgeSpaces(MarkupLexer& lexer, DocNode& element) {
    if (IsText(element.firstChild) && element.tagDef != TagPre) {
        TrimLeadingSpaceOfText(lexer, element, *element.firstChild);
    }
    if (IsText(element.lastChild)) TrimTrailingSpaceOfText(lexer, element, *element.lastChild);
}

void TrimAndPrune(MarkupLexer& lexer, DocNode& element) {
    TrimEdgeSpaces(lexer, element);
    PruneIfEmpty(lexer, element);
}

}  // namespace html2qim
