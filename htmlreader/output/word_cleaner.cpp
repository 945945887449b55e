#include "htmlreader/output/word_cleaner.h"

#include <string_view>
#include <vector>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/output/unwrapping.h"
#include "htmlreader/output/utf8.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

constexpr std::string_view kBulletClass = "MsoListBullet";
constexpr std::string_view kCodeClass = "Code";

// What the walk over one list of siblings remembers.
struct SiblingWalk {
    DocNode* block = nullptr;  // the last list or pre that was made for paragraphs
    bool spacesArePlain = false;
};

bool HasWordNamespace(const DocNode& html) { return FindNodeAttr(html, "xmlns:o") != nullptr; }

bool HasAttrValue(const DocNode& node, std::string_view name, std::string_view value) {
    const AttrValue* attr = FindNodeAttr(node, name);
    return attr && ValueOf(*attr) == value;
}

bool IsParagraphOfClass(const DocNode& node, std::string_view name) {
    return node.tagDef == TagP && HasAttrValue(node, "class", name);
}

bool IsSection(const MarkupLexer& lexer, const DocNode& node, std::string_view keyword) {
    return node.kind == NodeSection && TextOf(lexer, node).starts_with(keyword);
}

bool IsClutter(const DocNode& node) {
    if (node.tagDef == TagLink) return HasAttrValue(node, "rel", "File-List");
    if (node.tagDef == TagP) return !node.firstChild;
    return node.tagDef == TagStyle || node.tagDef == TagMeta || node.kind == NodeComment;
}

bool IsWordAttr(const DocNode& node, const AttrValue& attr) {
    if (attr.name == "class") return ValueOf(attr) != kCodeClass;
    if (attr.name == "height" || attr.name == "width") {
        return node.tagDef == TagTd || node.tagDef == TagTr || node.tagDef == TagTh;
    }
    return attr.name == "style" || attr.name == "lang" || attr.name.starts_with("x:");
}

// Only a block directly before the paragraph is continued, or the paragraph would overtake what stands between them.
DocNode& MoveIntoBlock(const MarkupLexer& lexer, SiblingWalk& walk, DocNode& paragraph, const TagDef* tag) {
    if (!walk.block || walk.block != paragraph.prev || walk.block->tagDef != tag) {
        walk.block = &InsertBefore(paragraph, MakeImpliedElement(lexer, tag->name));
    }
    AppendChild(*walk.block, UnlinkNode(paragraph));
    return *walk.block;
}

// This and the next two return the sibling to go on with.
DocNode* CleanOrdinaryNode(MarkupLexer& lexer, DocNode& node) {
    if (node.tagDef == TagHtml) FreeAttrList(node);
    else PruneWordAttrs(node);
    CleanWordMarkup(lexer, node.firstChild);
    return node.next;
}

DocNode* BulletToListItem(MarkupLexer& lexer, SiblingWalk& walk, DocNode& paragraph) {
    ConvertElementTag(lexer, paragraph, TagLi);
    CleanOrdinaryNode(lexer, paragraph);
    return MoveIntoBlock(lexer, walk, paragraph, TagUl).next;
}

DocNode* CodeToPreformatted(MarkupLexer& lexer, SiblingWalk& walk, DocNode& paragraph) {
    if (!walk.spacesArePlain) NbspToSpaceInText(lexer, &paragraph);
    walk.spacesArePlain = true;
    DocNode& pre = MoveIntoBlock(lexer, walk, paragraph, TagPre);
    UnwrapElement(lexer, paragraph);
    AppendChild(pre, MakeNewlineNode(lexer));
    return pre.next;
}

void ReplaceNoBreakSpaces(MarkupLexer& lexer, DocNode& node) {
    std::string_view rest = TextOf(lexer, node);
    node.textEnd = node.textStart;
    while (!rest.empty()) {
        int c = 0;
        const std::string_view sequence = rest.substr(0, 1 + DecodeUtf8Sequence(rest, c));
        rest.remove_prefix(sequence.size());
        for (const char byte : c == kNoBreakSpace ? " " : sequence) lexer.text[node.textEnd++] = byte;
    }
}

}  // namespace

bool IsWordDocument(const DocNode& root) {
    const DocNode* html = FindHtmlElement(root);
    return html && HasWordNamespace(*html);
}

void DropConditionalSections(const MarkupLexer& lexer, DocNode* node) {
    while (node) {
        if (node->kind == NodeSection) {
            node = IsSection(lexer, *node, "if") ? SkipToEndifSection(lexer, *node) : DropNode(node);
        } else {
            DropConditionalSections(lexer, node->firstChild);
            node = node->next;
        }
    }
}

DocNode* SkipToEndifSection(const MarkupLexer& lexer, DocNode& section) {
    DocNode* node = DropNode(&section);
    for (size_t open = 1; node && open > 0; node = DropNode(node)) {
        if (IsSection(lexer, *node, "if")) ++open;
        else if (IsSection(lexer, *node, "endif")) --open;
    }
    return node;
}

void CleanWordMarkup(MarkupLexer& lexer, DocNode* node) {
    SiblingWalk walk;
    while (node) {
        if (node->tagDef == TagHtml && !HasWordNamespace(*node)) return;
        if (IsClutter(*node)) node = DropNode(node);
        else if (node->tagDef == TagSpan) node = UnwrapElement(lexer, *node);
        else if (IsParagraphOfClass(*node, kBulletClass)) node = BulletToListItem(lexer, walk, *node);
        else if (IsParagraphOfClass(*node, kCodeClass)) node = CodeToPreformatted(lexer, walk, *node);
        else node = CleanOrdinaryNode(lexer, *node);
    }
}

void PruneWordAttrs(DocNode& node) {
    std::erase_if(node.attrs, [&](const AttrValue& attr) { return IsWordAttr(node, attr); });
}

DocNode* UnwrapElement(MarkupLexer& lexer, DocNode& element) {
    DocNode* const following = element.next;
    CleanWordMarkup(lexer, element.firstChild);
    DiscardElementKeepContent(element);
    return following;
}

void NbspToSpaceInText(MarkupLexer& lexer, DocNode* node) {
    for (; node; node = node->next) {
        NbspToSpaceInText(lexer, node->firstChild);
        if (node->kind == NodeText) ReplaceNoBreakSpaces(lexer, *node);
    }
}

}  // namespace html2qim
