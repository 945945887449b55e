// From text records to a book file. Unless a test says otherwise, the font is the large one on a page of 220 by 100:
// 36 letters make a line and 12 lines a page.

#include <algorithm>
#include <random>
#include <span>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "converter/book_assembly.h"
#include "converter/notices.h"
#include "converter/page_layout.h"
#include "html2qim.h"
#include "tests/converter/front_end.h"
#include "tests/converter/line_widths.h"
#include "tests/support/book_reader.h"
#include "tests/support/captured_output.h"
#include "tests/support/repeated.h"
#include "tests/support/scratch.h"

namespace html2qim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// One run of text or one picture, from which `StateOf` makes a record. Text that is not `covered`
// still takes up bytes in the buffer but gets no record, and `pictureHeight` counts for pictures
// alone.
struct Piece {
    TextRecord record;
    std::string text;
    bool covered = true;
    uint32_t pictureHeight = 0;
};

using Pieces = std::vector<Piece>;

Piece Text(std::string text) { return {{}, std::move(text)}; }
Piece Paragraph(std::string text) { return {{.newParagraph = true}, std::move(text)}; }
Piece Heading(std::string text, bool newParagraph = true) {
    return {{.kind = RecordKind::Heading, .newParagraph = newParagraph}, std::move(text)};
}
// A link and an anchor share the field `target`: here it is the name to look for, in `Anchored`
// the name that the run itself bears. The flags `isLink` and `hasAnchor` tell them apart.
Piece Link(std::string text, std::string target) {
    return {{.isLink = true, .target = std::move(target)}, std::move(text)};
}
Piece Anchored(std::string text, std::string name) {
    return {{.hasAnchor = true, .target = std::move(name)}, std::move(text)};
}
Piece Uncovered(std::string text) { return {{}, std::move(text), false}; }

// A run that a block's edge parts from the one before it.
Piece AfterEdge(Piece piece) {
    // An edge is weaker than a new paragraph: "a" and "b" with an edge between them take two
    // lines, but "a " and "b" stay on one, since white space already parts them.
    piece.record.afterBlockEdge = true;
    return piece;
}

// Eight pixels wide; one of no height is a picture that was left out.
Piece Picture(uint32_t height) { return {{.kind = RecordKind::Picture}, "", true, height}; }

std::string Letters(size_t count, char letter = 'a') { return Repeated({&letter, 1}, count); }

// A paragraph of that many full lines.
Piece Lines(size_t count) { return Paragraph(Letters(36 * count, 'x')); }

// The count, the entries and the bitmaps grow together, even for a picture of no height, so that
// an index means the same picture in each. At eight pixels a row is one byte, hence `height` bytes
// of data.
void AddPicture(BookState& book, uint32_t height) {
    ++book.imageCount;
    book.ImageEntries.emplace_back();
    book.ImageBitmaps.emplace_back();
    if (height > 0) book.ImageBitmaps.back() = ImageBitmap{{height, height, 8}, std::vector<uint8_t>(height, 0x0F)};
}

// Puts the texts end to end and gives each record its half-open byte range. "a", an uncovered " "
// and "b" make the buffer "a b" with records for 0 to 1 and 2 to 3, so the gap at byte 1 belongs
// to no record. A picture has no text, so its range is empty.
BookState StateOf(Pieces pieces) {
    BookState book;
    for (Piece& piece : pieces) {
        piece.record.start = static_cast<uint32_t>(book.TextBuffer.size());
        book.TextBuffer += piece.text;
        piece.record.end = static_cast<uint32_t>(book.TextBuffer.size());
        if (piece.record.kind == RecordKind::Picture) AddPicture(book, piece.pictureHeight);
        if (piece.covered) book.TextRecords.push_back(piece.record);
    }
    return book;
}

class Layout : public testing::Test {
protected:
    // Takes the path from records to a finished file without any HTML, which is why the request
    // names no input. The file has to be opened before the book is assembled and committed before
    // it is read back. Every call writes to the same path, so the book is read into memory before
    // the next one replaces it.
    StoredBook Write(Pieces pieces, uint16_t fontMode = FONT_LARGE, uint16_t deviceCode = DEVICE_92) {
        const Request request{"", path, deviceCode, fontMode};
        Conversion conversion{request, FindDevice(deviceCode), StateOf(std::move(pieces))};
        OpenOutputFile(conversion);
        EXPECT_EQ(AssembleBook(conversion, BookSource::OneFile), DriverResult::Written);
        CommitOutputFile(conversion);
        return ReadBook(ReadFile(path));
    }

