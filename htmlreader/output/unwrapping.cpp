/*
 * Splices children past the element that held them, keeping their order, and frees only that
 * element.
 */
#include "htmlreader/output/unwrapping.h"

#include "htmlreader/tree/tree_editing.h"

namespace html2qim {

void PromoteOnlyChild(DocNode& node) {
    // Owned here until its children have moved, then freed on return.
    const NodePtr child = UnlinkNode(*node.firstChild);
    MoveChildren(*child, node);
}

// The last child goes behind the element first, so each earlier one lands in front of it: a, b, c
// keep their order.
DocNode* DiscardElementKeepContent(DocNode& element) {
    while (element.lastChild) InsertAfter(element, UnlinkNode(*element.lastChild));
    return DropNode(&element);
}

void RelinkNode(DocNode& node) {
    if (node.prev) node.prev->next = &node;
    else if (node.parent) node.parent->firstChild = &node;

    if (node.next) node.next->prev = &node;
    else if (node.parent) node.parent->lastChild = &node;

    for (DocNode* child = node.firstChild; child; child = child->next) child->parent = &node;
}

}  // namespace html2qim
