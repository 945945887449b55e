/*
 * Finds the fixed parts of a document by looking through direct children, not deeper: the doctype
 * and the html element under the root, then the head and the body under html. The searches share
 * `FindChild` and differ in their test. `AddGeneratorMeta` builds on them to put the reader's mark
 * into the head.
 */
#include "htmlreader/tree/outline.h"

#include <utility>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/reader.h"
#include "htmlreader/string_functions.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

template <typename Matches>
DocNode* FindChild(const DocNode* parent, Matches matches) {
    // A null parent counts as one without children, so `FindBodyElement` can pass on a missing
    // html element unchecked.
    DocNode* child = parent ? parent->firstChild : nullptr;
    while (child && !matches(*child)) child = child->next;
    return child;
}

bool IsOwnGeneratorMeta(const DocNode& node) {
    if (node.tagDef != TagMeta) return false;
    const AttrValue* name = FindNodeAttr(node, "name");
    const AttrValue* content = FindNodeAttr(node, "content");
    // The content need only begin with the reader's name; text after it makes no difference.
    return name && content && EqualNoCase(ValueOf(*name), "generator") &&
           StartsWithNoCase(ValueOf(*content), kReaderName);
}

}  // namespace

DocNode* FindChildElement(const DocNode& parent, const TagDef* tag) {
    return FindChild(&parent, [tag](const DocNode& node) { return node.tagDef == tag; });
}

DocNode* FindDoctypeNode(const DocNode& root) {
    return FindChild(&root, [](const DocNode& node) { return node.kind == NodeDoctype; });
}

DocNode* FindHtmlElement(const DocNode& root) { return FindChildElement(root, TagHtml); }

DocNode* FindHeadElement(const DocNode& root) {
    const DocNode* html = FindHtmlElement(root);
    return html ? FindChildElement(*html, TagHead) : nullptr;
}

DocNode* FindBodyElement(const DocNode& root) {
    return FindChild(FindHtmlElement(root),
                     [](const DocNode& node) { return node.tagDef == TagBody || node.tagDef == TagFrameset; });
}

bool AddGeneratorMeta(MarkupLexer& lexer, DocNode& root) {
    DocNode* head = FindHeadElement(root);
    // The whole head is searched, so a mark further down also counts and is left where it stands.
    if (!head || FindChild(head, IsOwnGeneratorMeta)) return false;
    NodePtr meta = MakeImpliedElement(lexer, "meta");
    AppendNodeAttr(*meta, "content", kReaderName);
    AppendNodeAttr(*meta, "name", "generator");
    PrependChild(*head, std::move(meta));
    return true;
}

}  // namespace html2qim
