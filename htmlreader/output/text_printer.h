// Puts text into the pending line, escaped for its place in the markup and for the output's encoding.
#pragma once

#include <cstddef>
#include <string_view>

#include "htmlreader/output/output_sink.h"

namespace html2qim {

using PrintMode = unsigned;

inline constexpr PrintMode PrintModeNormal = 0;
inline constexpr PrintMode PrintModePre = 1;      // spaces are no places to wrap
inline constexpr PrintMode PrintModeComment = 2;  // characters are copied unchanged
inline constexpr PrintMode PrintModeAttrValue = 4;
inline constexpr PrintMode PrintModeNoWrap = 8;  // spaces become no-break spaces
inline constexpr PrintMode PrintModeCData = 16;  // the characters of markup are not escaped

inline constexpr std::string_view kEscapedQuote = "&quot;";
inline constexpr std::string_view kEscapedApostrophe = "&#39;";

void PrintEscapedChar(int c, PrintMode mode);

// The character as a numeric reference, which a reader takes as it stands.
void PrintCharReference(int c);

void PrintTextRange(OutputSink& sink, PrintMode mode, size_t indent, std::string_view text);

// The name of an element or attribute.
void PrintName(std::string_view name, bool inUpperCase);

}  // namespace html2qim
