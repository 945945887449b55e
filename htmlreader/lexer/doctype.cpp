/*
 * Finds the HTML version that a doctype's public identifier names, and gives 0 when there is none.
 * `DoctypeVersion` first checks the case of the keywords, then corrects SYSTEM or PUBLIC directly
 * in the lexer's buffer, and last compares the quoted identifier with the version table.
 */
#include "htmlreader/lexer/doctype.h"

#include <algorithm>

#include "htmlreader/diagnostics.h"
#include "htmlreader/string_functions.h"

namespace html2qim {
namespace {

constexpr std::string_view kRootName = "html ";
constexpr std::string_view kSystemKeyword = "SYSTEM ";
constexpr std::string_view kPublicKeyword = "PUBLIC ";
constexpr std::string_view kW3cOwner = "\"-//W3C//DTD ";
constexpr std::string_view kIetfOwner = "\"-//IETF//DTD ";

constexpr auto kUpperCaseWords = std::to_array<std::string_view>({"SYSTEM", "PUBLIC", "//DTD", "//W3C", "//EN"});

// When the keyword follows the root's name in any case, puts it into upper case.
bool TakeKeyword(MarkupLexer& lexer, const DocNode& doctype, std::string_view keyword) {
    if (!StartsWithNoCase(TextOf(lexer, doctype).substr(kRootName.size()), keyword)) return false;
    // The length does not change, so the node's span and views of the text stay valid.
    keyword.copy(&lexer.text[doctype.textStart + kRootName.size()], keyword.size());
    return true;
}

// The identifier begins with its quote mark and runs to the doctype's end.
VersionBits VersionOfIdentifier(std::string_view identifier) {
    for (const DoctypeVersionRow& row : DoctypeVersionTable) {
        const std::string_view owner = row.bit == VersionHtml20 ? kIetfOwner : kW3cOwner;
        if (!identifier.starts_with(owner)) continue;
        const std::string_view rest = identifier.substr(owner.size());
        // The name runs to the next slash and must match in full: "HTML 4.01 Transitional//EN"
        // does not match a row named "HTML 4.01".
        if (rest.substr(0, rest.find('/')) == row.htmlName) return row.bit;
    }
    return 0;
}

}  // namespace

VersionBits DoctypeVersion(MarkupLexer& lexer, const DocNode& doctype) {
    const std::string_view text = TextOf(lexer, doctype);
    if (!StartsWithNoCase(text, kRootName)) return 0;
    // This must come before `TakeKeyword`, which overwrites the miscased letters.
    if (!DoctypeKeywordsUpper(lexer, doctype)) {
        ReportMarkupWarning(lexer, &doctype, nullptr, Warning::DoctypeKeywordCase);
    }
    if (TakeKeyword(lexer, doctype, kSystemKeyword)) return 0;
    if (!TakeKeyword(lexer, doctype, kPublicKeyword)) lexer.badDoctype = true;
    const size_t quote = text.find('"');
    return quote == std::string_view::npos ? 0 : VersionOfIdentifier(text.substr(quote));
}

bool DoctypeKeywordsUpper(const MarkupLexer& lexer, const DocNode& doctype) {
    const std::string_view text = TextOf(lexer, doctype);
    return std::ranges::none_of(kUpperCaseWords, [&](std::string_view word) { return HasMiscasedWord(word, text); });
}

bool HasMiscasedWord(std::string_view word, std::string_view text) {
    // Just the first occurrence in any case is compared. A word that does not occur is not
    // miscased.
    const size_t start = FindNoCase(text, word);
    return start != std::string_view::npos && CompareStringsN(text.substr(start), word, word.size()) != 0;
}

}  // namespace html2qim
