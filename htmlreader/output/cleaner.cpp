/*
 * Replaces presentational markup by styles. `SimplifyTree` works from the leaves up, and
 * `SimplifyNode` applies the transformations to one element until none reports success. A
 * transformation edits the tree in place, returns whether another pass should follow, and sets
 * `replacement` when its element has gone, so that the loop has a node to go on from. Only under
 * `OptClean` are style attributes then turned into classes and a style element added.
 */
#include "htmlreader/output/cleaner.h"

#include <algorithm>
#include <array>
#include <vector>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/output/presentation_styles.h"
#include "htmlreader/output/style_classes.h"
#include "htmlreader/output/style_element.h"
#include "htmlreader/output/style_text.h"
#include "htmlreader/output/unwrapping.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

// In the order in which they are tried. `FontToSpan` has to be last, as it can free its element and return false.
constexpr std::array kTransformations = {
    IndentListToDiv,   CollapseNestedList, CenterToDiv, MergeNestedDivs,
    BlockChildToStyle, InlineChildToStyle, FontToSpan,
};

bool IsList(const DocNode& node) { return node.tagDef == TagUl || node.tagDef == TagOl; }

void MoveIntoPrecedingList(DocNode& list) {
    DocNode* lastItem = list.prev && IsList(*list.prev) ? list.prev->lastChild : nullptr;
    if (lastItem && IsElementNode(*lastItem)) AppendChild(*lastItem, UnlinkNode(list));
}

bool AbsorbEmphasis(DocNode& node) {
    const bool bold = HoldsOnly(node, TagB);
    if (!bold && !HoldsOnly(node, TagI)) return false;
    // The child's style has to be taken over before `PromoteOnlyChild` dissolves the child.
    MergeChildStyle(node, *node.firstChild);
    AddStyleProperty(node, bold ? "font-weight: bold" : "font-style: italic");
    PromoteOnlyChild(node);
    return true;
}

bool AbsorbFont(DocNode& node) {
    if (!HoldsOnly(node, TagFont)) return false;
    MergeChildStyle(node, *node.firstChild);
    FontAttrsToStyle(node, node.firstChild->attrs);
    PromoteOnlyChild(node);
    return true;
}

}  // namespace

void CleanDocument(MarkupLexer& lexer, DocNode& root) {
    SimplifyTree(lexer, root);
    if (!OptClean) return;
    StyleAttrsToClassesTree(lexer, root);
    AddStyleElement(lexer, root);
}

// Children go first, so that a parent absorbs a child that is already simplified, such as a font
// element that `FontToSpan` left alone.
DocNode* SimplifyTree(MarkupLexer& lexer, DocNode& node) {
    for (DocNode* child = node.firstChild; child;) {
        // Fetched beforehand, as simplifying the child may free it or move it elsewhere.
        DocNode* const following = child->next;
        SimplifyTree(lexer, *child);
        child = following;
    }
    return SimplifyNode(lexer, node);
}

DocNode* SimplifyNode(MarkupLexer& lexer, DocNode& node) {
    const DocNode* const following = node.next;
    DocNode* current = &node;
    const auto applies = [&](auto transformation) { return transformation(lexer, *current, current); };
    // When the element vanishes, `current` may become null or the sibling behind it. Both end the
    // loop, as `SimplifyTree` gives that sibling its own turn.
    while (current && current != following && IsElementNode(*current)) {
        // A pass stops at the first transformation that returns true, and the next pass starts
        // again from the top. One that returns true must therefore have changed what it matched
        // on, or the loop would not end.
        if (std::ranges::none_of(kTransformations, applies)) break;
    }
    return current;
}

bool IndentListToDiv(MarkupLexer& /*lexer*/, DocNode& node, DocNode*& /*replacement*/) {
    if (!IsList(node) && node.tagDef != TagDir) return false;
    // Only an implied item qualifies: a ul around bare text becomes a div with a margin, while a
    // list with a written item stays a list.
    if (!HoldsOnly(node, TagLi) || !node.firstChild->implied) return false;
    RenameElement(node, TagDiv);
    AddStyleProperty(node, "margin-left: 2em");
    PromoteOnlyChild(node);
    return true;
}

bool CollapseNestedList(MarkupLexer& lexer, DocNode& node, DocNode*& replacement) {
    if (!IsList(node) || !HasOnlyOneChild(node) || !HoldsOnly(*node.firstChild, node.tagDef)) return false;
    // The inner list is taken out first, so that dropping the outer one removes just the outer
    // list and its emptied item.
    DocNode& inner = InsertBefore(node, UnlinkNode(*node.firstChild->firstChild));
    replacement = DropNode(&node);
    MoveIntoPrecedingList(inner);
    // The loop in `SimplifyNode` goes on with `replacement`, not with the moved list, so that list
    // is simplified here in its new place.
    SimplifyNode(lexer, inner);
    return true;
}

bool CenterToDiv(MarkupLexer& lexer, DocNode& node, DocNode*& replacement) {
    if (node.tagDef != TagCenter) return false;
    if (OptDropFontTags) {
        // The break keeps what follows on a new line once the element itself is gone.
        AppendChild(node, MakeImpliedElement(lexer, "br"));
        replacement = DiscardElementKeepContent(node);
    } else {
        RenameElement(node, TagDiv);
        AddTextAlignStyle(node, "center");
    }
    return true;
}

bool MergeNestedDivs(MarkupLexer& /*lexer*/, DocNode& node, DocNode*& /*replacement*/) {
    if (node.tagDef != TagDiv || !HoldsOnly(node, TagDiv)) return false;
    MergeChildStyle(node, *node.firstChild);
    PromoteOnlyChild(node);
    return true;
}

bool BlockChildToStyle(MarkupLexer& /*lexer*/, DocNode& node, DocNode*& /*replacement*/) {
    if (!HasModel(node, ModelBlock | ModelListItem | ModelDefItem | ModelTablePart)) return false;
    if (node.tagDef == TagTable || node.tagDef == TagTr || node.tagDef == TagLi) return false;
    // Done even when the function then returns false, so an align attribute alone causes no
    // further pass.
    if (node.tagDef != TagCaption) AlignAttrToStyle(node);
    return AbsorbEmphasis(node) || AbsorbFont(node);
}

bool InlineChildToStyle(MarkupLexer& /*lexer*/, DocNode& node, DocNode*& /*replacement*/) {
    if (!HasModel(node, ModelInline | ModelCell) || node.tagDef == TagFont) return false;
    return (OptLogicalEmphasis && AbsorbEmphasis(node)) || AbsorbFont(node);
}

bool FontToSpan(MarkupLexer& /*lexer*/, DocNode& node, DocNode*& replacement) {
    if (node.tagDef != TagFont) return false;
    if (OptDropFontTags) {
        replacement = DiscardElementKeepContent(node);
        // False ends the loop: the element is gone, and its contents were simplified before it.
        return false;
    }
    if (HasOnlyOneChild(*node.parent)) return false;  // left for the parent to absorb
    // A copy, because the next statement strips all but the style attribute from the node while
    // `FontAttrsToStyle` still needs the font's values.
    const AttrList fontAttrs = node.attrs;
    std::erase_if(node.attrs, [](const AttrValue& attr) { return attr.name != kStyleAttr; });
    FontAttrsToStyle(node, fontAttrs);
    RenameElement(node, TagSpan);
    return true;
}

}  // namespace html2qim
