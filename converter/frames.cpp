#include "converter/frames.h"

#include <algorithm>

#include "converter/image_entry.h"
#include "converter/linked_files.h"
#include "converter/notices.h"
#include "converter/paths.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/strings_equal.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

struct FrameSearch {
    std::vector<std::string> FileSlots;
    size_t FileSlotCount = 1;  // Counts the frames that wait to be read too; its limit bounds the recursion.
    std::vector<std::optional<FileIdentity>> enclosingFiles;
};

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
    return CollectFrameSources(parsed, path);
}

void AddFile(FrameSearch& search, std::string_view path, std::vector<std::string> frameSources) {
    search.FileSlots.emplace_back(path);
    search.enclosingFiles.push_back(IdentifyFile(path));
    std::erase_if(frameSources, [&search](const std::string& source) { return IsEnclosingFile(search, source); });
    search.FileSlotCount += frameSources.size();
    CheckFileCount(search.FileSlotCount);

    for (const std::string& source : frameSources) AddFile(search, source, ReadFrameFile(source));
    search.enclosingFiles.pop_back();
}

}  // namespace

std::vector<std::string> CollectFrameSources(const ParsedFile& file, std::string_view path) {
    std::vector<std::string> sources;
    const DocNode* body = FindBodyElement(file.Root());
    for (const DocNode* node = body; node; node = NextInTree(*node, *body)) {
        if (!StringsEqual(node->name, "frame")) continue;
        sources.push_back(GetDirectoryPrefix(path).append(CopySrcAttribute(node->attrs)));
    }
    return sources;
}

std::vector<std::string> GatherFrameFiles(std::string_view path, std::vector<std::string> frameSources) {
    FrameSearch search;
    AddFile(search, path, std::move(frameSources));
    return std::move(search.FileSlots);
}

}  // namespace html2qim
