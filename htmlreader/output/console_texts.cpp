/*
 * Writes the messages of the command-line tool, each to the stream that the caller gives, except
 * the note about standard input, which goes to the diagnostic stream. Texts that are already
 * complete go through `Say`; the others reach `PrintMessage` with a format of their own. Two
 * functions do more than write: announcing an input stores its name in `InputFileName`, and the
 * doctype report asks for the document's version, which can add a warning.
 */
#include "htmlreader/output/console_texts.h"

#include <string>

#include "html2qim_platform.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/output/doctype_rewriting.h"
#include "htmlreader/reader.h"

namespace html2qim {
namespace {

constexpr std::string_view kReleaseDate = "December 2026";

constexpr std::string_view kSwitches = R"(
Processing directives
  -indent or -i   indent the content of elements
  -omit or -o     leave out the end tags that are optional
  -wrap 72        break lines at column 72 instead of 68
  -upper or -u    write the names of elements in upper case
  -clean or -c    replace presentational markup by style rules
  -numeric or -n  write character references as numbers, not names
  -errors or -e   report problems, but write no markup
  -quiet or -q    leave out the banner and the summary
  -xml            read the input as XML
  -asxml          write HTML input as XML
  -slides         write a slide for each h2 element

Character encodings
  -raw            write bytes above 127 without references
  -ascii          write ASCII, with references for all else
  -latin1         read and write ISO 8859-1
  -iso2022        read and write ISO 2022
  -utf8           read and write UTF-8
  -mac            read Mac Roman

File manipulation
  -config <file>  read options from the file
  -f <file>       write the reports to the file
  -modify or -m   replace each input file by its result

Miscellaneous
  -version or -v  show the release date
  -help or -h     show this text
  --name value    set any option of the configuration file

Without file names, the standard input is read and the standard output written.
Single-letter switches other than -f may be combined, as in -imu.
)";

// The text is passed as an argument and not as the format, so a percent sign in a file name prints
// as itself. The copy supplies the terminating null that `%s` needs and that a string_view does
// not promise.
void Say(std::FILE* stream, std::string_view text) { PrintMessage(stream, "%s", std::string(text).c_str()); }

std::string Banner() { return std::string(kReaderName) + ", release of " + std::string(kReleaseDate); }

// For `html PUBLIC "-//W3C//DTD HTML 4.01//EN" "x"` this gives `-//W3C//DTD HTML 4.01//EN`.
// Without a closing quote the second search finds nothing, and the whole rest of the text is
// returned; without any quote the result is empty.
std::string_view FirstQuotedText(std::string_view text) {
    const size_t opening = text.find('"');
    if (opening == std::string_view::npos) return "";
    text.remove_prefix(opening + 1);
    return text.substr(0, text.find('"'));
}

}  // namespace

void SayReadingStdin() { Say(GetDiagnosticStream(), "Reading markup from standard input ...\n"); }

void SayReleaseDate(std::FILE* stream) { Say(stream, Banner() + "\nThe README that comes with it has the details.\n"); }

void SayBadSwitch(std::FILE* stream, char letter) {
    PrintMessage(stream, "unrecognized option -%c use -help to list options\n", letter);
}

void SayCantOpenFile(std::FILE* stream, std::string_view program, std::string_view fileName) {
    PrintMessage(stream, "%s: can't open file \"%s\"\n", std::string(program).c_str(), std::string(fileName).c_str());
}

void SayNeedsFixing(std::FILE* stream) {
    Say(stream,
        "The errors reported above cannot be repaired safely.\n"
        "Fix them in the document; only then can a cleaned-up version be written.\n");
}

void SayNoBodyForSlides(std::FILE* stream) {
    Say(stream, "Can't create slides - document is missing a body element.\n");
}

void SaySlideCount(std::FILE* stream, int count) { PrintMessage(stream, "%d Slides found\n", count); }

void SayGeneralInfo(std::FILE* stream) {
    Say(stream,
        "The HTML 4.01 standard says which markup is allowed where.\n"
        "The CSS standard describes the style rules that replace presentational markup.\n"
        "The options and messages of html2qim are explained in its documentation.\n"
        "To report a fault, send its maintainers the smallest input that shows it.\n");
}

void SayParsing(std::FILE* stream, std::string_view fileName) {
    // Stored before the message is built, since the next line reads the name back from here. File
    // names are shown in quotes, and the console's without them.
    InputFileName = fileName;
    const std::string source = InputFileName == "stdin" ? "console input" : '"' + InputFileName + '"';
    Say(stream, '\n' + Banner() + ": reading " + source + '\n');
}

void SayDoctypeReport(std::FILE* stream, MarkupLexer& lexer, std::string_view fileName, const DocNode* doctype) {
    const std::string name(fileName);
    // Asking for the version can itself report a doctype mismatch, so it is done before the first
    // line of this report is printed. Content that fits no row of the version table is called
    // proprietary.
    const std::string version(VersionName(lexer).value_or("HTML proprietary"));
    if (doctype) {
        const std::string given(FirstQuotedText(TextOf(lexer, *doctype)));
        // Starts with a line end but does not finish with one: the message below begins with its
        // own.
        PrintMessage(stream, "\n%s: Doctype given is \"%s\"", name.c_str(), given.c_str());
    }
    PrintMessage(stream, "\n%s: Document content looks like %s\n", name.c_str(), version.c_str());
}

void SayErrorCount(std::FILE* stream, const MarkupLexer& lexer) {
    // One counter stands for warnings and errors together, so the text cannot tell them apart.
    if (lexer.warningCount == 0) Say(stream, "no warnings or errors were found\n\n");
    else Say(stream, FormatDecimal(lexer.warningCount) + " warnings/errors were found!\n\n");
}

void PrintUsage(std::FILE* stream) {
    Say(stream, std::string(kReaderName) + " [switches] [files]\n");
    Say(stream, "Utility to clean up & pretty print html files\n");
    Say(stream, Banner() + '\n');
    Say(stream, kSwitches);
}

}  // namespace html2qim
