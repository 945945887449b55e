#include "converter/manifest.h"

#include <algorithm>
#include <cstdio>

#include "html2qim_platform.h"
#include "htmlreader/strings_equal.h"
#include "platform/quoted.h"

namespace html2qim {
namespace {

constexpr std::string_view kHrefHead = "href=";
constexpr size_t kNowhere = std::string_view::npos;

// The bytes that end with the '=' at `equals`, as many as "href=" has.
std::string_view AttributeHead(std::string_view manifest, size_t equals) {
    const size_t size = std::min(kHrefHead.size(), equals + 1);
    const std::string_view head = manifest.substr(equals + 1 - size, size);
    const std::string shown = MaskControls(head);
    std::fprintf(GetTraceStream(), "\n %s \n", shown.c_str());
    return head;
}

void AddIfHtml(std::string_view value, std::vector<std::string>& items) {
    const std::string_view name = value.substr(0, value.find('\0'));
    if (name.find(".htm") != kNowhere) items.emplace_back(name);
}

// Returns the offset of the last byte that it has used; `kNowhere` when the manifest breaks off within the value.
size_t ReadAttribute(std::string_view manifest, size_t equals, std::vector<std::string>& items) {
    if (AttributeHead(manifest, equals) != kHrefHead || !manifest.substr(equals + 1).starts_with('"')) return equals;
    const size_t start = equals + 2;
    const size_t end = manifest.find('"', start);
    if (end != kNowhere) AddIfHtml(manifest.substr(start, end - start), items);
    return end;
}

// Returns the offset of the tag's '>'; `kNowhere` when the manifest breaks off before it.
size_t ReadTag(std::string_view manifest, size_t at, std::vector<std::string>& items) {
    while (at != kNowhere) {
        at = manifest.find_first_of("=>", at + 1);
        if (at == kNowhere || manifest[at] == '>') break;
        at = ReadAttribute(manifest, at, items);
    }
    return at;
}

}  // namespace

size_t FindTagEnd(std::string_view manifest, std::string_view tagText) {
    for (size_t open = manifest.find('<'); open != kNowhere;) {
        const size_t close = manifest.find('>', open);
        if (close == kNowhere) break;
        if (StringsEqual(manifest.substr(open + 1, close - open - 1), tagText)) return close + 1;
        open = manifest.find('<', close);
    }
    return manifest.size();
}

std::vector<std::string> ReadManifest(std::string_view manifest, size_t start) {
    const std::string_view element = manifest.substr(0, FindTagEnd(manifest, "/manifest"));
    std::vector<std::string> items;
    for (size_t at = element.find('<', start); at != kNowhere; at = element.find('<', at)) {
        at = ReadTag(element, at, items);
    }
    return items;
}

}  // namespace html2qim
