/*
 * Turns link sources into link records that hold a target page, by looking names up in maps built
 * from the anchors. The maps are built anew on each call, because the anchors carry the pages of
 * the current layout. One function looks through the whole book alone; the other tries the file
 * that the href names first. The map keys are views, so the anchors must not change while the maps
 * are in use.
 */
#include "converter/link_resolution.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "htmlreader/strings_equal.h"

namespace html2qim {
namespace {

// Cannot clash with a real page, since 1 is added to an anchor's page before it is indexed. A link
// whose name is not found keeps this value in its record.
constexpr uint32_t kNoPage = 0;

// Ordered rather than hashed, so that a document cannot choose names that collide. Pages count from 1.
using PagesByName = std::map<std::string_view, uint32_t>;
using PagesByPlace = std::map<std::pair<size_t, std::string_view>, uint32_t>;

// Elements and file names have separate maps, so that an element can win over a file name with the
// same key, whichever came first.
struct AnchorPages {
    PagesByName inBook;
    PagesByPlace ofElements;  // By file and name.
    PagesByPlace ofFileNames;
};

AnchorPages IndexAnchors(const BookState& book) {
    AnchorPages pages;
    for (const Anchor& anchor : book.Anchors) {
        if (anchor.name.empty()) continue;
        // An entry that exists is left alone: of two anchors "top" with stored pages 2 and 6,
        // links lead to page 3.
        pages.inBook.try_emplace(anchor.name, anchor.page + 1);
        PagesByPlace& inFile = anchor.isFileKey ? pages.ofFileNames : pages.ofElements;
        inFile.try_emplace({anchor.file, anchor.name}, anchor.page + 1);
    }
    return pages;
}

// `type_identity_t` keeps `key` out of the deduction, which lets callers pass a pair in braces.
template <typename Key>
uint32_t PageOf(const std::map<Key, uint32_t>& pages, const std::type_identity_t<Key>& key) {
    const auto found = pages.find(key);
    return found == pages.end() ? kNoPage : found->second;
}

// An href names a file by what comes before its '#': nothing for the file that holds the link, else the file's stem.
// Of files that share a stem, the first is named.
std::optional<size_t> FileNamedBy(const LinkSource& link, std::span<const std::string> stems) {
    if (!link.targetFile) return std::nullopt;
    if (link.targetFile->empty()) return link.file;
    const std::string_view stem = FileStem(*link.targetFile);
    const auto named = std::ranges::find_if(stems, [stem](std::string_view each) { return StringsEqual(each, stem); });
    if (named == stems.end()) return std::nullopt;
    return static_cast<size_t>(named - stems.begin());
}

uint32_t PageInFile(const AnchorPages& pages, size_t file, std::string_view key) {
    const uint32_t ofElement = PageOf(pages.ofElements, {file, key});
    return ofElement != kNoPage ? ofElement : PageOf(pages.ofFileNames, {file, key});
}

template <typename TargetPageOf>
void ResolveEach(BookState& book, const TargetPageOf& targetPageOf) {
    book.LinkRecords.clear();
    // An unresolved link still gets its record, so records and sources stay in the same order and
    // number.
    for (const LinkSource& link : book.LinkSources) {
        book.LinkRecords.push_back({link.page + 1, link.area, targetPageOf(link)});
    }
}

}  // namespace

void ResolveLinks(BookState& book) {
    const AnchorPages pages = IndexAnchors(book);
    ResolveEach(book, [&pages](const LinkSource& link) { return PageOf(pages.inBook, link.target); });
}

void ResolveLinksAcrossFiles(BookState& book) {
    const AnchorPages pages = IndexAnchors(book);
    ResolveEach(book, [&](const LinkSource& link) {
        const std::string_view key = StripHtmSuffix(link.target);
        const std::optional<size_t> file = FileNamedBy(link, book.FileStems);
        const uint32_t inFile = file ? PageInFile(pages, *file, key) : kNoPage;
        return inFile != kNoPage ? inFile : PageOf(pages.inBook, key);
    });
}

std::string_view StripHtmSuffix(std::string_view target) { return target.substr(0, target.find(".htm")); }

// Cuts at the first '.', so "part.1.htm" gives "part"; a name without one stays whole, as `substr`
// accepts `npos` for a length.
std::string_view FileStem(std::string_view name) { return name.substr(0, name.find('.')); }

}  // namespace html2qim