    // Looks at the first layout only, which is the sole one in the large font that `Write` uses by
    // default.
    std::vector<StoredLink> LinksOf(Pieces pieces) { return Write(std::move(pieces)).layouts[0].links; }

    const Scratch scratch;
    const std::string path = scratch.PathOf("book.qim");
    // Captures standard error for as long as the test runs, so that warnings from several steps
    // can be read together.
    const CapturedOutput errors{stderr};
};

// Collects one member of each line of a page, chosen by a pointer to member. Pages count from 0
// here, while the pages named in links count from 1.
std::vector<uint32_t> FieldOfLines(const StoredBook& book, uint32_t StoredLine::*field, size_t page = 0) {
    std::vector<uint32_t> values;
    for (const StoredLine& line : book.layouts[0].pages.at(page)) values.push_back(line.*field);
    return values;
}

TEST_F(Layout, BreaksAndJoinsLines) {
    // In the expected text '|' parts lines, '/' parts pages, '#' opens a heading line and "[8x96]"
    // is a picture. White space at a break is not shown: 30 letters, " bb", a line feed and six
    // more letters come to 40, so the line ends after "bb" and the six letters start the next. A
    // word longer than a line is cut at the 36th letter, or at the 27th in a heading.
    const std::vector<std::pair<Pieces, std::string>> cases = {
        {{Text(Letters(37))}, Letters(36) + "|a"},
        {{Text(Letters(30) + " bb\ncccccc")}, Letters(30) + " bb|cccccc"},
        {{Text(Letters(30) + "\tbbbbbbb")}, Letters(30) + "|bbbbbbb"},
        {{Text(Letters(30) + "\v\fbbbbbbb")}, Letters(30) + "\v|bbbbbbb"},
        {{Text(' ' + Letters(37))}, ' ' + Letters(35) + "|aa"},
        {{Text(Letters(36) + ' ' + Letters(40, 'b'))}, Letters(36) + '|' + Letters(36, 'b') + "|bbbb"},
        {{Text("a"), Paragraph('\t' + Letters(40, 'b'))}, "a|" + Letters(35, 'b') + "|bbbbb"},
        {{Text(Letters(35)), Text("\n\n\n"), Text("b")}, Letters(35) + "|b"},
        {{Text('a' + Letters(80, ' ') + 'b')}, 'a' + Letters(34, ' ') + '|' + Letters(9, ' ') + 'b'},
        {{Paragraph("a"), Paragraph("   b"), Paragraph("  "), Text("c")}, "a|b|c"},
        {{Text("a"), Paragraph("\t\n"), Text(" b")}, "a|b"},
        {{Text("a"), Text(""), Text("b"), Paragraph(""), Text("c")}, "ab|c"},
        {{Text("a"), Uncovered(" "), Text("b")}, "a|b"},
        {{Text("a"), Uncovered(Letters(40, ' ')), Text("b")}, "a|b"},
        {{Text("a"), AfterEdge(Text("b"))}, "a|b"},
        {{Text("a "), AfterEdge(Text("b")), AfterEdge(Text("\tc")), Text("d")}, "a b\tcd"},
        {{Text("a"), Anchored("", "n"), AfterEdge(Text("b"))}, "a|b"},
        {{Heading("ab"), AfterEdge(Heading("cd", false))}, "#ab|#cd"},
        {{Text("foo"), Uncovered(" secret --"), Text(""), Text("bar")}, "foo|bar"},
        {{Paragraph("aaaa " + Letters(18, 'b')), Text("cccc"), Text(Letters(17, 'd'))},
         "aaaa|" + Letters(18, 'b') + "cccc" + Letters(14, 'd') + "|ddd"},
        {{Heading(Letters(28))}, '#' + Letters(27) + "|#a"},
        {{Text("ab"), Heading("cd", false)}, "ab|#cd"},
        {{Heading("ab"), Text("cd")}, "#ab|cd"},
        {{Heading(Letters(25)), Heading("bbb", false)}, '#' + Letters(25) + "bb|#b"},
        {{Text("a"), Picture(0), Text("b")}, "a|b"},
        {{Picture(96), Text("0123456789")}, "[8x96]/0123456789"},
        {{Picture(93), Text(Letters(35) + Letters(70, 'b'))},
         "[8x93]/" + Letters(35) + "b|" + Letters(36, 'b') + '|' + Letters(33, 'b')},
        {{Picture(10), Picture(20)}, "[8x10]|[8x20]"},
    };
    for (const auto& [pieces, shown] : cases) EXPECT_EQ(ShownLines(Write(pieces)), shown);
}

