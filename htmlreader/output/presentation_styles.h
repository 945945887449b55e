// The style properties that say what the attributes of a font element, and an align attribute, say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "htmlreader/tree/nodes.h"

namespace html2qim {

// The list must not be the node's own, which changes on the way.
void FontAttrsToStyle(DocNode& node, const AttrList& fontAttrs);

void FontFaceToStyle(DocNode& node, std::string_view face);
void FontColorToStyle(DocNode& node, std::string_view color);

// A paragraph in one of the three largest sizes becomes a heading instead.
void FontSizeToStyle(DocNode& node, std::string_view size);

// None for the normal size.
std::optional<std::string> FontSizeValue(std::string_view size);

// Removes the node's first attribute of that name and returns its value; none when either is missing.
std::optional<std::string> TakeAttrValue(DocNode& node, std::string_view name);

void AlignAttrToStyle(DocNode& node);
void AddTextAlignStyle(DocNode& node, std::string_view alignment);

}  // namespace html2qim
