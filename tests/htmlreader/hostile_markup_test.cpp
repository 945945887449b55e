#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"
#include "tests/htmlreader/reader_test_support.h"
#include "tests/support/repeated.h"

namespace html2qim {
namespace {

using namespace std::string_literals;
using Words = std::vector<std::string>;

// The elements that can stand anywhere without costing the body any text.
const std::string kHarmlessTags =
    "html head body base link meta p header h1 h2 h3 h4 h5 h6 ul ol dl dir menu pre listing xmp plaintext address "
    "blockquote form isindex fieldset hr div multicol nosave layer ilayer nolayer align center ins del li dt dd q a "
    "br img applet servlet param embed noembed iframe noframes noscript b i u tt s strike big small sub sup em strong "
    "dfn code samp kbd var cite abbr acronym span blink nobr wbr marquee bgsound comment spacer keygen map area input "
    "option textarea label legend button basefont font bdo unknown ";

const std::string kOtherTags =
    "title style script server frameset frame table caption colgroup col thead tfoot tbody tr td th object select "
    "optgroup";

Words Split(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

class RandomMarkup {
public:
    RandomMarkup(Words tags, Words fillers) : tags_(std::move(tags)), fillers_(std::move(fillers)) {}

    const std::string& Pick(const Words& words) { return words[random_() % words.size()]; }

    // A document uses only a few of the tags, so that they meet each other often.
    std::string Next() {
        Words tags(1 + random_() % 8);
        for (std::string& tag : tags) tag = Pick(tags_);
        std::string markup;
        for (size_t pieces = random_() % 40; pieces > 0; --pieces) {
            switch (random_() % 4) {
                case 0: markup += Pick(fillers_); break;
                case 1: markup += "</" + Pick(tags) + ">"; break;
                default: markup += "<" + Pick(tags) + Pick(tagEnds_); break;
            }
        }
        return markup;
    }

    // Each option that declares tags names a few of the table's own, and each repair is on or off.
    std::string NextConfiguration() {
        std::string lines;
        for (const char* option : {"new-inline-tags", "new-blocklevel-tags", "new-empty-tags", "new-pre-tags"}) {
            if (random_() % 2) continue;
            lines += option + ": "s + Pick(tags_);
            for (size_t more = random_() % 3; more > 0; --more) lines += " " + Pick(tags_);
            lines += "\n";
        }
        for (const char* option : {"clean", "enclose-text", "enclose-block-text", "input-xml"}) {
            lines += option + (random_() % 3 ? ": no\n"s : ": yes\n"s);
        }
        return lines;
    }

private:
    std::mt19937 random_{1};
    Words tags_;
    Words fillers_;
    Words tagEnds_ = {">", ">", ">", " id=i>", " src=s>\n", "/>"};
};

// A script holds no elements, and doesn't count.
int DepthOf(const DocNode& node) {
    int deepest = 0;
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        deepest = std::max(deepest, DepthOf(*child));
    }
    return deepest + (IsElementNode(node) && node.name != "script");
}

// Counts each byte of the buffer once, however many of the body's nodes span it.
size_t CountInBody(const TestDocument& document, char wanted) {
    std::string text(TextOf(document.Lexer()));
    size_t count = 0;
    const DocNode* body = FindBodyElement(document.Root());
    for (const DocNode* node = body; node; node = NextInTree(*node, *body)) {
        for (size_t at = node->textStart; node->kind == NodeText && at < node->textEnd; ++at) {
            count += std::exchange(text.at(at), '\0') == wanted;
        }
    }
    return count;
}

bool Overlap(const DocNode& one, const DocNode& other) {
    return one.textStart < other.textEnd && other.textStart < one.textEnd;
}

bool IsInside(const DocNode& node, const DocNode& element) {
    for (const DocNode* up = node.parent; up; up = up->parent) {
        if (up == &element) return true;
    }
    return false;
}

// No text outside the body shares a byte with the body's: a repair of one would change the other.
bool KeepsTextsApart(const DocNode& root, const DocNode& body) {
    std::vector<const DocNode*> inside;
    std::vector<const DocNode*> outside;
    for (const DocNode* node = &root; node; node = NextInTree(*node, root)) {
        if (node->kind == NodeText) (IsInside(*node, body) ? inside : outside).push_back(node);
    }
    return std::ranges::none_of(outside, [&](const DocNode* other) {
        return std::ranges::any_of(inside, [&](const DocNode* node) { return Overlap(*node, *other); });
    });
}

// What the converter relies on.
bool IsSound(const TestDocument& document) {
    const std::string_view text = TextOf(document.Lexer());
    if (!CheckTreeLinks(document.Root()) || text.find('\0') != std::string_view::npos) return false;
    const DocNode* body = FindBodyElement(document.Root());
    for (const DocNode* node = body; node; node = NextInTree(*node, *body)) {
        if (node->kind != NodeText) continue;
        if (!std::ranges::is_sorted(std::array{body->textStart, node->textStart, node->textEnd, text.size()})) {
            return false;
        }
    }
    return !body || KeepsTextsApart(document.Root(), *body);
}

// A longer run is asked for with this variable.
int RandomDocuments() {
    const char* count = std::getenv("HTML2QIM_RANDOM_DOCUMENTS");
    return count ? std::atoi(count) : 2000;
}

const int kRandomDocuments = RandomDocuments();

TEST(HostileMarkup, AnyMixtureGivesASoundTree) {
    RandomMarkup random(
        Split(kHarmlessTags + Repeated(kOtherTags + " ", 3)),
        {"x",  " x ",      " ",    "\n", "\t",    "\r", "\xA0", " \xC2\xA9", "\xA9",         "\0"s, "&nbsp;", "&", "<",
         "</", "<!--c-->", "<!--", "--", "<?p?>", "<%", "%>",   "<![s]>",    "<!DOCTYPE d>", "<a ", "='",     ">"});
    const Words configurations = {
        "",
        "",
        "enclose-text: yes\nenclose-block-text: yes\ndrop-empty-paras: no",
        "input-xml: yes\noutput-xml: yes\nassume-xml-procins: yes\nchar-encoding: utf8",
        "new-inline-tags: ul dl p head\nnew-empty-tags: li dt\nenclose-block-text: yes",
        "new-pre-tags: center body frameset\nnew-blocklevel-tags: noframes table html a",
    };
    for (int i = 0; i < kRandomDocuments; ++i) {
        const std::string markup = random.Next();
        const std::string configuration = i % 2 ? random.Pick(configurations) : random.NextConfiguration();
        ASSERT_TRUE(IsSound(TestDocument(markup, configuration))) << markup << "\n" << configuration;
    }
}

TEST(HostileMarkup, NoRepairLosesText) {
    RandomMarkup random(Split(kHarmlessTags),
                        {"X", " X", "X ", " X X ", " ", "\n", "&nbsp;", "<!--c-->", "</td>", "</frame>"});
    for (int i = 0; i < kRandomDocuments; ++i) {
        const std::string markup = random.Next();
        ASSERT_EQ(CountInBody(TestDocument(markup), 'X'), std::ranges::count(markup, 'X')) << markup;
    }
}

TEST(HostileMarkup, ATokenThatNothingTakesIsDiscarded) {
    for (const std::string markup : {"<ol><sub><h1><option>", "<ul><frame>", "<frameset></frameset><frame><frame>"}) {
        const TestDocument document(markup + "X");
        EXPECT_EQ(CountInBody(document, 'X'), 1u) << markup;
    }
}

TEST(HostileMarkup, NestingStopsAtTheLimitAndKeepsItsText) {
    const int count = kMaxOpenElements + 100;
    EXPECT_EQ(DepthOf(TestDocument(Repeated("<div>X", count)).Root()), kMaxOpenElements);
    for (const std::string unit : {"<div>X", "<ul>X", "<dl><center>X", "<h1>X<div>X<applet>", "<listing>X",
                                   "<applet><tt>X", "<li/>X<dd/></b>", "<div><noframes>X"}) {
        const std::string markup = "<div>" + Repeated(unit, count) + "<script>X</script><table>Y</table>";
        const TestDocument document(markup, "enclose-block-text: yes");
        EXPECT_LE(DepthOf(document.Root()), kMaxOpenElements + kMaxImpliedBeyondLimit) << unit;
        EXPECT_EQ(CountInBody(document, 'X'), std::ranges::count(markup, 'X')) << unit;
        EXPECT_EQ(CountInBody(document, 'Y'), 0u) << unit;
    }
}

// An element that a configuration declares preformatted splits at a block, and at an item that needs one.
TEST(HostileMarkup, NoConfigurationOpensElementsBeyondTheLimit) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"new-pre-tags: table", "<col>X"},
        {"new-pre-tags: ul\nnew-empty-tags: li", "<ul><li>X"},
        {"new-empty-tags: td\nnew-pre-tags: table", "<td>X"},
    };
    for (const auto& [configuration, markup] : cases) {
        const TestDocument document(markup, configuration);
        EXPECT_LE(DepthOf(document.Root()), kMaxOpenElements + kMaxImpliedBeyondLimit) << configuration;
        EXPECT_TRUE(IsSound(document)) << configuration;
    }
}

TEST(HostileMarkup, ALargeTagIsNotCopiedWithoutBound) {
    const std::string attribute = " title=" + std::string(50000, 't') + ">";
    for (const std::string& markup :
         {"<tt" + attribute + Repeated("<p>X", 500), "<h1" + attribute + Repeated("X<hr>", 500)}) {
        const TestDocument document(markup);
        EXPECT_LT(document.Body().size(), 10 * markup.size());
        EXPECT_EQ(CountInBody(document, 'X'), 500u);
    }
    const TestDocument quotes("<" + std::string(50000, 'n') + " " + std::string(500, '"') + ">");
    EXPECT_LT(quotes.Output().size(), 200000u);
}

}  // namespace
}  // namespace html2qim