// The zeros are 4 pixels wide each, so 55 of them would take exactly 220, yet the last one moves
// to a second line: 54 make 216. The heading begins 4 pixels below the text before it, at 6 + 4 =
// 10, and the text after it 4 pixels below its end, at 10 + 8 + 4 = 22.
TEST_F(Layout, MeasuresSmallTextProportionally) {
    const StoredBook book = Write({Text("mim \xAE"), Heading("mim"), Paragraph(Letters(55, '0'))}, FONT_SMALL);
    EXPECT_THAT(FieldOfLines(book, &StoredLine::width), ElementsAre(24, 18, 216, 4));
    EXPECT_THAT(FieldOfLines(book, &StoredLine::y), ElementsAre(0, 10, 22, 28));
    EXPECT_THAT(FieldOfLines(book, &StoredLine::height), ElementsAre(6, 8, 6, 6));
}

// A run that may not go on from a line of the other kind starts one of its own, placed as its kind is.
TEST_F(Layout, PlacesHeadingsAndBodyTextOnLinesOfTheirOwn) {
    const Pieces pieces = {Paragraph("a"), Heading("b", false), Text("c"), Heading("d", false)};
    // Small body lines are 6 high and large ones 8, and 4 pixels are left above each heading. The
    // second line therefore starts at 10 or 12, and the last at 22 + 6 + 4 = 32 or 28 + 8 + 4 =
    // 40.
    for (const auto& [fontMode, ys] :
         {std::pair(FONT_SMALL, std::vector<uint32_t>{0, 10, 22, 32}), {FONT_LARGE, {0, 12, 28, 40}}}) {
        const StoredBook book = Write(pieces, fontMode);
        EXPECT_EQ(ShownLines(book), "a|#b|c|#d") << fontMode;
        EXPECT_EQ(FieldOfLines(book, &StoredLine::y), ys) << fontMode;
    }
}

TEST_F(Layout, FillsThePagesOfEachDeviceInEachFont) {
    // With both fonts the small layout comes first. On a page 100 high, 16 small lines of 6 and 12
    // large ones of 8 both reach down to 96.
    for (const auto& [device, small, large] : {std::tuple(89, 12U, 9U), {92, 16U, 12U}, {200, 16U, 12U}}) {
        const StoredBook book = Write({Lines(40)}, FONT_BOTH, static_cast<uint16_t>(device));
        EXPECT_EQ(book.layouts.at(0).pages[0].size(), small) << device;
        EXPECT_EQ(book.layouts.at(1).pages[0].size(), large) << device;
    }
    // A font mode of 7 is none of the named ones and gives the large font's 12 lines.
    EXPECT_EQ(Write({Lines(40)}, 7).layouts[0].pages[0].size(), 12U);
    // Ten lines end at 80, so a heading fits at 84 but the text below it does not. Eleven end at
    // 88, and a heading at 92 moves to the next page.
    EXPECT_THAT(ShownLines(Write({Lines(10), Heading("h"), Paragraph("b")})), testing::EndsWith("x|#h/b"));
    EXPECT_THAT(ShownLines(Write({Lines(11), Heading("h"), Paragraph("b")})), testing::EndsWith("x/#h|b"));
}

