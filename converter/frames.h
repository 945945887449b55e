// Finds the files that a frameset shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "converter/parsed_file.h"

namespace html2qim {

// The path of every frame element's source, for a file that lies at `path`.
std::vector<std::string> CollectFrameSources(const ParsedFile& file, std::string_view path);

// The frameset's own path and its frames in reading order: every frame is followed by the frames that it holds in
// turn. One that cannot be opened is reported and stays in the list; one of its own enclosing files is passed over.
std::vector<std::string> GatherFrameFiles(std::string_view path, std::vector<std::string> frameSources);

}  // namespace html2qim
