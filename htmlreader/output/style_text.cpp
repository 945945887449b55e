#include "htmlreader/output/style_text.h"

#include <algorithm>

#include "htmlreader/tree/node_attrs.h"

namespace html2qim {
namespace {

// Removes the text up to and including the delimiter, or all of it, and returns that without its leading spaces.
std::string_view TakeField(std::string_view& text, char delimiter) {
    std::string_view field = text.substr(0, text.find(delimiter));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    while (field.starts_with(' ')) field.remove_prefix(1);
    return field;
}

}  // namespace

void InsertStyleProp(StyleProps& props, std::string_view name, std::string_view value) { props.emplace(name, value); }

void ParseStyleProps(StyleProps& props, std::string_view text) {
    while (text.find(':') != std::string_view::npos) {
        const std::string_view name = TakeField(text, ':');
        InsertStyleProp(props, name, TakeField(text, ';'));
    }
}

std::string FormatStyleProps(const StyleProps& props) {
    std::string text;
    for (const auto& [name, value] : props) text.append(text.empty() ? "" : "; ").append(name + ": ").append(value);
    return text;
}

std::string MergeStyleText(std::string_view first, std::string_view second) {
    StyleProps props;
    ParseStyleProps(props, first);
    ParseStyleProps(props, second);
    return FormatStyleProps(props);
}

void AddStyleProperty(DocNode& node, std::string_view property) {
    if (AttrValue* style = FindNodeAttr(node, kStyleAttr)) style->value = MergeStyleText(ValueOf(*style), property);
    else PrependNodeAttr(node, kStyleAttr, property);
}

void MergeChildStyle(DocNode& node, const DocNode& child) {
    if (const AttrValue* style = FindNodeAttr(child, kStyleAttr)) AddStyleProperty(node, ValueOf(*style));
}

}  // namespace html2qim