TEST_F(Layout, LeavesABlankLineBelowAPicture) {
    const StoredBook book = Write({Text("a"), Paragraph("b"), Picture(40), Picture(10), Text("c")}, FONT_SMALL);
    EXPECT_EQ(ShownLines(book), "a|b|[8x40]||[8x10]||c");
    // The first picture covers 12 to 52, an empty line of 6 follows, and the second picture starts
    // at 58.
    EXPECT_THAT(FieldOfLines(book, &StoredLine::y), ElementsAre(0, 6, 12, 52, 58, 68, 74));
    // Text lines and empty ones hold offsets into the text, but a picture's line holds offsets
    // into the picture data. The second picture starts at 46 because the first takes 40 bytes of
    // rows and 6 more.
    EXPECT_THAT(FieldOfLines(book, &StoredLine::start), ElementsAre(0, 1, 0, 2, 46, 2, 2));
    EXPECT_EQ(book.pictures.at(1).rows, Letters(10, '\xF0'));

    const StoredBook inARow = Write({Text("a"), Picture(96), Picture(10)});
    // The tall picture fills the second page and leaves no room for its empty line, so the third
    // page starts with the small one. That ends at (96 + 6) + (10 + 6) = 118, and the empty line
    // after it ends at 0.
    EXPECT_THAT(FieldOfLines(inARow, &StoredLine::end, 2), ElementsAre(118, 0));
}

TEST_F(Layout, GivesAnEmptyBookAPlaceholder) {
    for (const Pieces& pieces : {Pieces{}, {Uncovered("comment")}, {Text("")}, {Picture(0)}}) {
        const StoredBook book = Write(pieces, FONT_BOTH);
        EXPECT_EQ(book.text, " \n");
        // Each of the two layouts shows a single space, which together make the two expected.
        EXPECT_EQ(ShownLines(book, 0) + ShownLines(book, 1), "  ");
    }
}

TEST_F(Layout, GivesALinkOneRectangleOnEachOfItsPages) {
    // The numbers are page, left, top, right, bottom and target page. The link starts behind "go "
    // at 3 * 6 = 18 and goes on over the last two lines of page 1. The rectangle keeps that left
    // edge and takes the right one from the wider second line, whose 35 letters reach 210. The
    // last four words, with their spaces, cover 24 * 6 = 144 on page 2.
    EXPECT_THAT(LinksOf({Lines(10), Paragraph("go "), Link(Repeated("abcde ", 15), "end"), Anchored("", "end")}),
                ElementsAre(StoredLink{1, 18, 80, 210, 96, 1}, StoredLink{2, 0, 0, 144, 8, 1}));
}

TEST_F(Layout, KeepsLinksRightWhenALineBreaksInAnEarlierRun) {
    // These 30 letters join the word before them without a space, so the whole word must move to
    // the next line, and with it the part of a link that was already placed.
    const Piece overflow = Text(Letters(30, 'z'));
    // "abb cccc" and the 30 letters come to 38, so "cccc" moves down. The link then covers "bb"
    // from 6 to 18 and "cccc" from 0 to 24, which makes one rectangle from 6 to 24 over both
    // lines.
    EXPECT_THAT(LinksOf({Text("a"), Link("bb cccc", "t"), overflow}), ElementsAre(StoredLink{1, 6, 0, 24, 16, 0}));
    // The break falls on the link's own trailing space, which drops out of the rectangle: it ends
    // at 7 * 6 = 42, not at 48.
    EXPECT_THAT(LinksOf({Text("a"), Link("bbbbbb ", "t"), overflow}), ElementsAre(StoredLink{1, 6, 0, 42, 8, 0}));
    // Links without text get no rectangle. The "d" moves down with the "c" before it and so lies
    // from 6 to 12 on the second line.
    EXPECT_THAT(LinksOf({Link("a", "t"), Text("bbbb c"), Link("", "t"), Link("d", "t"), Link("", "t"), overflow}),
                ElementsAre(StoredLink{1, 0, 0, 6, 8, 0}, StoredLink{1, 6, 8, 12, 16, 0}));
}

TEST_F(Layout, ResolvesALinkToTheFirstAnchorOfItsName) {
    const std::vector<StoredLink> links =
        LinksOf({Link("a", ""), Link("b", "twice"), Link("c", "Twice"), Link("d", "twice.htm"), Anchored("", ""),
                 Lines(12), Anchored("", "twice"), Lines(12), Anchored("e", "twice")});
    std::vector<uint32_t> targets;
    std::ranges::transform(links, std::back_inserter(targets), &StoredLink::targetPage);
    // A target of 0 means that no anchor was found. Names must match in case and in full, and an
    // empty name matches nothing, not even the empty anchor.
    EXPECT_THAT(targets, ElementsAre(0, 1, 0, 0));
}

// Of what a piece is, a heading's.
Piece AsHeading(Piece piece) {
    piece.record.kind = RecordKind::Heading;
    return piece;
}

