/*
 * Makes a book from a package manifest: takes the item names from its bytes, parses those files as
 * linked files and assembles the result. The manifest is opened before the output file, so a
 * manifest that cannot be opened returns early with no output opened.
 */
#include "converter/package_driver.h"

#include "converter/book_assembly.h"
#include "converter/link_resolution.h"
#include "converter/linked_files.h"
#include "converter/manifest.h"
#include "converter/notices.h"
#include "converter/paths.h"
#include "platform/files.h"
#include "platform/quoted.h"

namespace html2qim {
namespace {

std::vector<std::string> ReadItems(File file, std::string_view path) {
    const std::optional<std::string> manifest = ReadToEnd(file.get());
    if (!manifest) throw ConversionFailure(DescribeFileError("cannot read", path));
    // Without a plain <manifest> tag the start is the manifest's size, so no item is found and the
    // check below throws.
    std::vector<std::string> items = ReadManifest(*manifest, FindTagEnd(*manifest, "manifest"));
    if (items.empty()) {
        throw ConversionFailure(QuotePath(path) + " names no HTML file as href=\"NAME.htm\" after a plain <manifest>");
    }
    CheckFileCount(items.size());
    return items;
}

}  // namespace

DriverResult ConvertPackageBook(Conversion& conversion) {
    const std::string_view path = conversion.request.inputPath;
    File manifest = OpenForReading(path);
    if (!manifest) {
        ReportCannotOpen(path);
        return DriverResult::CannotOpenInput;
    }
    OpenOutputFile(conversion);
    ResetBookState(conversion.book);

    LinkedFiles files{.InputDirectory = GetDirectoryPrefix(path), .FileSlots = ReadItems(std::move(manifest), path)};
    // Keeps one stem for each slot, at the same index; "text/one.htm" gives "text/one", directory
    // included.
    for (const std::string& item : files.FileSlots) files.FileStems.emplace_back(FileStem(item));
    ParseLinkedFiles(conversion.book, files);
    return AssembleBook(conversion, BookSource::LinkedFiles);
}

}  // namespace html2qim
