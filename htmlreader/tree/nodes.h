// The tokens that the tokenizer returns, which are also the nodes of the document tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace html2qim {

struct AttrDef;
struct DocNode;
struct TagDef;

enum NodeKind : uint8_t {
    NodeRoot,
    NodeDoctype,
    NodeComment,
    NodeProcInstr,
    NodeText,
    NodeStartTag,
    NodeEndTag,
    NodeEmptyTag,  // a start tag that ends in "/>"
    NodeCData,
    NodeSection,
    NodeAsp,
    NodeJste,
    NodePhp,
};

// An attribute, or a block of server code that stands among the attributes; such a block has no name.
struct AttrValue {
    const AttrDef* attrDef = nullptr;
    std::shared_ptr<const DocNode> aspNode;
    std::shared_ptr<const DocNode> phpNode;
    char quote = 0;
    bool repeated = false;  // the tag had written this name before
    std::string name;
    std::optional<std::string> value;  // none without an "="
};

// In the reverse of the source's order: the first is the one written last.
using AttrList = std::vector<AttrValue>;

// A node owns its children and, as far as `FreeNodeTree` goes, the siblings that follow it.
struct DocNode {
    DocNode* parent = nullptr;
    DocNode* prev = nullptr;
    DocNode* next = nullptr;
    DocNode* firstChild = nullptr;
    DocNode* lastChild = nullptr;
    AttrList attrs;
    std::string name;  // empty for all but tags

    // The node's span of the lexer's text; `TextOf` reads it. An element's span only marks its place, and can lie
    // beyond the text's end when a space before it was trimmed.
    size_t textStart = 0;
    size_t textEnd = 0;

    NodeKind kind = NodeText;
    bool closed = false;      // by its own end tag
    bool implied = false;     // the source has no tag for it
    bool breakAfter = false;  // a line break followed the comment
    int handedDownAt = 0;     // see `HandDown`
    const TagDef* formerTag = nullptr;
    const TagDef* tagDef = nullptr;  // none for an unknown element, and for what is no element
};

// Frees the node with its subtree, and likewise every sibling after it, in constant stack space. Links to them from
// other nodes are left as they are: to remove a node from a tree, use `DropNode`.
void FreeNodeTree(DocNode* node);

struct NodeFreer {
    void operator()(DocNode* node) const { FreeNodeTree(node); }
};

// A root, or a token that is in no tree.
using NodePtr = std::unique_ptr<DocNode, NodeFreer>;

NodePtr CreateNode(NodeKind kind = NodeText);

inline bool IsElementNode(const DocNode& node) { return node.kind == NodeStartTag || node.kind == NodeEmptyTag; }

// A comment, processing instruction, section or block of server code: the HTML parsers keep none of them.
bool IsAsideNode(const DocNode& node);

inline bool IsServerBlock(const AttrValue& attr) { return attr.aspNode || attr.phpNode; }

// Empty for an attribute without a value.
inline std::string_view ValueOf(const AttrValue& attr) { return attr.value ? *attr.value : std::string_view(); }

}  // namespace html2qim
