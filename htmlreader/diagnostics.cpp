/*
 * Builds and prints the reader's messages, along two paths. A report about the document is counted
 * first and may be held back; PrintReport then joins the position and the message text, fills in
 * the placeholders, and Write masks the line and sends it to the lexer's errOut. A mistake in an
 * option goes to the diagnostic stream instead, in words that depend on whether a
 * ConfigFileReports is alive. The counts and flags of the first path live in the lexer, while the
 * state of the second is global.
 */
#include "htmlreader/diagnostics.h"

#include <cstdarg>
#include <optional>

#include "html2qim_platform.h"
#include "htmlreader/config/options.h"
#include "htmlreader/message_texts.h"
#include "htmlreader/reader.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/tables/tags.h"
#include "platform/quoted.h"

namespace html2qim {
namespace {

// Once this many errors have been admitted, further errors are held back, and so are markup and
// attribute warnings. Reports on entities and character codes don't look at it.
constexpr int kMaxErrorsShown = 7;

// One tag can draw a report for each of its bytes, so a report must not repeat a name of any length.
constexpr size_t kMaxNameShown = 200;

// Only a first reservation; a longer report makes the string grow.
constexpr size_t kUsualReportSize = 128;

// What a message's placeholders stand for.
struct Subjects {
    const DocNode* element = nullptr;
    const DocNode* node = nullptr;
    std::string_view value = {};
};

// The view points into the node's name and is good only as long as that is. A missing node gives
// an empty view, so its placeholder adds nothing.
std::string_view NameOf(const DocNode* node) {
    return node ? std::string_view(node->name).substr(0, kMaxNameShown) : std::string_view();
}

void AppendLabel(std::string& line, const DocNode* node) {
    if (!node) return;
    switch (node->kind) {
        case NodeStartTag: line.append("<").append(NameOf(node)).append(">"); break;
        case NodeEndTag: line.append("</").append(NameOf(node)).append(">"); break;
        case NodeDoctype: line.append("<!DOCTYPE>"); break;
        case NodeText: line.append("plain text"); break;
        default: line.append(NameOf(node)); break;
    }
}

void AppendPosition(std::string& line, const MarkupLexer& lexer) {
    if (OptGnuEmacs) {
        line.append(InputFileName.empty() ? kReaderName : InputFileName).append(":");
        line.append(FormatDecimal(lexer.line)).append(":").append(FormatDecimal(lexer.column)).append(": ");
    } else {
        line.append("line ").append(FormatDecimal(lexer.line));
        line.append(" column ").append(FormatDecimal(lexer.column)).append(" - ");
    }
}

// Small letters give the bare name and capitals the label: for a start tag p, 'n' adds "p" and 'N'
// adds "<p>". The texts for 'i' and 'o' bring their own space, so that nothing is left behind when
// they don't apply. Any other letter stands for the value.
void AppendSubject(std::string& line, char placeholder, const Subjects& subjects) {
    switch (placeholder) {
        case 'e': line.append(NameOf(subjects.element)); break;
        case 'n': line.append(NameOf(subjects.node)); break;
        case 'E': AppendLabel(line, subjects.element); break;
        case 'N': AppendLabel(line, subjects.node); break;
        case 'i':
            if (subjects.element) line.append(" in <").append(NameOf(subjects.element)).append(">");
            break;
        case 'o':
            if (subjects.element && HasModel(*subjects.element, ModelObsolete)) line.append("obsolete ");
            break;
        default: line.append(subjects.value); break;
    }
}

// The names, values and paths in a report are the document's and the user's bytes, which could act on a terminal.
void Write(const MarkupLexer& lexer, std::string_view text, std::string_view end = {}) {
    if (!lexer.errOut) return;
    // The end is appended after the masking, so that the report's own line feed is not masked.
    const std::string shown = MaskControls(text).append(end);
    std::fwrite(shown.data(), 1, shown.size(), lexer.errOut);
}

void PrintReport(const MarkupLexer& lexer, std::string_view message, const Subjects& subjects) {
    if (!lexer.errOut) return;
    std::string line;
    line.reserve(kUsualReportSize);
    AppendPosition(line, lexer);
    // Each round copies the text before a '$', replaces the mark and its letter, and cuts both off
    // the message: "a $n b" with a node p adds "a " and "p", and leaves " b". A '$' in a message
    // must have a letter behind it, which is read unchecked. One inside a name is harmless,
    // because names go into the line and are not searched.
    for (size_t mark = message.find('$'); mark != std::string_view::npos; mark = message.find('$')) {
        line.append(message.substr(0, mark));
        AppendSubject(line, message[mark + 1], subjects);
        message.remove_prefix(mark + 2);
    }
    Write(lexer, line.append(message), "\n");
}

// Each counts the report, and tells whether it is to be printed.
bool AdmitWarning(MarkupLexer& lexer) {
    ++lexer.warningCount;
    return OptShowWarnings && lexer.errorCount < kMaxErrorsShown;
}

// An error also counts as a warning, but is admitted whatever OptShowWarnings says. The eighth
// raises warningCount alone, as errorCount stops at the limit.
bool AdmitError(MarkupLexer& lexer) {
    ++lexer.warningCount;
    if (lexer.errorCount >= kMaxErrorsShown) return false;
    ++lexer.errorCount;
    return true;
}

// Tags are told apart by the identity of their definition. The result is 0 for other tags, so that
// OR-ing it in changes nothing.
unsigned LayoutFlagOf(const DocNode& node) {
    if (node.tagDef == TagLayer) return kUsesLayer;
    if (node.tagDef == TagSpacer) return kUsesSpacer;
    return node.tagDef == TagNobr ? kUsesNobr : 0;
}

// The configuration file that is being read, and whether its mistakes are told.
std::optional<std::string_view> ConfigFilePath;
bool TellsConfigMistakes = false;

// True when the report is about a configuration file, and has been told if it is to be.
bool SayConfigMistake(const char* before, std::string_view option, const char* after) {
    // False sends the caller on to print the reader's own words; true without printing keeps a
    // repeated reading of the configuration silent.
    if (!ConfigFilePath) return false;
    if (!TellsConfigMistakes) return true;
    const std::string line =
        "html2qim: warning: the configuration " + QuotePath(*ConfigFilePath) + before + Quoted(option) + after + "\n";
    std::fwrite(line.data(), 1, line.size(), GetDiagnosticStream());
    return true;
}

void SayWithName(std::FILE* stream, const char* before, std::string_view name, const char* after) {
    // The masked name goes in as an argument with an explicit length, so a '%' in it is not taken
    // for a format.
    const std::string shown = MaskControls(name);
    PrintMessage(stream, "%s%.*s%s\n", before, static_cast<int>(shown.size()), shown.data(), after);
}

}  // namespace

std::string InputFileName;
int OptionWarningCount = 0;

void PrintMessage(std::FILE* stream, const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    // A null stream prints nothing.
    if (stream) std::vfprintf(stream, format, values);
    va_end(values);
}

void PrintPosition(const MarkupLexer& lexer) {
    std::string position;
    AppendPosition(position, lexer);
    Write(lexer, position);
}

void PrintNodeLabel(const MarkupLexer& lexer, const DocNode* node) {
    std::string label;
    AppendLabel(label, node);
    Write(lexer, label);
}

std::string FormatDecimal(int64_t number) { return std::to_string(number); }

void ReportEntityProblem(MarkupLexer& lexer, EntityProblem code, std::string_view entity) {
    ++lexer.warningCount;
    if (OptShowWarnings) PrintReport(lexer, MessageText(code), {.value = entity});
}

void ReportAttrProblem(MarkupLexer& lexer, const DocNode& node, std::string_view value, AttrProblem code) {
    // Picks the counter and the limit by the kind of problem. A report that is held back returns
    // here, before the position or the flags are touched.
    if (!(code == AttrProblem::MissingEndOfTag ? AdmitError(lexer) : AdmitWarning(lexer))) return;
    // Has to come before PrintReport, which takes the lexer's line and column for the start of the
    // message.
    if (code == AttrProblem::EndOfFile) MarkPosition(lexer);
    if (code == AttrProblem::ServerSideImageMap) lexer.accessFlags |= kServerSideImageMap;
    PrintReport(lexer, MessageText(code), {.node = &node, .value = value});
}

void ReportMarkupWarning(MarkupLexer& lexer, const DocNode* element, const DocNode* node, Warning code) {
    if (!AdmitWarning(lexer)) return;
    if (code == Warning::UnexpectedEndOfFile) MarkPosition(lexer);
    // The node may be null for some warnings, so it is checked before LayoutFlagOf reads it.
    if (code == Warning::NotApproved && node) lexer.layoutFlags |= LayoutFlagOf(*node);
    PrintReport(lexer, MessageText(code), {element, node});
}

void ReportMarkupError(MarkupLexer& lexer, const DocNode* element, const DocNode* node, MarkupError code) {
    if (AdmitError(lexer)) PrintReport(lexer, MessageText(code), {element, node});
}

void ReportBadCharCode(MarkupLexer& lexer, BadCharKind kind, int code) {
    ++lexer.warningCount;
    if (!OptShowWarnings) return;
    if (kind == BadCharKind::WindowsCode) lexer.charFlags |= kWindowsCodes;
    // The temporary string lives until the call ends, so the view of it in Subjects holds while
    // the report is printed.
    PrintReport(lexer, MessageText(kind), {.value = FormatDecimal(code)});
}

void SayCantOpen(std::FILE* stream, std::string_view fileName) { SayWithName(stream, "Can't open \"", fileName, "\""); }

ConfigFileReports::ConfigFileReports(std::string_view path) {
    ConfigFilePath = path;
    // Decided at the start, because the destructor sets ConfigurationTold: the first reading finds
    // it false and tells its mistakes, and a later one finds it true and stays silent.
    TellsConfigMistakes = !ConfigurationTold;
}

ConfigFileReports::~ConfigFileReports() {
    // From here on, a bad option is no longer blamed on the file, as when SetOptionFromString
    // reports one.
    ConfigFilePath.reset();
    ConfigurationTold = true;
}

void SayBadOptionValue(std::string_view option) {
    // Counted before the choice of words, so a mistake that is not told again still raises the
    // count.
    ++OptionWarningCount;
    if (SayConfigMistake(" has a missing or malformed value for the option ", option, "")) return;
    SayWithName(GetDiagnosticStream(), "Warning - missing or malformed argument for option: ", option, "");
}

void SayUnknownOption(std::string_view option) {
    ++OptionWarningCount;
    if (SayConfigMistake(" has a line for ", option, ", which is no option")) return;
    SayWithName(GetDiagnosticStream(), "Warning - unknown option: ", option, "");
}

}  // namespace html2qim
