/*
 * Feeds broken, random and very deep markup to the reader and judges the tree that results, not
 * the messages. IsSound gathers the structural rules: consistent links, text ranges that lie in
 * order within the buffer, and no byte shared by two texts unless an anchor accounts for it.
 * CountInBody shows whether text was lost or doubled, and DepthOf whether nesting stayed within
 * its limit. The random tests stop at the first failure and print the markup that caused it.
 */
#include <algorithm>
#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"
#include "tests/htmlreader/reader_test_support.h"
#include "tests/support/random_markup.h"
#include "tests/support/repeated.h"

namespace html2qim {
namespace {

using namespace std::string_literals;

// A script holds no elements, and doesn't count.
int DepthOf(const DocNode& node) {
    int deepest = 0;
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        deepest = std::max(deepest, DepthOf(*child));
    }
    // The condition adds one for an element and nothing for other nodes, so a body that holds a
    // div that holds text gives 0 for the text, 1 for the div and 2 for the body.
    return deepest + (IsElementNode(node) && node.name != "script");
}

// Counts each byte of the buffer once, however many of the body's nodes span it.
size_t CountInBody(const TestDocument& document, char wanted) {
    // A copy, because counted bytes are overwritten below.
    std::string text(TextOf(document.Lexer()));
    size_t count = 0;
    const DocNode* body = FindBodyElement(document.Root());
    // Without a body the loop does not run and the count is 0.
    for (const DocNode* node = body; node; node = NextInTree(*node, *body)) {
        for (size_t at = node->textStart; node->kind == NodeText && at < node->textEnd; ++at) {
            // A counted byte becomes zero, so a second node that spans it finds nothing to count.
            // For that reason the wanted character must not be the zero byte itself. A range that
            // runs past the buffer makes at() throw.
            count += std::exchange(text.at(at), '\0') == wanted;
        }
    }
    return count;
}

bool Overlap(const DocNode& one, const DocNode& other) {
    // The ranges exclude their end: 2 to 5 and 5 to 8 only touch and do not overlap. An empty
    // range strictly inside another, such as 3 to 3 in 2 to 5, does count as overlapping.
    return one.textStart < other.textEnd && other.textStart < one.textEnd;
}

bool IsInside(const DocNode& node, const DocNode& element) {
    // Starts at the parent, so a node is not inside itself.
    for (const DocNode* up = node.parent; up; up = up->parent) {
        if (up == &element) return true;
    }
    return false;
}

// An anchor's first text spans the texts of the elements inside the anchor, which a book then shows once.
bool SpansOnPurpose(const DocNode& first, const DocNode& other) {
    const DocNode* anchor = first.parent;
    // The relation has a direction: the first node must be the very first child, and the other may
    // lie at any depth below the same parent.
    return anchor && anchor->firstChild == &first && anchor->name.starts_with('a') && IsInside(other, *anchor);
}

// No two texts share a byte: a repair of one would change the other, and a book would show the byte twice.
bool KeepsTextsApart(const DocNode& root) {
    std::vector<const DocNode*> texts;
    for (const DocNode* node = &root; node; node = NextInTree(*node, root)) {
        if (node->kind == NodeText) texts.push_back(node);
    }
    for (size_t one = 0; one < texts.size(); ++one) {
        for (size_t other = one + 1; other < texts.size(); ++other) {
            const DocNode& a = *texts[one];
            const DocNode& b = *texts[other];
            // Each pair is visited once, so the exception for anchors has to be tried both ways
            // round.
            if (Overlap(a, b) && !SpansOnPurpose(a, b) && !SpansOnPurpose(b, a)) return false;
        }
    }
    return true;
}

// What the converter relies on.
bool IsSound(const TestDocument& document) {
    const std::string_view text = TextOf(document.Lexer());
    // Some of the random input contains zero bytes, and none may reach the buffer.
    if (!CheckTreeLinks(document.Root()) || text.find('\0') != std::string_view::npos) return false;
    const DocNode* body = FindBodyElement(document.Root());
    for (const DocNode* node = body; node; node = NextInTree(*node, *body)) {
        if (node->kind != NodeText) continue;
        // One sorted check covers three rules: a text starts no earlier than the body, does not
        // end before it starts, and ends within the buffer.
        if (!std::ranges::is_sorted(std::array{body->textStart, node->textStart, node->textEnd, text.size()})) {
            return false;
        }
    }
    return KeepsTextsApart(document.Root());
}

// Taken once before the tests run, so both random tests try the same number of documents.
const int kRandomDocuments = RandomDocuments();

TEST(HostileMarkup, AnyMixtureGivesASoundTree) {
    // The zero byte needs the s suffix: as a plain literal it would turn into an empty string. The
    // other pieces are blanks, entities, and openings of comments, sections and tags that may
    // never be closed.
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
        // Odd rounds take one of the fixed configurations, which redefine known tags in awkward
        // ways; even rounds make one up.
        const std::string configuration = i % 2 ? random.Pick(configurations) : random.NextConfiguration();
        ASSERT_TRUE(IsSound(TestDocument(markup, configuration))) << markup << "\n" << configuration;
    }
}