Piece AsParagraph(Piece piece) {
    piece.record.newParagraph = true;
    return piece;
}

// The links stand on page 1, in front of paragraphs of that many full lines; the anchor's run follows them. A line
// holds 27 letters of a heading, and the page has room for a heading below 9 full lines but not below 10 or 11.
TEST_F(Layout, LeadsALinkToThePageWhereItsAnchorBegins) {
    // The link's own line counts too: with `Lines(10)` it takes 11 of the 12 lines, so an anchor
    // of two lines begins on page 1 and ends on page 2. With `Lines(11)` the page is full and the
    // anchor begins on page 2.
    const auto anchor = [](size_t lines, std::string name = "t") {
        return AsParagraph(Anchored(Letters(36 * lines, 'a'), std::move(name)));
    };
    const Piece link = Link("go", "t");
    // The two words and the space fill the 27 letters of a heading line exactly. One more letter
    // pushes the whole second word down, while the anchor still begins with the first word.
    const Piece heading = AsHeading(AsParagraph(Anchored(Letters(13) + ' ' + Letters(13, 'b'), "t")));
    const Piece lineEnd = AsParagraph(Anchored("\n", "t"));
    for (const auto& [pieces, target] : {
             std::pair(Pieces{link, Lines(9), anchor(2)}, 1U),
             {{link, Lines(10), anchor(2)}, 1},
             {{link, Lines(10), anchor(3)}, 1},
             {{link, Lines(10), anchor(26)}, 1},
             {{link, Lines(11), anchor(13)}, 2},
             {{link, Lines(10), anchor(2, "s"), Lines(10), anchor(2)}, 2},
             {{link, Lines(10), anchor(3), Lines(30), anchor(1)}, 1},
             // A run that joins the heading's line and does not fit takes its last word to the next page.
             {{link, Lines(9), heading, AsHeading(Link("x", "t"))}, 1},
             {{link, Lines(9), heading, AsHeading(Text("x"))}, 1},
             // An anchor without text of its own leads to where the run before it begins.
             {{link, Lines(10), Paragraph(Letters(72)), Anchored("", "t")}, 1},
             {{link, Lines(10), AsParagraph(Link(Letters(72), "t")), Anchored("", "s"), Anchored("", "t")}, 1},
             {{link, Lines(10), AsParagraph(anchor(2, "s")), Anchored("", "t")}, 1},
             {{link, Lines(11), Picture(30), Anchored("", "t")}, 2},
             {{link, Lines(8), Picture(20), Anchored("", "t"), Lines(3)}, 1},
             {{link, Lines(10), Paragraph(Letters(72)), Uncovered("-"), Anchored("", "t")}, 2},
             // One at white space alone leads to the next text or picture, whichever comes first.
             {{link, Lines(11), lineEnd, Heading("h")}, 2},
             {{link, Lines(11), lineEnd, Paragraph(" "), Anchored("", "s"), Text("\t"), Heading("h")}, 2},
             {{link, Lines(11), Paragraph("\n"), Anchored("", "t"), Heading("h")}, 2},
             {{link, Lines(10), Paragraph("abc"), Anchored(" ", "t"), Text(" "), Heading("h")}, 2},
             {{link, Lines(11), lineEnd, Picture(30), Heading("h")}, 2},
             {{link, Lines(8), lineEnd, Picture(20), Heading("h")}, 1},
             {{link, Lines(10), lineEnd, Picture(0), Heading("h")}, 2},
             {{link, Lines(9), lineEnd, Heading("h"), Lines(20)}, 1},
             {{link, Lines(11), lineEnd}, 1},
         }) {
        const StoredBook book = Write(pieces);
        // Some cases hold a second link next to the anchor, and it has to lead to the same page as
        // the first.
        for (const StoredLink& each : book.layouts[0].links) EXPECT_EQ(each.targetPage, target) << ShownLines(book);
    }
}

