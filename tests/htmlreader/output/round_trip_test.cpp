// Printing a tree and reading it back keeps every byte of the content that is read as it stands.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "htmlreader/output/xml_parser.h"
#include "htmlreader/output/xml_printer.h"
#include "tests/htmlreader/output/output_test_support.h"
#include "tests/support/random_markup.h"

namespace html2qim {
namespace {

using OptionSets = std::initializer_list<std::string_view>;
using Pieces = std::initializer_list<std::string_view>;

// Each set makes the printer add line breaks or spaces, or leave out tags, in a different way; the
// narrow wraps force breaks inside even the short texts below.
const OptionSets kHtmlOptionSets = {
    "",
    "indent: yes",
    "indent: auto\nwrap: 16",
    "wrap: 6\nbreak-before-br: yes",
    "output-xml: yes\nindent-attributes: yes",
    "hide-endtags: yes",
    "clean: yes\nwrap: 10",
};

// Read back as written, printed HTML must close its empty elements; without "output-xml" the XML printer's output
// is no XML for the same reason.
const OptionSets kWellFormedOptionSets = {
    "output-xml: yes",
    "output-xml: yes\nindent: yes\nwrap: 6",
    "output-xml: yes\nindent: auto\nbreak-before-br: yes\nindent-spaces: 4\nadd-xml-space: yes",
    "output-xml: yes\nhide-endtags: yes\nadd-xml-pi: yes\nwrap: 12",
    "output-xml: yes\nclean: yes\nwrap: 10",
};

// Mixed into the pieces of each road. They hold white space in plain and in escaped form, markup
// characters both bare and escaped, and a word of 17 letters, which is longer than the widest wrap
// set here, 16.
const Pieces kTexts = {"x",     "yyy",    "a b c d e f", " ",      "  ",
                       "\n",    "\n\n",   "\t",          "&lt;",   "&amp;",
                       "a < b", "&nbsp;", "&#32;",       "&#160;", "longerthanthewrap"};

// No lists: the reader writes their numbers into the text, and once more when it reads the text back.
const Pieces kHtmlPieces = {
    "<textarea>", "</textarea>", "<script>",   "</script>", "<style>", "</style>",         "<p>",       "</p>",
    "<b>",        "</b>",        "<div>",      "</div>",    "<br>",    "<select><option>", "</select>", "<a href=x>",
    "</a>",       "<!--c-->",    "<!--d-->\n", "<?p q?>",   "<xmp>",   "</xmp>",
};

// No textarea: its value loses a space at each edge when the HTML parsers read it, but not when it is read as written.
const Pieces kWrittenHtmlPieces = {
    "<pre>",      "</pre>",          "<p>",
    "</p>",       "<b id='1'>",      "</b>",
    "<div>",      "</div>",          "<br/>",
    "<wbr/>",     "<font size='2'>", "</font>",
    "<nobr>",     "</nobr>",         "<object>",
    "</object>",  "<img src='y'/>",  "<!--c-->",
    "<!--d-->\n", "<?p q?>",         "<cdata> x </cdata>",
    "<xmp>",      "</xmp>",
};

// Both values of xml:space and the pre element are here, so that places where white space counts
// and places where it does not end up inside each other.
const Pieces kXmlPieces = {
    "<a>",
    "</a>",
    "<b id='1'>",
    "</b>",
    "<c/>",
    "<p xml:space='preserve'>",
    "</p>",
    "<q xml:space='default'>",
    "</q>",
    "<pre>",
    "</pre>",
    "<!--c-->",
    "<!--d-->\n",
    "<?p q?>",
    "<![CDATA[ x < y ]]>",
    "<![CDATA[\n]]>",
    "<![CDATA[a\n  b]]>",
    "<?p a\n  b?>",
};

// A way from text to tree and back to text. The parser must be able to read what the printer
// writes under each of the option sets. The two lists merely point to their elements, so a copy of
// a road relies on the constants above, which last as long as the program.
struct Road {
    TestDocument::Parser parse;
    decltype(&PrintTree) print;
    // Selects the texts that are compared, and also the documents that ReadsBack lets through.
    KeptContent kept;
    OptionSets optionSets;
    Pieces pieces;
};

const Road kHtmlRoad = {ParseHtmlDocument, PrintTree, KeptContent::LiteralText, kHtmlOptionSets, kHtmlPieces};
// Printed by the HTML printer but read back as XML, hence the option sets with XML output.
const Road kWrittenHtmlRoad = {ParseAsWritten, PrintTree, KeptContent::Preformatted, kWellFormedOptionSets,
                               kWrittenHtmlPieces};
const Road kXmlRoad = {ParseXmlInput, PrintXmlTree, KeptContent::XmlContent, kWellFormedOptionSets, kXmlPieces};

// Parses the input, notes the kept texts, prints the tree, parses the printed text in the same way
// and expects the same texts in the same order.
void ExpectKeptAfterPrinting(const std::string& input, std::string_view configuration, const Road& road) {
    std::vector<std::string> before;
    std::string printed;
    {
        // This document has to be gone before the next one is made, since options and the pending
        // line are shared state. What is needed later is therefore copied into the strings outside
        // the block.
        const TestDocument document(input, configuration, road.parse);
        // Asked while the document's options are still set, because the answer depends on them. A
        // document turned away here counts as passed.
        if (!ReadsBack(document.Lexer(), document.Root(), road.kept)) return;
        before = KeptTexts(document.Lexer(), document.Root(), road.kept);
        printed = Printed(document.Lexer(), &document.Root(), road.print);
    }
    const TestDocument again(printed, configuration, road.parse);
    EXPECT_EQ(KeptTexts(again.Lexer(), again.Root(), road.kept), before)
        << "input:\n"
        << input << "\nwith " << configuration << "\nprinted:\n"
        << printed;
}

std::string RandomMarkup(std::mt19937& random, const Pieces& pieces) {
    constexpr int kMostPieces = 24;
    std::string markup;
    const int count = std::uniform_int_distribution(1, kMostPieces)(random);
    // One range covers both lists, with both ends included. With the 22 HTML pieces and 15 texts
    // it runs from 0 to 36, and 22 picks the first text. Tags are not paired, so the parsers get
    // unclosed and stray ones as well.
    std::uniform_int_distribution<size_t> pick(0, pieces.size() + kTexts.size() - 1);
    for (int i = 0; i < count; ++i) {
        const size_t chosen = pick(random);
        markup += chosen < pieces.size() ? pieces.begin()[chosen] : kTexts.begin()[chosen - pieces.size()];
    }
    return markup;
}

void ExpectKeptInRandomMarkup(const Road& road) {
    std::mt19937 random(RandomSeed());
    for (int documents = RandomDocuments(); documents > 0; --documents) {
        const std::string markup = RandomMarkup(random, road.pieces);
        // The same markup goes through every option set, so that a failure under just one of them
        // points to its options.
        for (const std::string_view options : road.optionSets) ExpectKeptAfterPrinting(markup, options, road);
    }
}

// Pages of the kind found on the web, which no sample holds.
constexpr auto kWebPages = std::to_array<std::string_view>({
    "<script>if (s.indexOf(\"</\") < 0) s += \"</div>\";</script>",
});

// The sample book's pages, or those under the directory that HTML2QIM_ROUND_TRIP_PAGES names.
std::vector<std::string> SamplePages() {
    const char* chosen = std::getenv("HTML2QIM_ROUND_TRIP_PAGES");
    std::vector<std::string> pages;
    // Throws if the directory cannot be opened, which fails the test that asked for the pages.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(chosen ? chosen : HTML2QIM_SAMPLES)) {
        // The comparison is exact, so names ending in ".htm" or ".HTML" are passed over.
        if (entry.path().extension() != ".html" || !entry.is_regular_file()) continue;
        // Binary, so that the line ends reach the parser as they are in the file.
        std::ifstream file(entry.path(), std::ios::binary);
        pages.emplace_back((std::ostringstream() << file.rdbuf()).str());
    }
    return pages;
}

TEST(RoundTrip, KeepsWhatOnceChanged) {
    struct Case {
        std::string_view input;
        std::string_view configuration;
        // A reference to one of the roads above, so a case needs no lists of its own.
        const Road& road;
    };
    const Case cases[] = {
        {"<xmp><script>a<b</script></xmp>", "", kHtmlRoad},
        {"<textarea> <!--c--> x</textarea>", "", kHtmlRoad},
        {"<pre><textarea> a</textarea></pre>", "output-xml: yes", kWrittenHtmlRoad},
        {"<s><![CDATA[a\nb]]></s>", "output-xml: yes", kXmlRoad},
        {"<r>a &nbsp; b</r>", "output-xml: yes", kXmlRoad},
        {"<r>a &#32; b</r>", "output-xml: yes", kXmlRoad},
        {"<r>a &#160; b</r>", "output-xml: yes", kXmlRoad},
        {"<textarea>&le;</textarea>", "", kHtmlRoad},
        {"<r>Copyright \xC2\xA9</r>", "output-xml: yes", kXmlRoad},
        {"<pre>Rapha\xC3\xABl</pre>", "output-xml: yes", kWrittenHtmlRoad},
    };
    for (const Case& each : cases) ExpectKeptAfterPrinting(std::string(each.input), each.configuration, each.road);
}

TEST(RoundTrip, KeepsLiteralText) { ExpectKeptInRandomMarkup(kHtmlRoad); }

TEST(RoundTrip, KeepsPreformattedText) { ExpectKeptInRandomMarkup(kWrittenHtmlRoad); }

// ReadsBack returns true for this kind of content whatever the tree, so no document is left out
// here.
TEST(RoundTrip, KeepsXmlContentWhoseWhiteSpaceCounts) { ExpectKeptInRandomMarkup(kXmlRoad); }

TEST(RoundTrip, KeepsTheWhiteSpaceThatCountsInRealPages) {
    std::vector<std::string> pages = SamplePages();
    // Checked before the built-in pages are added, which would otherwise hide that no sample was
    // found.
    ASSERT_FALSE(pages.empty());
    pages.insert(pages.end(), kWebPages.begin(), kWebPages.end());
    for (const std::string& page : pages) {
        // Each page is read as HTML and also as XML, whether or not it is well formed. The braces
        // copy the roads, and the copies still point to the same lists.
        for (const Road& road : {kHtmlRoad, kXmlRoad}) {
            for (const std::string_view options : road.optionSets) ExpectKeptAfterPrinting(page, options, road);
        }
    }
}

}  // namespace
}  // namespace html2qim
