// The text of each report. Its placeholders are:
//   $e, $n  the name of the element, of the node
//   $E, $N  their labels, such as "</p>" or "plain text"
//   $i      " in <element>", when there is an element
//   $o      "obsolete ", when the element is
//   $v      the value or entity in question
#pragma once

#include <string_view>

#include "htmlreader/diagnostics.h"

namespace html2qim {

std::string_view MessageText(EntityProblem code);
std::string_view MessageText(AttrProblem code);
std::string_view MessageText(Warning code);
std::string_view MessageText(MarkupError code);
std::string_view MessageText(BadCharKind kind);

}  // namespace html2qim
