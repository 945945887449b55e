/*
 * Lists the files behind a frameset by reading each frame's file and descending into the frames it
 * holds, depth first. Along the way the search keeps the chain of files from the root down to the
 * current one, which stops a frameset from showing itself without end. It also keeps a count,
 * checked before the newly counted frames are read.
 */
#include "converter/frames.h"

#include <algorithm>

#include "converter/image_entry.h"
#include "converter/link_resolution.h"
#include "converter/notices.h"
#include "converter/paths.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/strings_equal.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

struct FrameSearch {
    LinkedFiles files{.MultiFileMode = true};
    size_t FileSlotCount = 1;  // Counts the frames that wait to be read too; its limit bounds the recursion.
    std::vector<std::optional<FileIdentity>> enclosingFiles;
};

// A path without an identity matches nothing, even when the chain holds an empty identity too.
bool IsEnclosingFile(const FrameSearch& search, std::string_view path) {
    const std::optional<FileIdentity> identity = IdentifyFile(path);
    return identity && std::ranges::find(search.enclosingFiles, identity) != search.enclosingFiles.end();
}

std::vector<std::string> ReadFrameFile(const std::string& path) {
    File file = OpenForReading(path);
    if (!file) {
        ReportCannotOpen(path);
        return {};
    }
    const ParsedFile parsed(std::move(file), path);
    if (!FrameSourceSeen) return {};
    return CollectFrameSources(parsed);
}

struct Frame {
    std::string path;
    // Borrowed from the caller's list, which outlives the recursion.
    std::string_view source;
};

// A frameset with frames a and b, where a holds c, gives the order frameset, a, c, b. Slots and
// stems are added in pairs, so one index serves both.
void AddFile(FrameSearch& search, std::string_view path, std::string_view stem,
             const std::vector<std::string>& frameSources) {
    search.files.FileSlots.emplace_back(path);
    search.files.FileStems.emplace_back(stem);
    // Pushed before the frames are filtered, so that a file naming itself as a frame is dropped as
    // well.
    search.enclosingFiles.push_back(IdentifyFile(path));
    std::vector<Frame> frames;
    frames.reserve(frameSources.size());
    for (const std::string& source : frameSources) frames.push_back({GetDirectoryPrefix(path).append(source), source});
    std::erase_if(frames, [&search](const Frame& frame) { return IsEnclosingFile(search, frame.path); });
    search.FileSlotCount += frames.size();
    CheckFileCount(search.FileSlotCount);

    // The frame's file is parsed and released before the descent, so only its sources stay in
    // memory.
    for (const Frame& frame : frames) AddFile(search, frame.path, FileStem(frame.source), ReadFrameFile(frame.path));
    search.enclosingFiles.pop_back();
}

}  // namespace

std::vector<std::string> CollectFrameSources(const ParsedFile& file) {
    std::vector<std::string> sources;
    const DocNode* body = FindBodyElement(file.Root());
    for (const DocNode* node = body; node; node = NextInTree(*node, *body)) {
        if (StringsEqual(node->name, "frame")) sources.emplace_back(CopySrcAttribute(node->attrs));
    }
    return sources;
}

LinkedFiles GatherFrameFiles(std::string_view path, const std::vector<std::string>& frameSources) {
    FrameSearch search;
    AddFile(search, path, "", frameSources);
    return std::move(search.files);
}

}  // namespace html2qim
