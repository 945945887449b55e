// Random pages of numbered words among blocks, inline elements, comments and scripts: no line is wider than its page,
// no line shows two words side by side that a block's start parts in the page, and no line shows white space alone.

#include <algorithm>
#include <random>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "tests/converter/front_end.h"
#include "tests/converter/line_widths.h"
#include "tests/support/random_markup.h"

namespace html2qim {
namespace {

// The reader leaves a pre's tags out of the tree, as it does formatting, and a heading's start tag inside a heading,
// which is therefore ended first.
const Words kBlockStarts = {"<div>",    "<blockquote>", "<center>", "<address>", "<p>",   "<hr>",
                            "<dl><dd>", "<pre>",        "<li>",     "</h2><h2>", "<div/>"};
// An end tag can leave a block without a word, and the reader drops an empty block.
const Words kBlockEnds = {"</div>", "</blockquote>", "</center>", "</address>", "</p>", "</dl>", "</pre>", "</h2>"};
const Words kOtherPieces = {"<b>",   "</b>", "<i>", "</i>", "<span>", "</span>",    "<tt>",
                            "</tt>", "<br>", " ",   " ",    "\n",     "<!-- c -->", "<script>s = 1</script>"};

const std::string kSelfClosedBlock = "<div/>";
// Of the blocks whose content may hold blocks.
const Words kBlocksOfBlocks = {"<div>", "<blockquote>", "<center>", "<address>", "<dl><dd>", "<li>"};

// The reader keeps a self-closed block in the content of a block or of the body, but leaves it out of a paragraph,
// a heading or an inline element. So it counts as parting two words only where it surely stands in a block: right
// after a word of a block's own, with no tt open that the block would open again around that word.
class SelfClosedBlockPlace {
public:
    bool KeepsOne() const { return afterWordOfBlock_ && openTts_ == 0; }

    void Note(const std::string& piece, bool isWord) {
        if (piece == "<tt>") ++openTts_;
        if (piece == "</tt>" && openTts_ > 0) --openTts_;
        if (!isWord) inBlock_ = std::ranges::find(kBlocksOfBlocks, piece) != kBlocksOfBlocks.end();
        afterWordOfBlock_ = isWord && inBlock_;
    }

private:
    bool inBlock_ = true;  // Only words have followed the start of the body or of a block of blocks.
    bool afterWordOfBlock_ = false;
    int openTts_ = 0;  // Never fewer than are open.
};

struct Page {
    std::string html = "<body>";
    std::set<int> partedWords;  // Word n is parted from word n - 1 by the start of a block.
};

Page RandomPage(std::mt19937& random) {
    Page page;
    bool blockStarted = false;
    SelfClosedBlockPlace place;
    for (int word = 0, pieces = 20 + static_cast<int>(random() % 60); pieces > 0; --pieces) {
        const auto choice = random() % 8;
        std::string piece;
        if (choice < 3) {
            if (blockStarted && word > 0) page.partedWords.insert(word);
            blockStarted = false;
            piece = "q" + std::to_string(word++) + "z";
        } else if (choice == 3) {
            piece = kBlockStarts[random() % kBlockStarts.size()];
            blockStarted = blockStarted || piece != kSelfClosedBlock || place.KeepsOne();
        } else if (choice == 4) {
            piece = kBlockEnds[random() % kBlockEnds.size()];
            blockStarted = false;
        } else {
            piece = kOtherPieces[random() % kOtherPieces.size()];
        }
        place.Note(piece, choice < 3);
        page.html += piece;
    }
    return page;
}

// The first word shown right after the one before it, with nothing between them, that the page parts from it.
std::string PartedWordsThatTouch(const StoredBook& book, const Page& page) {
    static const std::regex touching("z(q([0-9]+)z)");
    for (const StoredLayout& layout : book.layouts) {
        for (const std::vector<StoredLine>& lines : layout.pages) {
            for (const StoredLine& line : lines) {
                const std::string text = book.text.substr(line.start, line.end - line.start);
                for (std::sregex_iterator at(text.begin(), text.end(), touching), end; at != end; ++at) {
                    if (page.partedWords.contains(std::stoi((*at)[2]))) return (*at)[1].str() + " in " + text;
                }
            }
        }
    }
    return "";
}

class BlockEdges : public testing::Test, public FrontEnd {};

TEST_F(BlockEdges, NeitherTouchOnALineNorDrawItPastThePage) {
    std::mt19937 random(RandomSeed());
    fontMode = FONT_BOTH;
    for (const uint16_t device : {DEVICE_89, DEVICE_92}) {
        deviceCode = device;
        for (int i = 0; i < RandomDocuments() / 2; ++i) {
            const Page page = RandomPage(random);
            const StoredBook book = BookOfHtml(page.html);
            ASSERT_EQ(LineWiderThanItsPage(book, device), "") << page.html;
            ASSERT_EQ(PartedWordsThatTouch(book, page), "") << page.html;
            ASSERT_EQ(LineOfWhiteSpaceAlone(book), "") << page.html << "\nshows " << ShownLines(book);
        }
    }
}

// Whether an element parts the text on either side goes by its model, not by its name; an empty one parts it as one
// with content does, and each file of a book begins a block.
TEST_F(BlockEdges, PartOnlyTheTextOfTwoBlocks) {
    for (const auto& [html, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {"<p>one<noscript>two</noscript>three</p>", "onetwothree"},
             {"x<div/>y", "x|y"},
             {"x<hr/>y", "x|y"},
         }) {
        EXPECT_EQ(ShownLines(BookOfHtml(html)), shown) << html;
    }
    scratch.Write("a.htm", "foo");
    scratch.Write("b.htm", "bar");
    scratch.Write("book.opf", Manifest({"a.htm", "b.htm"}));
    scratch.Write("frames.htm", "<frameset><frame src=a.htm><frame src=b.htm></frameset>");
    for (const std::string_view book : {"book.opf", "frames.htm"}) {
        EXPECT_EQ(ShownLines(BookOf(book)), "foo|bar") << book;
    }
}

}  // namespace
}  // namespace html2qim