TEST_F(Layout, LeavesOutSurplusLinksAndAnchorsWithOneWarning) {
    // The loop below makes one anchor more than `kMaxAnchors`. The first link must still find its
    // anchor, and the second asks for the one left out and so stays at target 0.
    Pieces pieces = {Link("y", "9999"), Link("n", "10000")};
    for (size_t i = 0; i <= kMaxAnchors; ++i) {
        pieces.push_back(Anchored("", std::to_string(i)));
        pieces.push_back(Link("l", "0"));
    }
    const StoredBook book = Write(pieces, FONT_BOTH);
    for (const StoredLayout& layout : book.layouts) {
        ASSERT_EQ(layout.links.size(), kMaxLinks);
        EXPECT_EQ(layout.links[0].targetPage, layout.pages.size());
        EXPECT_EQ(layout.links[1].targetPage, 0U);
        // Only the links and anchors are cut off: the last line still reaches the end of the text.
        EXPECT_EQ(layout.pages.back().back().end, book.text.size());
    }
    const std::string warnings = errors.Text();
    EXPECT_THAT(warnings, testing::StartsWith("html2qim: warning: a book holds 10000 links"));
    // The word occurs just once, although two layouts run out of links.
    EXPECT_EQ(warnings.find("links"), warnings.rfind("links"));
    // The number counts the content, which the file's header and checksum surround.
    EXPECT_THAT(warnings, testing::ContainsRegex("warning: the content of \"" + path +
                                                 "\" is [0-9]+ bytes, more than the 65535"));
}

TEST_F(Layout, FailsWhenTheLinesOrPagesRunOut) {
    // On a page this narrow each letter takes a line.
    const auto layOut = [](size_t letters, uint32_t pageHeight) {
        // Calls the layout directly, with no output file, so that the page can have any size. A
        // letter is 6 pixels wide and 8 high: a width of 7 holds one, and a height of 10 holds one
        // line.
        BookState book = StateOf({Text(Letters(letters))});
        PictureWorkspace pictures{FindDevice(DEVICE_92)};
        LayoutBook(book, kLargeFont, {7, pageHeight}, pictures);
    };
    // With 12 lines to a page the line limit is reached long before the page limit. The height of
    // 10 below makes as many pages as lines, so there the page limit comes first.
    EXPECT_NO_THROW(layOut(kMaxLines, 100));
    EXPECT_THAT([&] { layOut(kMaxLines + 1, 100); }, ThrowsMessage<ConversionFailure>(HasSubstr("160000 lines")));
    EXPECT_NO_THROW(layOut(kMaxPages, 10));
    EXPECT_THAT([&] { layOut(kMaxPages + 1, 10); }, ThrowsMessage<ConversionFailure>(HasSubstr("20000 pages")));
}

// Makes up to four words, each of one repeated letter and mostly under eight letters long. One in
// eight may have up to 69, more than any line of the large font holds on the default page. Up to
// two equal white space characters follow, or none, so that words can also run together across
// pieces.
Piece RandomPiece(std::mt19937& random) {
    std::string text;
    for (auto words = random() % 5; words > 0; --words) {
        const auto letter = static_cast<char>('a' + random() % 26);
        text +=
            Letters(random() % (random() % 8 == 0 ? 70 : 8), letter) + Letters(random() % 3, "  \n\t"[random() % 4]);
    }
    // Uncovered pieces hold only '?' or a space, which no other piece uses as a letter, so that
    // hidden text would stand out if it were shown.
    const Pieces choices = {Text(text),           Text(text),      Paragraph(text), Heading(text),
                            Heading(text, false), Link(text, "t"), Link("", "t"),   Anchored(text, "t"),
                            Uncovered("?"),       Uncovered(" "),  Picture(0),      Picture(30)};
    Piece piece = choices[random() % choices.size()];
    // As the walk gives it: to text only.
    const bool isText = piece.covered && piece.record.kind != RecordKind::Picture && !piece.text.empty();
    piece.record.afterBlockEdge = isText && random() % 3 == 0;
    return piece;
}

// Where each run begins that follows a block's edge.
std::vector<uint32_t> EdgesOf(const Pieces& pieces) {
    // Counts the bytes of uncovered pieces as well, since `StateOf` puts them into the buffer too;
    // otherwise the offsets would not match the text of the book.
    std::vector<uint32_t> edges;
    uint32_t at = 0;
    for (const Piece& piece : pieces) {
        if (piece.record.afterBlockEdge) edges.push_back(at);
        at += static_cast<uint32_t>(piece.text.size());
    }
    return edges;
}

