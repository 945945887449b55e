// Random pages of numbered words among blocks, inline elements, comments and scripts: no line is wider than its page,
// no line shows two words side by side that a block's start parts in the page, and no line shows white space alone.

#include <random>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "tests/converter/front_end.h"
#include "tests/converter/line_widths.h"
#include "tests/support/random_markup.h"

namespace html2qim {
namespace {

const Words kBlockStarts = {"<div>", "<blockquote>", "<center>", "<address>", "<p>", "<hr>", "<dl><dd>"};
// An end tag can leave a block without a word, and the reader drops an empty block.
const Words kBlockEnds = {"</div>", "</blockquote>", "</center>", "</address>", "</p>", "</dl>"};
const Words kOtherPieces = {"<b>",   "</b>", "<i>", "</i>", "<span>", "</span>",    "<tt>",
                            "</tt>", "<br>", " ",   " ",    "\n",     "<!-- c -->", "<script>s = 1</script>"};

struct Page {
    std::string html = "<body>";
    std::set<int> partedWords;  // Word n is parted from word n - 1 by the start of a block.
};

Page RandomPage(std::mt19937& random) {
    Page page;
    bool blockStarted = false;
    for (int word = 0, pieces = 20 + static_cast<int>(random() % 60); pieces > 0; --pieces) {
        const auto choice = random() % 8;
        if (choice < 3) {
            if (blockStarted && word > 0) page.partedWords.insert(word);
            blockStarted = false;
            page.html += "q" + std::to_string(word++) + "z";
        } else if (choice == 3) {
            page.html += kBlockStarts[random() % kBlockStarts.size()];
            blockStarted = true;
        } else if (choice == 4) {
            page.html += kBlockEnds[random() % kBlockEnds.size()];
            blockStarted = false;
        } else {
            page.html += kOtherPieces[random() % kOtherPieces.size()];
        }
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

}  // namespace
}  // namespace html2qim
