#pragma once

#include "htmlreader/tree/nodes.h"

namespace html2qim {

// Each gives a loose node to the tree and returns it. `element` must have a parent.
DocNode& AppendChild(DocNode& parent, NodePtr node);
DocNode& PrependChild(DocNode& parent, NodePtr node);
DocNode& InsertBefore(DocNode& element, NodePtr node);
DocNode& InsertAfter(DocNode& element, NodePtr node);

// The node, which has no children, takes the element's place and gets the element as its child.
DocNode& InsertAsParent(DocNode& element, NodePtr node);

// Takes a child, with its subtree, out of the tree.
NodePtr UnlinkNode(DocNode& node);

// Removes and frees a child with its subtree, and returns the sibling that followed it. None for none.
DocNode* DropNode(DocNode* node);

// Moves all the children of one node behind those of another.
void MoveChildren(DocNode& from, DocNode& to);

// The node itself or its nearest ancestor that is such an element, or none.
DocNode* FindEnclosing(DocNode& node, const TagDef* tag);

bool HasAncestorTag(const DocNode& node, const TagDef* tag);

// The node after this one in document order, within the subtree of `top`; none after the last.
const DocNode* NextInTree(const DocNode& node, const DocNode& top);

// Whether all links agree, around the node and throughout its subtree.
bool CheckTreeLinks(const DocNode& node);

}  // namespace html2qim
