/*
 * Takes a page from opening the input to assembling the book. The first parse decides the way: a
 * file without frame sources is walked at once, while a frameset only yields its sources and then
 * heads the list of linked files. The output is opened after all this reading.
 */
#include "converter/html_driver.h"

#include "converter/book_assembly.h"
#include "converter/document_walk.h"
#include "converter/frames.h"
#include "converter/linked_files.h"
#include "converter/notices.h"
#include "converter/parsed_file.h"
#include "converter/paths.h"
#include "htmlreader/run_flags.h"

namespace html2qim {
namespace {

// Either reads the file into the book, or finds that it has frames and returns their sources.
std::optional<std::vector<std::string>> ReadMainFile(BookState& book, File input, std::string_view path) {
    ParsedFile parsed(std::move(input), path);
    if (FrameSourceSeen) return CollectFrameSources(parsed);
    // The walk borrows its texts from the parsed file, so it must end before the body text is
    // moved out.
    WalkDocument(book, parsed, GetDirectoryPrefix(path));
    book.TextBuffer = std::move(parsed).TakeBodyText();
    return std::nullopt;
}

}  // namespace

DriverResult ConvertHtmlBook(Conversion& conversion) {
    const std::string_view path = conversion.request.inputPath;
    ResetBookState(conversion.book);
    File input = OpenForReading(path);
    if (!input) {
        ReportCannotOpen(path);
        return DriverResult::CannotOpenInput;
    }

    std::optional<std::vector<std::string>> frameSources = ReadMainFile(conversion.book, std::move(input), path);
    // Only a missing list means one file; an empty one still goes this way, with the input as its
    // sole entry.
    if (frameSources) {
        LinkedFiles files = GatherFrameFiles(path, *frameSources);
        ParseLinkedFiles(conversion.book, files);
    }
    OpenOutputFile(conversion);
    return AssembleBook(conversion, frameSources ? BookSource::LinkedFiles : BookSource::OneFile);
}

}  // namespace html2qim
