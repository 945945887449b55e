// The texts of style attributes: "name: value" pairs with "; " between them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "htmlreader/string_functions.h"
#include "htmlreader/tree/nodes.h"

namespace html2qim {

inline constexpr std::string_view kStyleAttr = "style";

struct StylePropOrder {
    bool operator()(std::string_view a, std::string_view b) const { return CompareStrings(a, b) < 0; }
};

// The value of each property, by its name.
using StyleProps = std::map<std::string, std::string, StylePropOrder>;

// In both, a property that is there already keeps its value.
void InsertStyleProp(StyleProps& props, std::string_view name, std::string_view value);
void ParseStyleProps(StyleProps& props, std::string_view text);

std::string FormatStyleProps(const StyleProps& props);
inline void FreeStyleProps(StyleProps& props) { props.clear(); }

// The properties of both texts, sorted by name; those of the first win.
std::string MergeStyleText(std::string_view first, std::string_view second);
inline std::string CombineStyleText(std::string_view first, std::string_view second) {
    return MergeStyleText(first, second);
}

// In both, the node's own properties win.
void AddStyleProperty(DocNode& node, std::string_view property);
void MergeChildStyle(DocNode& node, const DocNode& child);

}  // namespace html2qim
