/*
 * Links nodes into the tree, takes them out, and walks and checks the links. Insertions go through
 * `LinkBetween` and removals through `UnlinkNode`, so that the parent's end pointers and the
 * siblings' links change together. A `NodePtr` owns a node while it is loose; once linked, the
 * node belongs to the tree.
 */
#include "htmlreader/tree/tree_editing.h"

#include <utility>

namespace html2qim {
namespace {

// `prev` and `next` must be neighbours under `parent`. A null stands for that end of the list, and
// the parent's end pointer is then set instead.
DocNode& LinkBetween(DocNode& parent, DocNode* prev, DocNode* next, NodePtr loose) {
    DocNode* node = loose.release();
    node->parent = &parent;
    node->prev = prev;
    node->next = next;
    (prev ? prev->next : parent.firstChild) = node;
    (next ? next->prev : parent.lastChild) = node;
    return *node;
}

bool LinksAgree(const DocNode& node) {
    const DocNode* parent = node.parent;
    const bool prevAgrees = node.prev ? node.prev->next == &node : !parent || parent->firstChild == &node;
    const bool nextAgrees =
        node.next ? node.next->prev == &node && node.next->parent == parent : !parent || parent->lastChild == &node;
    if (!prevAgrees || !nextAgrees) return false;
    // Whether `lastChild` is right is not fully tested here: the last child compares itself with
    // it when the walk gets there.
    if (!node.firstChild || !node.lastChild) return node.firstChild == node.lastChild;
    return node.firstChild->parent == &node && !node.firstChild->prev;
}

}  // namespace

DocNode& AppendChild(DocNode& parent, NodePtr node) {
    return LinkBetween(parent, parent.lastChild, nullptr, std::move(node));
}

DocNode& PrependChild(DocNode& parent, NodePtr node) {
    return LinkBetween(parent, nullptr, parent.firstChild, std::move(node));
}

DocNode& InsertBefore(DocNode& element, NodePtr node) {
    return LinkBetween(*element.parent, element.prev, &element, std::move(node));
}

DocNode& InsertAfter(DocNode& element, NodePtr node) {
    return LinkBetween(*element.parent, &element, element.next, std::move(node));
}

DocNode& InsertAsParent(DocNode& element, NodePtr node) {
    // The new node goes in first, while the element still has the parent and neighbours that show
    // the place.
    DocNode& parent = InsertBefore(element, std::move(node));
    AppendChild(parent, UnlinkNode(element));
    return parent;
}

NodePtr UnlinkNode(DocNode& node) {
    if (node.prev) node.prev->next = node.next;
    if (node.next) node.next->prev = node.prev;
    if (node.parent && node.parent->firstChild == &node) node.parent->firstChild = node.next;
    if (node.parent && node.parent->lastChild == &node) node.parent->lastChild = node.prev;
    node.parent = node.prev = node.next = nullptr;
    return NodePtr(&node);
}

DocNode* DropNode(DocNode* node) {
    if (!node) return nullptr;
    DocNode* next = node->next;
    // Unlinking clears `next`; otherwise `FreeNodeTree` would free the following siblings too.
    UnlinkNode(*node).reset();
    return next;
}

// Keeps the children's order. The two nodes must differ, or the loop would not end.
void MoveChildren(DocNode& from, DocNode& to) {
    while (from.firstChild) AppendChild(to, UnlinkNode(*from.firstChild));
}

DocNode* FindEnclosing(DocNode& node, const TagDef* tag) {
    DocNode* element = &node;
    while (element && element->tagDef != tag) element = element->parent;
    return element;
}

bool HasAncestorTag(const DocNode& node, const TagDef* tag) {
    return node.parent && FindEnclosing(*node.parent, tag) != nullptr;
}

// `node` must lie within `top`, where the climb from a last child ends. The climb stops at `top`
// before looking at its siblings, so the walk stays in the subtree.
const DocNode* NextInTree(const DocNode& node, const DocNode& top) {
    if (node.firstChild) return node.firstChild;
    const DocNode* finished = &node;
    while (finished != &top && !finished->next) finished = finished->parent;
    return finished == &top ? nullptr : finished->next;
}

bool CheckTreeLinks(const DocNode& node) {
    for (const DocNode* each = &node; each; each = NextInTree(*each, node)) {
        if (!LinksAgree(*each)) return false;
    }
    return true;
}

}  // namespace html2qim
