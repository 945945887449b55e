#include "converter/document_walk.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "converter/image_entry.h"
#include "converter/notices.h"
#include "htmlreader/strings_equal.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {
namespace {

constexpr size_t kMaxPendingAnchors = 10;
constexpr size_t kMaxTextLength = UINT32_MAX;

// A paragraph starts at one of the first, and at text that follows one of the second. Every element whose name
// begins with h counts for both.
constexpr auto kParagraphStarters = std::to_array<std::string_view>(
    {"p", "br", "ol", "ul", "li", "dl", "dt", "dd", "tr", "td", "th", "option", "script"});
constexpr auto kParagraphEnders = std::to_array<std::string_view>({"p", "ol", "ul"});

constexpr auto kNoHeadings = std::to_array<std::string_view>({"hr", "header"});
constexpr auto kNumberedHeadings = std::to_array<std::string_view>({"h1", "h2", "h3", "h4", "h5", "h6"});
// The walk makes no record of any text inside these.
constexpr auto kUnrecordedElements = std::to_array<std::string_view>({"script", "applet"});
constexpr auto kAnchorAttributes = std::to_array<std::string_view>({"name", "id"});

// The texts are borrowed from the tree.
struct Walk {
    BookState& book;
    const MarkupLexer& lexer;
    const size_t base;  // Where the body's text starts in the lexer's.
    const size_t offset;
    const std::string_view pictureDirectory;
    const bool anchorMayAlsoLink;
    std::optional<std::string_view> CurrentFileKey;
    const size_t fileIndex;

