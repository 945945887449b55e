// A package manifest is searched as plain bytes, not parsed as markup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace html2qim {

// The offset after the first tag whose whole text between '<' and '>' is `tagText`; the manifest's size when there
// is no such tag.
size_t FindTagEnd(std::string_view manifest, std::string_view tagText);

// The values that hold ".htm" among those written exactly as href="...", in the tags from `start` to the end of the
// manifest element. Each attribute's last bytes are traced on the trace stream.
std::vector<std::string> ReadManifest(std::string_view manifest, size_t start);

}  // namespace html2qim
