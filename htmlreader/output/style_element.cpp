#include "htmlreader/output/style_element.h"

#include <algorithm>
#include <array>
#include <utility>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/output/presentation_styles.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

struct PageProperty {
    std::string_view attr;
    std::string_view beforeValue;
    std::string_view afterValue;
};

constexpr auto kPageProperties = std::to_array<PageProperty>({
    {"background", "  background-image: url(", ");\n"},
    {"bgcolor", "  background-color: ", ";\n"},
    {"text", "  color: ", ";\n"},
});

struct LinkColor {
    std::string_view attr;
    std::string_view selector;
};

constexpr auto kLinkColors = std::to_array<LinkColor>({
    {"link", " :link"},
    {"vlink", " :visited"},
    {"alink", " :active"},
});

void WritePageRule(MarkupLexer& lexer, DocNode& body) {
    std::string properties;
    for (const PageProperty& row : kPageProperties) {
        if (const std::optional<std::string> value = TakeAttrValue(body, row.attr)) {
            properties.append(row.beforeValue).append(*value).append(row.afterValue);
        }
    }
    if (!properties.empty()) AppendString(lexer, " body {\n" + properties + " }\n");
}

NodePtr MakeStyleSheetText(MarkupLexer& lexer, DocNode* body) {
    StartSpan(lexer);
    if (body) BodyAttrsToCss(lexer, *body);
    for (const StyleRule& rule : lexer.styleList) {
        AppendString(lexer, ' ' + rule.element + '.' + rule.className + " {" + rule.properties + "}\n");
    }
    lexer.textEnd = lexer.textLength;
    return MakeTextNode(lexer);
}

}  // namespace

void AddStyleElement(MarkupLexer& lexer, DocNode& root) {
    if (lexer.styleList.empty() && BodyHasNoPresentationAttrs(lexer, root)) return;
    NodePtr style = MakeImpliedElement(lexer, "style");
    AppendNodeAttr(*style, "type", "text/css");
    AppendChild(*style, MakeStyleSheetText(lexer, FindBodyElement(root)));
    if (DocNode* head = GetHeadElement(root)) AppendChild(*head, std::move(style));
}

bool BodyHasNoPresentationAttrs(MarkupLexer& lexer, const DocNode& root) {
    const DocNode* body = FindBodyElement(root);
    const auto isGiven = [&](const auto& row) { return body && FindNodeAttr(*body, row.attr); };
    if (std::ranges::none_of(kPageProperties, isGiven) && std::ranges::none_of(kLinkColors, isGiven)) return true;
    lexer.layoutFlags |= kUsesBodyColours;
    return false;
}

void BodyAttrsToCss(MarkupLexer& lexer, DocNode& body) {
    WritePageRule(lexer, body);
    for (const LinkColor& row : kLinkColors) WriteLinkColorRule(lexer, row.selector, TakeAttrValue(body, row.attr));
}

void WriteLinkColorRule(MarkupLexer& lexer, std::string_view selector, const std::optional<std::string>& color) {
    if (color) AppendString(lexer, std::string(selector) + " { color: " + *color + " }\n");
}

}  // namespace html2qim
