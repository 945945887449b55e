// Takes elements out of a tree while their content stays in it.
#pragma once

#include "htmlreader/tree/nodes.h"

namespace html2qim {

inline bool HasOnlyOneChild(const DocNode& node) { return node.firstChild && !node.firstChild->next; }

// Whether the node's only child is such an element.
inline bool HoldsOnly(const DocNode& node, const TagDef* tag) {
    return HasOnlyOneChild(node) && node.firstChild->tagDef == tag;
}

// Frees the node's only child, whose children take its place.
void PromoteOnlyChild(DocNode& node);

// Frees the element, whose children take its place. Returns the first of them, or else the element's next sibling.
DocNode* DiscardElementKeepContent(DocNode& element);

// Makes the parent, siblings and children that the node points to point back at it.
void RelinkNode(DocNode& node);

}  // namespace html2qim