    size_t recordedEnd = base;
    bool NewParagraphPending = false;
    bool blockEdgePending = false;  // For the next text that is recorded.
    size_t openUnrecorded = 0;      // The unrecorded elements around the node.
    // The edges of the blocks whose tags the tree leaves out that no text has passed yet.
    std::span<const size_t> leftOutBlockEdges = lexer.leftOutBlockEdges;
    bool InHeading = false;
    bool InLink = false;
    std::string_view LinkTarget{};
    std::optional<std::string_view> LinkFile{};
    std::vector<std::string_view> PendingAnchors{};
};

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsHeading(const DocNode& node) { return node.name.starts_with('h') && !IsOneOf(node.name, kNoHeadings); }

// Text on either side of such an element's edge must not run together on a line.
bool IsBlockElement(const DocNode& node) { return IsElementNode(node) && !HasModel(node, ModelInline); }

bool BreaksParagraph(const DocNode& node) {
    if (node.kind != NodeText) return node.name.starts_with('h') || IsOneOf(node.name, kParagraphStarters);
    return node.prev && (node.prev->name.starts_with('h') || IsOneOf(node.prev->name, kParagraphEnders));
}

void BreakParagraph(Walk& walk) {
    walk.NewParagraphPending = true;
    walk.InHeading = false;
}

// What comes before the href's '#'; none without one, since such an href is taken for an anchor's name.
std::optional<std::string_view> TargetFileOf(std::string_view href) {
    const size_t hash = href.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    return href.substr(0, hash);
}

// Returns whether the attribute is of the kind that makes a link.
bool NoteLink(Walk& walk, const AttrValue& attr) {
    if (!StringsEqual(attr.name, "href")) return false;
    walk.InLink = true;
    walk.LinkTarget = SkipPastChar(ValueOf(attr), '#');
    walk.LinkFile = TargetFileOf(ValueOf(attr));
    return true;
}

// Returns whether the attribute is of the kind that makes an anchor.
bool NoteAnchor(Walk& walk, const AttrValue& attr) {
    if (!IsOneOf(attr.name, kAnchorAttributes)) return false;
    if (attr.value && walk.PendingAnchors.size() < kMaxPendingAnchors) walk.PendingAnchors.emplace_back(*attr.value);
    return true;
}

// Only the two attributes written last count, and of those only the last can make an anchor.
void NoteLinkElement(Walk& walk, const AttrList& attrs) {
    if (attrs.empty()) return;
    const bool lastWasUsed = NoteLink(walk, attrs[0]) || NoteAnchor(walk, attrs[0]);
    if (attrs.size() > 1 && (walk.anchorMayAlsoLink || !lastWasUsed)) NoteLink(walk, attrs[1]);
}

void NoteHeadingAnchor(Walk& walk, const AttrList& attrs) {
    for (const AttrValue& attr : attrs) {
        if (attr.name.empty() || NoteAnchor(walk, attr)) return;
    }
}

// These marks are for the next text or picture only.
void ClearMarks(Walk& walk) {
    walk.InLink = false;
    walk.PendingAnchors.clear();
}

uint32_t BookOffset(const Walk& walk, size_t lexerOffset) {
    return static_cast<uint32_t>(lexerOffset - walk.base + walk.offset);
}

void AddRecord(Walk& walk, TextRecord record) {
    if (walk.book.TextRecords.size() == kMaxTextRecords) FailAtLimit(kMaxTextRecords, "runs of text and pictures");
    record.file = walk.fileIndex;
    walk.book.TextRecords.push_back(std::move(record));
}

// An anchor without text of its own, which stands at the end of the text recorded last.
void AddAnchorRecord(Walk& walk, std::string_view name, bool isFileKey = false) {
    const uint32_t end = BookOffset(walk, walk.recordedEnd);
    AddRecord(walk, {.start = end, .end = end, .hasAnchor = true, .isFileKey = isFileKey, .target = std::string(name)});
}

void RecordText(Walk& walk, const DocNode& node) {
    const std::string_view text = TextOf(walk.lexer, node);
    walk.recordedEnd = node.textStart + text.size();
    TextRecord record{.kind = walk.InHeading ? RecordKind::Heading : RecordKind::Body,
                      .start = BookOffset(walk, node.textStart),
                      .end = BookOffset(walk, walk.recordedEnd),
                      .newParagraph = std::exchange(walk.NewParagraphPending, false),
                      // An empty text has no byte to touch with, and leaves the edge to the text after it.
                      .afterBlockEdge = !text.empty() && std::exchange(walk.blockEdgePending, false)};

    std::span<const std::string_view> anchors = walk.PendingAnchors;
    if (walk.InLink && text != " ") {
        record.isLink = true;
        record.target = walk.LinkTarget;
        record.targetFile = walk.LinkFile;
    } else if (!walk.InLink && !anchors.empty()) {
        record.hasAnchor = true;
        record.target = anchors.front();
        anchors = anchors.subspan(1);
    }
    AddRecord(walk, std::move(record));

    for (const std::string_view name : anchors) AddAnchorRecord(walk, name);
    if (const auto key = std::exchange(walk.CurrentFileKey, std::nullopt)) AddAnchorRecord(walk, *key, true);
}

// The first text of a link spans the elements inside it, so their own texts have been recorded already.
bool StartsPastRecordedText(const Walk& walk, const DocNode& node) {
    return node.textStart >= walk.recordedEnd && node.textStart <= walk.lexer.textLength;
}

// The tag of a block that the tree leaves out marks an edge as an element in the tree would.
void PassLeftOutBlockEdges(Walk& walk, const DocNode& text) {
    std::span<const size_t>& edges = walk.leftOutBlockEdges;
    const auto passed = std::ranges::upper_bound(edges, text.textStart) - edges.begin();
    if (passed == 0) return;
    walk.blockEdgePending = true;
    edges = edges.subspan(static_cast<size_t>(passed));
}

void EnterText(Walk& walk, const DocNode& node) {
    PassLeftOutBlockEdges(walk, node);
    if (IsHeading(*node.parent)) walk.InHeading = true;
    if (walk.openUnrecorded == 0 && StartsPastRecordedText(walk, node)) RecordText(walk, node);
    ClearMarks(walk);
}

void EnterPicture(Walk& walk, const DocNode& node) {
    ClearMarks(walk);
    const uint32_t place = BookOffset(walk, walk.recordedEnd);
    AddRecord(walk, {.kind = RecordKind::Picture, .start = place, .end = place});
    if (walk.book.imageCount++ < kMaxPictures) {
        walk.book.ImageEntries.push_back(MakeImageEntry(node.attrs, walk.pictureDirectory));
    }
}

void Enter(Walk& walk, const DocNode& node) {
    if (IsBlockElement(node)) walk.blockEdgePending = true;
    if (BreaksParagraph(node)) BreakParagraph(walk);
    if (IsHeading(node)) walk.InHeading = true;

    if (node.kind == NodeText) EnterText(walk, node);
    else if (StringsEqual(node.name, "a")) NoteLinkElement(walk, node.attrs);
    else if (StringsEqual(node.name, "img")) EnterPicture(walk, node);
    else if (IsOneOf(node.name, kNumberedHeadings)) NoteHeadingAnchor(walk, node.attrs);
    else if (IsOneOf(node.name, kUnrecordedElements)) ++walk.openUnrecorded;
}

void Leave(Walk& walk, const DocNode& node) {
    if (IsBlockElement(node)) walk.blockEdgePending = true;
    if (IsHeading(node)) BreakParagraph(walk);
    else if (IsOneOf(node.name, kUnrecordedElements)) --walk.openUnrecorded;
}

// The next node in document order; every element that ends before it is left.
const DocNode* Advance(Walk& walk, const DocNode& node, const DocNode& body) {
    if (node.firstChild) return node.firstChild;
    for (const DocNode* ended = &node; ended != &body; ended = ended->parent) {
        Leave(walk, *ended);
        if (ended->next) return ended->next;
    }
    return nullptr;
}

void WalkBody(BookState& book, const ParsedFile& file, const LinkedPlace& place, bool anchorMayAlsoLink) {
    if (file.BodyText().size() > kMaxTextLength - place.offset) FailAtLimit(kMaxTextLength, "bytes of text");
    const size_t base = file.Lexer().textLength - file.BodyText().size();
    Walk walk{book,          file.Lexer(),   base, place.offset, place.pictureDirectory, anchorMayAlsoLink,
              place.fileKey, place.fileIndex};
    const DocNode& body = file.Body();
    for (const DocNode* node = &body; node; node = Advance(walk, *node, body)) Enter(walk, *node);
}

}  // namespace

void WalkDocument(BookState& book, const ParsedFile& file, std::string_view pictureDirectory) {
    WalkBody(book, file, {.pictureDirectory = pictureDirectory}, /*anchorMayAlsoLink=*/true);
}

void WalkLinkedDocument(BookState& book, const ParsedFile& file, const LinkedPlace& place) {
    WalkBody(book, file, place, /*anchorMayAlsoLink=*/false);
}

std::string_view SkipPastChar(std::string_view text, char c) {
    const size_t at = text.find(c);
    return at == std::string_view::npos ? text : text.substr(at + 1);
}

}  // namespace html2qim
