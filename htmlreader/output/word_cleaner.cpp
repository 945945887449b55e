/*
 * Walks a tree level by level and removes or rewrites what a word processor left in it.
 * `CleanSiblings` picks one treatment for each node, and each treatment cleans the node's content
 * by calling back into it, then returns the sibling to go on with, since the node itself may have
 * been moved or freed. The levels share one `WordCleanup`, so that any of them can stop the whole
 * walk, while each has its own `SiblingWalk` to gather neighbouring paragraphs into one block.
 * Dropping conditional sections and replacing no-break spaces are separate passes over the tree.
 */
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

// One clean-up, over all the levels of the tree that it walks.
struct WordCleanup {
    MarkupLexer& lexer;
    bool ended = false;  // an html element that no word processor wrote has been met
};

// What the walk over one list of siblings remembers.
struct SiblingWalk {
    WordCleanup& cleanup;
    DocNode* block = nullptr;  // the last list or pre that was made for paragraphs
    // Set by the first code paragraph, whose conversion also covers all the siblings after it, so
    // later ones need no second pass.
    bool spacesArePlain = false;
};

void CleanSiblings(WordCleanup& cleanup, DocNode* node);

bool HasWordNamespace(const DocNode& html) { return FindNodeAttr(html, "xmlns:o") != nullptr; }

bool HasAttrValue(const DocNode& node, std::string_view name, std::string_view value) {
    const AttrValue* attr = FindNodeAttr(node, name);
    return attr && ValueOf(*attr) == value;
}

bool IsParagraphOfClass(const DocNode& node, std::string_view name) {
    return node.tagDef == TagP && HasAttrValue(node, "class", name);
}

// The prefixes "if" and "endif" cannot be confused, since neither begins with the other.
bool IsSection(const MarkupLexer& lexer, const DocNode& node, std::string_view keyword) {
    return node.kind == NodeSection && TextOf(lexer, node).starts_with(keyword);
}

bool IsClutter(const DocNode& node) {
    if (node.tagDef == TagLink) return HasAttrValue(node, "rel", "File-List");
    // Only a paragraph without any child is clutter; one that holds just a no-break space stays.
    if (node.tagDef == TagP) return !node.firstChild;
    return node.tagDef == TagStyle || node.tagDef == TagMeta || node.kind == NodeComment;
}

bool IsWordAttr(const DocNode& node, const AttrValue& attr) {
    if (attr.name == "class") return ValueOf(attr) != kCodeClass;
    // Sizes go only from table cells and rows; an image, say, keeps its own.
    if (attr.name == "height" || attr.name == "width") {
        return node.tagDef == TagTd || node.tagDef == TagTr || node.tagDef == TagTh;
    }
    return attr.name == "style" || attr.name == "lang" || attr.name.starts_with("x:");
}

// Only a block directly before the paragraph is continued, or the paragraph would overtake what stands between them.
DocNode& MoveIntoBlock(SiblingWalk& walk, DocNode& paragraph, const TagDef* tag) {
    if (!walk.block || walk.block != paragraph.prev || walk.block->tagDef != tag) {
        walk.block = &InsertBefore(paragraph, MakeImpliedElement(walk.cleanup.lexer, tag->name));
    }
    // The block now stands where the paragraph stood, so its next sibling is the one that followed
    // the paragraph.
    AppendChild(*walk.block, UnlinkNode(paragraph));
    return *walk.block;
}

// This and the next three return the sibling to go on with.
DocNode* CleanOrdinaryNode(WordCleanup& cleanup, DocNode& node) {
    // This takes the namespace attribute too, so a second clean-up of the same tree would stop at
    // this element.
    if (node.tagDef == TagHtml) FreeAttrList(node);
    else PruneWordAttrs(node);
    CleanSiblings(cleanup, node.firstChild);
    return node.next;
}

DocNode* Unwrap(WordCleanup& cleanup, DocNode& element) {
    // Read before the element is freed and its content moves in between. Going on from here also
    // keeps the content, already cleaned one level down, from being walked twice.
    DocNode* const following = element.next;
    CleanSiblings(cleanup, element.firstChild);
    DiscardElementKeepContent(element);
    return following;
}

