#include "htmlreader/output/style_classes.h"

#include "htmlreader/diagnostics.h"
#include "htmlreader/output/style_text.h"
#include "htmlreader/tree/node_attrs.h"

namespace html2qim {
namespace {

void AddToIndex(StyleIndex& index, const StyleRule& rule) {
    index.try_emplace({rule.element, rule.properties}, rule.className);
}

void ConvertChildrenFirst(MarkupLexer& lexer, StyleIndex& index, DocNode& node) {
    for (DocNode* child = node.firstChild; child; child = child->next) ConvertChildrenFirst(lexer, index, *child);
    StyleAttrToClass(lexer, index, node);
}

}  // namespace

int64_t ClassCounter = 1;

StyleIndex IndexStyleRules(const MarkupLexer& lexer) {
    StyleIndex index;
    for (const StyleRule& rule : lexer.styleList) AddToIndex(index, rule);
    return index;
}

std::string NextClassName() { return 'c' + FormatDecimal(ClassCounter++); }

std::string_view FindOrAddStyleRule(MarkupLexer& lexer, StyleIndex& index, std::string_view element,
                                    std::string_view properties) {
    if (const auto known = index.find({element, properties}); known != index.end()) return known->second;
    lexer.styleList.push_front({std::string(element), NextClassName(), std::string(properties)});
    AddToIndex(index, lexer.styleList.front());
    return lexer.styleList.front().className;
}

void StyleAttrToClass(MarkupLexer& lexer, StyleIndex& index, DocNode& node) {
    AttrValue* style = FindNodeAttr(node, kStyleAttr);
    if (!style) return;
    const std::string_view className = FindOrAddStyleRule(lexer, index, node.name, ValueOf(*style));
    if (FindNodeAttr(node, "class")) {
        UnlinkAttr(node, *style);
        AddClassName(node, className);
    } else {
        *style = CreateAttr("class", std::string(className), style->quote);
    }
}

void StyleAttrsToClassesTree(MarkupLexer& lexer, DocNode& node) {
    StyleIndex index = IndexStyleRules(lexer);
    ConvertChildrenFirst(lexer, index, node);
}

}  // namespace html2qim