bool IsSpace(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// The first text line on which the last byte of one block and the first of the next stand side by side, or "".
std::string LineWhereBlocksTouch(const StoredBook& book, const StoredLayout& layout, std::span<const uint32_t> edges) {
    for (const std::vector<StoredLine>& page : layout.pages) {
        for (const StoredLine& line : page) {
            // A picture's line must be skipped, since its offsets do not point into the text.
            if (line.kind == StoredLine::Kind::Picture) continue;
            const bool touches = std::ranges::any_of(edges, [&](uint32_t edge) {
                // An edge at the very start of a line is where a block should begin, so only one
                // strictly inside counts. This also keeps `edge - 1` within the line.
                return line.start < edge && edge < line.end && !IsSpace(book.text[edge - 1]) &&
                       !IsSpace(book.text[edge]);
            });
            if (touches) return book.text.substr(line.start, line.end - line.start);
        }
    }
    return "";
}

// Of each byte of the text: 'h' when a heading run holds it, 'b' when a body run does, else ' '.
std::string KindsOfBytes(const Pieces& pieces) {
    // Holds one character for each byte of the buffer, so an offset from a line can index it
    // directly. Pictures have no text and add nothing.
    std::string kinds;
    for (const Piece& piece : pieces) {
        const char kind = !piece.covered ? ' ' : piece.record.kind == RecordKind::Heading ? 'h' : 'b';
        kinds.append(piece.text.size(), kind);
    }
    return kinds;
}

// The first text line that shows a letter of a run of the other kind, or "" when every line keeps to its own.
std::string LineOfMixedKinds(const StoredBook& book, const StoredLayout& layout, std::string_view kinds) {
    for (const std::vector<StoredLine>& page : layout.pages) {
        for (const StoredLine& line : page) {
            if (line.kind == StoredLine::Kind::Picture) continue;
            const char kind = line.kind == StoredLine::Kind::Heading ? 'h' : 'b';
            for (uint32_t at = line.start; at < line.end; ++at) {
                // White space is passed over, as only letters have to keep to the style of their
                // run. A letter from an uncovered piece would be marked ' ' and match neither
                // kind.
                const bool letter = book.text[at] >= 'a' && book.text[at] <= 'z';
                if (letter && kinds[at] != kind) return book.text.substr(line.start, line.end - line.start);
            }
        }
    }
    return "";
}

// Keeps small letters and the '?' of uncovered pieces. White space may vanish at line breaks and
// cannot be compared, but a '?' that is shown makes the result differ from what is expected.
std::string Ink(std::string text) {
    std::erase_if(text, [](char byte) { return byte != '?' && (byte < 'a' || byte > 'z'); });
    return text;
}

// Nor is a line wider than its page or of white space alone, or do two blocks touch on one.
TEST_F(Layout, ShowsEveryLetterOfRandomRecordsOnceInOrderAndInTheStyleOfItsRun) {
    // The fixed seed gives the same records on each run of the same build.
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        Pieces pieces;
        std::string expected;
        for (int i = 0; i < 200; ++i) {
            const Piece& piece = pieces.emplace_back(RandomPiece(random));
            if (piece.covered) expected += Ink(piece.text);
        }
        // Both are worked out once for each round, as they depend on the pieces and not on the
        // device or font. `Write` takes a copy, so the nine books of a round come from the same
        // pieces.
        const std::string kinds = KindsOfBytes(pieces);
        const std::vector<uint32_t> edges = EdgesOf(pieces);
        for (const uint16_t device : {DEVICE_89, DEVICE_92, DEVICE_200}) {
            for (const uint16_t fontMode : {FONT_SMALL, FONT_LARGE, FONT_BOTH}) {
                const StoredBook book = Write(pieces, fontMode, device);
                ASSERT_EQ(LineWiderThanItsPage(book, device), "");
                ASSERT_EQ(LineOfWhiteSpaceAlone(book), "") << ShownLines(book);
                for (const StoredLayout& layout : book.layouts) {
                    // One comparison covers loss, repetition and order: the letters shown must
                    // equal those of the covered pieces, put end to end.
                    ASSERT_EQ(Ink(ShownText(book, layout)), expected);
                    ASSERT_EQ(LineOfMixedKinds(book, layout, kinds), "");
                    ASSERT_EQ(LineWhereBlocksTouch(book, layout, edges), "");
                }
            }
        }
    }
}

}  // namespace
}  // namespace html2qim
