#include "converter/link_resolution.h"

#include <algorithm>
#include <map>
#include <type_traits>
#include <utility>

#include "htmlreader/strings_equal.h"

namespace html2qim {
namespace {

constexpr uint32_t kNoPage = 0;

// Ordered rather than hashed, so that a document cannot choose names that collide.
using PagesByName = std::map<std::string_view, uint32_t>;
using PagesByPlace = std::map<std::pair<size_t, std::string_view>, uint32_t>;

PagesByName IndexAnchors(const BookState& book) {
    PagesByName pages;
    for (const Anchor& anchor : book.Anchors) {
        if (!anchor.name.empty()) pages.try_emplace(anchor.name, anchor.page + 1);
    }
    return pages;
}

PagesByPlace IndexAnchorsByFile(const BookState& book) {
    PagesByPlace pages;
    for (const Anchor& anchor : book.Anchors) {
        if (!anchor.name.empty()) pages.try_emplace({anchor.file, anchor.name}, anchor.page + 1);
    }
    return pages;
}

template <typename Key>
uint32_t PageOf(const std::map<Key, uint32_t>& pages, const std::type_identity_t<Key>& key) {
    const auto found = pages.find(key);
    return found == pages.end() ? kNoPage : found->second;
}

template <typename TargetPageOf>
void ResolveEach(BookState& book, const TargetPageOf& targetPageOf) {
    book.LinkRecords.clear();
    for (const LinkSource& link : book.LinkSources) {
        book.LinkRecords.push_back({link.page + 1, link.area, targetPageOf(link)});
    }
}

}  // namespace

void ResolveLinks(BookState& book) {
    const PagesByName pages = IndexAnchors(book);
    ResolveEach(book, [&pages](const LinkSource& link) { return PageOf(pages, link.target); });
}

void ResolveLinksAcrossFiles(BookState& book) {
    const PagesByName inBook = IndexAnchors(book);
    const PagesByPlace inFiles = IndexAnchorsByFile(book);
    ResolveEach(book, [&inBook, &inFiles](const LinkSource& link) {
        const std::string_view key = StripHtmSuffix(link.target);
        const uint32_t inNamedFile = link.namedFile ? PageOf(inFiles, {*link.namedFile, key}) : kNoPage;
        return inNamedFile != kNoPage ? inNamedFile : PageOf(inBook, key);
    });
}

std::string_view StripHtmSuffix(std::string_view target) { return target.substr(0, target.find(".htm")); }

std::string_view FileStem(std::string_view name) { return name.substr(0, name.find('.')); }

std::optional<size_t> FileNamedBy(std::string_view href, size_t ownFile, std::span<const std::string> stems) {
    const size_t hash = href.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    if (hash == 0) return ownFile;
    const std::string_view stem = FileStem(href.substr(0, hash));
    const auto named = std::ranges::find_if(stems, [stem](std::string_view each) { return StringsEqual(each, stem); });
    if (named == stems.end()) return std::nullopt;
    return static_cast<size_t>(named - stems.begin());
}

}  // namespace html2qim
