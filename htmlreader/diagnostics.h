// The reader's reports. Each is counted in `warningCount`, printed or not, and is printed with a single write.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

enum class EntityProblem { MissingSemicolon = 1, UnknownEntity = 2, UnescapedAmpersand = 3 };

enum class AttrProblem {
    UnknownAttribute = 1,
    MissingAttribute = 2,
    MissingValue = 3,
    UnknownValue = 4,
    MissingEndOfTag = 5,  // the only one that is an error
    ProprietaryValue = 6,
    RepeatedAttribute = 7,
    ServerSideImageMap = 8,
    XmlAttribute = 9,
    UnexpectedQuote = 10,
    IdAndNameDiffer = 11,
    EndOfFile = 31,
};

enum class Warning {
    MissingEndTag = 1,
    MissingEndTagBefore = 2,
    DiscardingUnexpected = 3,
    NestedEmphasis = 4,
    ReplacingEndTag = 5,
    NotAllowedIn = 6,
    MissingStartTag = 7,
    UnexpectedEndTag = 8,
    UsingBrInstead = 9,
    InsertingImplicit = 10,
    InsertingTitle = 12,
    CannotBeNested = 14,
    ReplacingElement = 15,
    NotApproved = 16,
    TrimmingEmpty = 18,
    MeantAsEndTag = 19,
    ShouldNotBeNested = 20,
    OutsideNoFrames = 21,
    ContentAfterBody = 22,
    DoctypeMismatch = 23,
    AdjacentHyphens = 24,
    ExpectingCommentEnd = 25,
    HyphensInXmlComment = 26,
    EndTagInRawContent = 27,
    NamespaceMismatch = 28,
    DoctypeAfterElements = 29,
    MalformedDoctype = 30,
    UnexpectedEndOfFile = 31,
    DoctypeKeywordCase = 32,
    TooManyElements = 33,
};

enum class MarkupError { UnexpectedEndTag = 8, MissingQuoteMark = 11, RepeatedFrameset = 13, UnknownElement = 17 };

enum class BadCharKind { WindowsCode = 1 };

// The name in the "gnu-emacs" form of the position; while it is empty, the reader's own name stands there.
extern std::string InputFileName;

extern int OptionWarningCount;

[[gnu::format(printf, 2, 3)]] void PrintMessage(std::FILE* stream, const char* format, ...);
void PrintPosition(const MarkupLexer& lexer);
void PrintNodeLabel(const MarkupLexer& lexer, const DocNode* node);
std::string FormatDecimal(int64_t number);

void ReportEntityProblem(MarkupLexer& lexer, EntityProblem code, std::string_view entity);
void ReportAttrProblem(MarkupLexer& lexer, const DocNode& node, std::string_view value, AttrProblem code);

// `element` is usually the open element and `node` the token; one that the message doesn't name may be none.
void ReportMarkupWarning(MarkupLexer& lexer, const DocNode* element, const DocNode* node, Warning code);
void ReportMarkupError(MarkupLexer& lexer, const DocNode* element, const DocNode* node, MarkupError code);

void ReportBadCharCode(MarkupLexer& lexer, BadCharKind kind, int code);

void SayCantOpen(std::FILE* stream, std::string_view fileName);

// While it lives, the reports on option names and values are about the configuration file at `path`, which must
// outlive it. Each is then one line on the diagnostic stream that begins "html2qim: warning: ", which a front end shows
// as it shows the converter's warnings; only the first reading in a run tells them. Otherwise the reports keep the
// reader's own words.
class ConfigFileReports {
public:
    explicit ConfigFileReports(std::string_view path);
    ~ConfigFileReports();
    ConfigFileReports(const ConfigFileReports&) = delete;
    ConfigFileReports& operator=(const ConfigFileReports&) = delete;
};

void SayBadOptionValue(std::string_view option);
void SayUnknownOption(std::string_view option);

}  // namespace html2qim
