#include "converter/link_resolution.h"

#include <map>

namespace html2qim {
namespace {

constexpr uint32_t kNoPage = 0;

// Ordered rather than hashed, so that a document cannot choose names that collide.
using PagesByName = std::map<std::string_view, uint32_t>;

PagesByName IndexAnchors(const BookState& book) {
    PagesByName pages;
    for (const Anchor& anchor : book.Anchors) {
        if (!anchor.name.empty()) pages.try_emplace(anchor.name, anchor.page + 1);
    }
    return pages;
}

void ResolveByKey(BookState& book, std::string_view (*keyOf)(std::string_view target)) {
    const PagesByName pages = IndexAnchors(book);
    book.LinkRecords.clear();
    for (const LinkSource& link : book.LinkSources) {
        const auto found = pages.find(keyOf(link.target));
        book.LinkRecords.push_back({link.page + 1, link.area, found == pages.end() ? kNoPage : found->second});
    }
}

}  // namespace

void ResolveLinks(BookState& book) {
    ResolveByKey(book, [](std::string_view target) { return target; });
}

void ResolveLinksAcrossFiles(BookState& book) { ResolveByKey(book, StripHtmSuffix); }

std::string_view StripHtmSuffix(std::string_view target) { return target.substr(0, target.find(".htm")); }

}  // namespace html2qim