DocNode* BulletToListItem(SiblingWalk& walk, DocNode& paragraph) {
    // Converting comes first, so the node is cleaned as a list item; pruning then drops its bullet
    // class.
    ConvertElementTag(walk.cleanup.lexer, paragraph, TagLi);
    CleanOrdinaryNode(walk.cleanup, paragraph);
    return MoveIntoBlock(walk, paragraph, TagUl).next;
}

DocNode* CodeToPreformatted(SiblingWalk& walk, DocNode& paragraph) {
    MarkupLexer& lexer = walk.cleanup.lexer;
    if (!walk.spacesArePlain) NbspToSpaceInText(lexer, &paragraph);
    walk.spacesArePlain = true;
    // The paragraph is moved whole and only then unwrapped, which leaves its content at the end of
    // the pre. The newline closes its line: code paragraphs "a" and "b" in a row give one pre with
    // "a", newline, "b", newline.
    DocNode& pre = MoveIntoBlock(walk, paragraph, TagPre);
    Unwrap(walk.cleanup, paragraph);
    AppendChild(pre, MakeNewlineNode(lexer));
    return pre.next;
}

// Reads and writes the same buffer. Each step writes no more bytes than it has read, so the
// writing end never overtakes the reading one: "a", a two-byte no-break space and "b" shrink from
// four bytes to three.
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

// Once the clean-up has ended, every level of the walk stops where it is.
void CleanSiblings(WordCleanup& cleanup, DocNode* node) {
    SiblingWalk walk{cleanup};
    while (node && !cleanup.ended) {
        // The order of the tests matters: an empty paragraph is clutter even with the bullet or
        // code class, so it yields no empty item. The html test leaves `node` where it is, and the
        // loop condition ends the walk.
        if (node->tagDef == TagHtml && !HasWordNamespace(*node)) cleanup.ended = true;
        else if (IsClutter(*node)) node = DropNode(node);
        else if (node->tagDef == TagSpan) node = Unwrap(cleanup, *node);
        else if (IsParagraphOfClass(*node, kBulletClass)) node = BulletToListItem(walk, *node);
        else if (IsParagraphOfClass(*node, kCodeClass)) node = CodeToPreformatted(walk, *node);
        else node = CleanOrdinaryNode(cleanup, *node);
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
            // An "endif" met here has no open "if" before it among its siblings and is dropped
            // alone, like any other section.
            node = IsSection(lexer, *node, "if") ? SkipToEndifSection(lexer, *node) : DropNode(node);
        } else {
            DropConditionalSections(lexer, node->firstChild);
            node = node->next;
        }
    }
}

DocNode* SkipToEndifSection(const MarkupLexer& lexer, DocNode& section) {
    DocNode* node = DropNode(&section);
    // `open` counts nested sections. In "if", A, "if", B, "endif", C, "endif", D it goes 1, 2, 1,
    // 0; the loop step still drops the last "endif", and D is returned. Only siblings are looked
    // at, so a section inside a dropped element goes with it and is not counted.
    for (size_t open = 1; node && open > 0; node = DropNode(node)) {
        if (IsSection(lexer, *node, "if")) ++open;
        else if (IsSection(lexer, *node, "endif")) --open;
    }
    return node;
}

void CleanWordMarkup(MarkupLexer& lexer, DocNode* node) {
    WordCleanup cleanup{lexer};
    CleanSiblings(cleanup, node);
}

void PruneWordAttrs(DocNode& node) {
    std::erase_if(node.attrs, [&](const AttrValue& attr) { return IsWordAttr(node, attr); });
}

DocNode* UnwrapElement(MarkupLexer& lexer, DocNode& element) {
    // A clean-up of its own: if it ends early inside the element, the element is still unwrapped,
    // and the caller's walk is not stopped.
    WordCleanup cleanup{lexer};
    return Unwrap(cleanup, element);
}

void NbspToSpaceInText(MarkupLexer& lexer, DocNode* node) {
    for (; node; node = node->next) {
        NbspToSpaceInText(lexer, node->firstChild);
        if (node->kind == NodeText) ReplaceNoBreakSpaces(lexer, *node);
    }
}

}  // namespace html2qim
