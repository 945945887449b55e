// Which version of HTML a doctype names.
#pragma once

#include <array>
#include <string_view>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

struct DoctypeVersionRow {
    std::string_view htmlName;
    std::string_view xhtmlName;
    std::string_view xhtmlDtd;  // the system identifier
    VersionBits bit = 0;
};

inline constexpr std::string_view kXhtmlStrictDtd = "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd";
inline constexpr std::string_view kXhtmlTransitionalDtd = "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd";
inline constexpr std::string_view kXhtmlFramesetDtd = "http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd";

inline constexpr auto DoctypeVersionTable = std::to_array<DoctypeVersionRow>({
    {"HTML 4.01", "XHTML 1.0 Strict", kXhtmlStrictDtd, VersionHtml40Strict},
    {"HTML 4.01 Transitional", "XHTML 1.0 Transitional", kXhtmlTransitionalDtd, VersionHtml40Transitional},
    {"HTML 4.01 Frameset", "XHTML 1.0 Frameset", kXhtmlFramesetDtd, VersionHtml40Frameset},
    {"HTML 4.0", "XHTML 1.0 Strict", kXhtmlStrictDtd, VersionHtml40Strict},
    {"HTML 4.0 Transitional", "XHTML 1.0 Transitional", kXhtmlTransitionalDtd, VersionHtml40Transitional},
    {"HTML 4.0 Frameset", "XHTML 1.0 Frameset", kXhtmlFramesetDtd, VersionHtml40Frameset},
    {"HTML 3.2", "XHTML 1.0 Transitional", kXhtmlTransitionalDtd, VersionHtml32},
    {"HTML 2.0", "XHTML 1.0 Strict", kXhtmlStrictDtd, VersionHtml20},
});

// 0 when it names none that the table has. On the way, PUBLIC or SYSTEM is put into upper case in the lexer's text.
VersionBits DoctypeVersion(MarkupLexer& lexer, const DocNode& doctype);

bool DoctypeKeywordsUpper(const MarkupLexer& lexer, const DocNode& doctype);

// Whether the word's first occurrence, in any case, is in another case than the word.
bool HasMiscasedWord(std::string_view word, std::string_view text);

}  // namespace html2qim
