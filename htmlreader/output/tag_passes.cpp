#include "htmlreader/output/tag_passes.h"

#include <string>

#include "htmlreader/diagnostics.h"
#include "htmlreader/output/style_text.h"
#include "htmlreader/output/unwrapping.h"
#include "htmlreader/parser/list_parser.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"

namespace html2qim {
namespace {

constexpr int kEmsPerLevel = 2;

bool IsNestedEmphasis(const DocNode& node) {
    return (node.tagDef == TagB || node.tagDef == TagI) && node.parent && node.parent->tagDef == node.tagDef;
}

bool IsListOfImpliedItem(const DocNode& node) {
    return node.tagDef && node.tagDef->parser == ParseListItems && HasOnlyOneChild(node) && node.firstChild->implied;
}

bool IsImpliedBlockquote(const DocNode& node) { return node.tagDef == TagBlockquote && node.implied; }

void MergeIntoIndentedDiv(DocNode& blockquote) {
    int ems = kEmsPerLevel;
    while (HasOnlyOneChild(blockquote) && IsImpliedBlockquote(*blockquote.firstChild)) {
        PromoteOnlyChild(blockquote);
        ems += kEmsPerLevel;
    }
    RenameElement(blockquote, TagDiv);
    const std::string margin = "margin-left: " + FormatDecimal(ems) + "em";
    if (FindNodeAttr(blockquote, kStyleAttr)) AddStyleProperty(blockquote, margin);
    else AppendNodeAttr(blockquote, kStyleAttr, margin);
}

}  // namespace

void DropNestedEmphasis(DocNode* node) {
    while (node) {
        if (IsNestedEmphasis(*node)) {
            node = DiscardElementKeepContent(*node);
        } else {
            DropNestedEmphasis(node->firstChild);
            node = node->next;
        }
    }
}

void EmphasisToLogical(DocNode* node) {
    for (; node; node = node->next) {
        if (node->tagDef == TagI) RenameElement(*node, TagEm);
        else if (node->tagDef == TagB) RenameElement(*node, TagStrong);
        EmphasisToLogical(node->firstChild);
    }
}

void ImpliedListToBlockquote(DocNode* node) {
    for (; node; node = node->next) {
        ImpliedListToBlockquote(node->firstChild);
        if (!IsListOfImpliedItem(*node)) continue;
        PromoteOnlyChild(*node);
        RenameElement(*node, TagBlockquote);
        node->implied = true;
    }
}

void BlockquotesToIndentedDiv(DocNode* node) {
    for (; node; node = node->next) {
        if (IsImpliedBlockquote(*node)) MergeIntoIndentedDiv(*node);
        BlockquotesToIndentedDiv(node->firstChild);
    }
}

}  // namespace html2qim