TEST(HostileMarkup, NoRepairLosesText) {
    // Capital X marks the text to be kept. The comparison with the raw markup holds only while no
    // tag in the list contains a capital X.
    RandomMarkup random(Split(kHarmlessTags),
                        {"X", " X", "X ", " X X ", " ", "\n", "&nbsp;", "<!--c-->", "</td>", "</frame>"});
    for (int i = 0; i < kRandomDocuments; ++i) {
        const std::string markup = random.Next();
        ASSERT_EQ(CountInBody(TestDocument(markup), 'X'), std::ranges::count(markup, 'X')) << markup;
    }
}

TEST(HostileMarkup, ATokenThatNothingTakesIsDiscarded) {
    // Each markup ends with a tag that has no place where it stands. The X behind it must come
    // through once, which fails if the parser gets stuck on that tag or drops what follows.
    for (const std::string markup : {"<ol><sub><h1><option>", "<ul><frame>", "<frameset></frameset><frame><frame>"}) {
        const TestDocument document(markup + "X");
        EXPECT_EQ(CountInBody(document, 'X'), 1u) << markup;
    }
}

TEST(HostileMarkup, NestingStopsAtTheLimitAndKeepsItsText) {
    const int count = kMaxOpenElements + 100;
    // Plain nested divs fill the allowance exactly, so this checks for equality, where the mixed
    // units below get only an upper bound.
    EXPECT_EQ(DepthOf(TestDocument(Repeated("<div>X", count)).Root()), kMaxOpenElements);
    for (const std::string unit : {"<div>X", "<ul>X", "<dl><center>X", "<h1>X<div>X<applet>", "<listing>X",
                                   "<applet><tt>X", "<li/>X<dd/></b>", "<div><noframes>X"}) {
        // The script and the table arrive when nesting is already at its limit. The script's X is
        // part of the expected count and so must survive, while the table is expected to go
        // together with its Y.
        const std::string markup = "<div>" + Repeated(unit, count) + "<script>X</script><table>Y</table>";
        const TestDocument document(markup, "enclose-block-text: yes");
        // Elements that the parser adds by itself may exceed the limit, but only by this fixed
        // allowance.
        EXPECT_LE(DepthOf(document.Root()), kMaxOpenElements + kMaxImpliedBeyondLimit) << unit;
        EXPECT_EQ(CountInBody(document, 'X'), std::ranges::count(markup, 'X')) << unit;
        EXPECT_EQ(CountInBody(document, 'Y'), 0u) << unit;
    }
}

// An element that a configuration declares preformatted splits at a block, and at an item that needs one.
TEST(HostileMarkup, NoConfigurationOpensElementsBeyondTheLimit) {
    // The markup is not repeated here, so any great depth could only come from elements that the
    // parser opens on its own.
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
        // The markup is about 52,000 bytes, which allows a body of some 520,000. Copying the long
        // title to each of the 500 paragraphs would take 25 million.
        EXPECT_LT(document.Body().size(), 10 * markup.size());
        EXPECT_EQ(CountInBody(document, 'X'), 500u);
    }
    const TestDocument quotes("<" + std::string(50000, 'n') + " " + std::string(500, '"') + ">");
    // Leaves room for fewer than four copies of the 50,000-byte name; repeating it for each of the
    // 500 quotes would also come to 25 million.
    EXPECT_LT(quotes.Output().size(), 200000u);
}

}  // namespace
}  // namespace html2qim
