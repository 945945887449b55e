#include "htmlreader/tree/node_attrs.h"

#include <algorithm>
#include <utility>

#include "htmlreader/strings_equal.h"
#include "htmlreader/tables/attributes.h"

namespace html2qim {
namespace {

template <typename List>
auto* FindAttr(List& attrs, std::string_view name) {
    const auto attr = std::ranges::find_if(attrs, [&](const AttrValue& each) { return StringsEqual(each.name, name); });
    return attr == attrs.end() ? nullptr : &*attr;
}

}  // namespace

AttrValue CreateAttr(std::string_view name, std::optional<std::string> value, char quote) {
    AttrValue attr = CreateAttr();
    attr.name = name;
    attr.value = std::move(value);
    attr.quote = quote;
    attr.attrDef = ResolveAttrDef(attr);
    return attr;
}

AttrList CopyAttrList(const AttrList& attrs) {
    AttrList copy = attrs;
    for (AttrValue& attr : copy) attr.attrDef = ResolveAttrDef(attr);
    return copy;
}

AttrValue* FindNodeAttr(DocNode& node, std::string_view name) { return FindAttr(node.attrs, name); }

const AttrValue* FindNodeAttr(const DocNode& node, std::string_view name) { return FindAttr(node.attrs, name); }

void AppendNodeAttr(DocNode& node, std::string_view name, std::string_view value) {
    node.attrs.push_back(CreateAttr(name, std::string(value)));
}

void PrependNodeAttr(DocNode& node, std::string_view name, std::string_view value) {
    node.attrs.insert(node.attrs.begin(), CreateAttr(name, std::string(value)));
}

void AddClassName(DocNode& node, std::string_view name) {
    AttrValue* classes = FindNodeAttr(node, "class");
    if (!classes) return AppendNodeAttr(node, "class", name);
    classes->value = (classes->value ? *classes->value + ' ' : std::string()).append(name);
}

void FreeAttr(AttrValue& attr) { attr = CreateAttr(); }

void UnlinkAttr(DocNode& node, const AttrValue& attr) {
    node.attrs.erase(node.attrs.begin() + (&attr - node.attrs.data()));
}

void FreeAttrList(DocNode& node) { node.attrs = AttrList(); }

}  // namespace html2qim
