/*
 * Parses the files of a book in slot order and joins their body texts into one buffer. Each
 * document walk is told how much text precedes its file, so the chunks must be joined in the order
 * in which they were taken. A file that cannot be opened adds no chunk but still uses up its
 * index.
 */
#include "converter/linked_files.h"

#include <cstdio>

#include "converter/document_walk.h"
#include "converter/notices.h"
#include "converter/parsed_file.h"
#include "converter/paths.h"
#include "converter/stray_bytes.h"
#include "html2qim_platform.h"
#include "platform/files.h"
#include "platform/quoted.h"

namespace html2qim {
namespace {

size_t TotalLength(const std::vector<std::string>& chunks) {
    size_t length = 0;
    for (const std::string& chunk : chunks) length += chunk.size();
    return length;
}

void ParseLinkedFile(BookState& book, LinkedFiles& files, size_t index) {
    const std::string& slot = files.FileSlots[index];
    const std::string path = files.MultiFileMode ? slot : files.InputDirectory + slot;
    File file = OpenForReading(path);
    if (!file) {
        // A frame that cannot be opened has been told of while the frames were gathered.
        if (!files.MultiFileMode) PrintWarning(DescribeFileError("left out the chapter", path));
        return;
    }
    ParsedFile parsed(std::move(file), path);

    const std::string pictureDirectory = files.MultiFileMode ? GetDirectoryPrefix(path) : files.InputDirectory;
    // After chunks of 100 and 40 bytes, the next file's offset is 140. `fileIndex` is the slot and
    // not the chunk number, so it still matches `FileStems` when an earlier file was skipped.
    LinkedPlace place{
        .offset = TotalLength(files.TextChunks), .pictureDirectory = pictureDirectory, .fileIndex = index};
    // A package's chapter is an anchor of its own; a frame is not.
    if (!files.MultiFileMode) place.fileKey = files.FileStems[index];
    // The walk has to come before `TakeBodyText`, which frees the tree.
    WalkLinkedDocument(book, parsed, place);

    const std::string& chunk = files.TextChunks.emplace_back(std::move(parsed).TakeBodyText());
    std::fprintf(GetTraceStream(), "\n TEXT:%s\n", MaskControls(chunk).c_str());
}

std::string JoinTextChunks(LinkedFiles& files) {
    std::string text;
    text.reserve(TotalLength(files.TextChunks));
    for (std::string& chunk : files.TextChunks) {
        BlankNoBreakPairs(chunk);
        text += chunk;
    }
    return text;
}

}  // namespace

void CheckFileCount(size_t count) {
    if (count > kMaxFileSlots) FailAtLimit(kMaxFileSlots, "HTML files");
}

// Needs at least one slot, because the failure message names the first.
void ParseLinkedFiles(BookState& book, LinkedFiles& files) {
    for (size_t index = 0; index < files.FileSlots.size(); ++index) ParseLinkedFile(book, files, index);
    // Counts chunks, not bytes: a file that opens but has an empty body is enough to go on.
    if (files.TextChunks.empty()) {
        const std::string first = QuotePath(files.InputDirectory + files.FileSlots.front());
        throw ConversionFailure("none of the book's HTML files can be opened; the first is " + first);
    }
    book.TextBuffer = JoinTextChunks(files);
    // The stems move to the book before the release below empties `files`, as links are resolved
    // against them later.
    book.FileStems = std::move(files.FileStems);
    FreeLinkedFiles(files);
}

void FreeLinkedFiles(LinkedFiles& files) { files = {}; }

}  // namespace html2qim
