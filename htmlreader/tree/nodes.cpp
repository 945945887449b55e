/*
 * Builds and frees tree nodes. A node is constructed by hand in memory from `AllocMemory`, so it
 * must go back through `FreeNodeTree` and not through `delete`.
 */
#include "htmlreader/tree/nodes.h"

#include "htmlreader/memory.h"

namespace html2qim {

NodePtr CreateNode(NodeKind kind) {
    NodePtr node(std::construct_at(static_cast<DocNode*>(AllocMemory(sizeof(DocNode)))));
    node->kind = kind;
    return node;
}

void FreeNodeTree(DocNode* node) {
    while (node) {
        // Read before the node is gone. With children B and C and a next sibling D, C is linked to
        // D and the loop goes on with B.
        DocNode* next = node->next;
        if (node->firstChild) {
            // The children join the chain of what is still to be freed.
            node->lastChild->next = next;
            next = node->firstChild;
        }
        std::destroy_at(node);
        FreeMemory(node);
        node = next;
    }
}

bool IsAsideNode(const DocNode& node) {
    switch (node.kind) {
        case NodeComment:
        case NodeProcInstr:
        case NodeCData:
        case NodeSection:
        case NodeAsp:
        case NodeJste:
        case NodePhp: return true;
        default: return false;
    }
}

}  // namespace html2qim
