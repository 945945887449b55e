// Replaces style attributes by generated classes, whose rules gather in the lexer's `styleList`.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// The number of the next class. It goes on counting from one document to the next.
extern int64_t ClassCounter;

// The class of each rule in a lexer's list, by element and properties: searching the list itself for every element
// would take quadratic time. It borrows the rules' texts.
using StyleIndex = std::map<std::pair<std::string_view, std::string_view>, std::string_view>;

StyleIndex IndexStyleRules(const MarkupLexer& lexer);

std::string NextClassName();

// Returns the rule's class.
std::string_view FindOrAddStyleRule(MarkupLexer& lexer, StyleIndex& index, std::string_view element,
                                    std::string_view properties);

void StyleAttrToClass(MarkupLexer& lexer, StyleIndex& index, DocNode& node);
void StyleAttrsToClassesTree(MarkupLexer& lexer, DocNode& node);

}  // namespace html2qim
