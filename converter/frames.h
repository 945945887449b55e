// Finds the files that a frameset shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "converter/linked_files.h"
#include "converter/parsed_file.h"

namespace html2qim {

// The source of every frame element, as it is written.
std::vector<std::string> CollectFrameSources(const ParsedFile& file);

// The frameset at `path`, which shows those frames, and its frames in reading order: every frame is followed by the
// frames that it holds in turn. One that cannot be opened is reported and stays in the list; one of its own enclosing
// files is passed over.
LinkedFiles GatherFrameFiles(std::string_view path, const std::vector<std::string>& frameSources);

}  // namespace html2qim
