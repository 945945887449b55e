// Editing a node's attributes. Adding or removing one invalidates pointers to the node's others.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "htmlreader/tree/nodes.h"

namespace html2qim {

inline AttrValue CreateAttr() { return {}; }

// An attribute with its `attrDef` looked up.
AttrValue CreateAttr(std::string_view name, std::optional<std::string> value, char quote = '"');

// The copy's definitions are looked up again; blocks of server code are shared.
AttrList CopyAttrList(const AttrList& attrs);

// The first attribute of exactly that name, or none.
AttrValue* FindNodeAttr(DocNode& node, std::string_view name);
const AttrValue* FindNodeAttr(const DocNode& node, std::string_view name);

void AppendNodeAttr(DocNode& node, std::string_view name, std::string_view value);
void PrependNodeAttr(DocNode& node, std::string_view name, std::string_view value);

// Adds the name to the node's classes.
void AddClassName(DocNode& node, std::string_view name);

// Releases what the attribute holds and leaves it blank.
void FreeAttr(AttrValue& attr);

// `attr` must be one of the node's own.
void UnlinkAttr(DocNode& node, const AttrValue& attr);

void FreeAttrList(DocNode& node);

}  // namespace html2qim
