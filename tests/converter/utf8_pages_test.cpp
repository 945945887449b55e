// UTF-8 pages, read with "char-encoding: utf8" or behind a byte-order mark: a character cut short costs nothing else.

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "tests/converter/front_end.h"
#include "tests/support/random_markup.h"
#include "tests/support/utf8_of.h"

namespace html2qim {
namespace {

// An option keeps its value until a configuration file sets it again.
constexpr std::string_view kUtf8 = "char-encoding: utf8\n";
constexpr std::string_view kSingleBytes = "char-encoding: ascii\n";

class Utf8Pages : public testing::Test, public FrontEnd {
protected:
    // The result of the conversion, and the book without its identifier.
    std::pair<int, std::string> Written(const std::string& page, const std::string& configuration) {
        scratch.Write("html2qim.conf", configuration);
        scratch.Write("page.htm", page);
        const int result = Convert("page.htm");
        return {result, result == 1 ? WithoutIdentifier(ReadFile(output)) : ""};
    }
};

TEST_F(Utf8Pages, ShowAllTheirTextButTheCutCharacter) {
    struct Case {
        std::string_view configuration;
        std::string page;
        std::string shown;
    };
    for (const Case& each : std::initializer_list<Case>{
             {kUtf8, "<p>a summary cut mid-character caf\xC3</p><p>Next paragraph</p>",
              "a summary cut mid-character caf\x10|Next paragraph"},
             {kUtf8, "<p>caf\xE2\x82<script>hidden()</script>end</p>", "caf\x10|end"},
             {kUtf8,
              "<p>Gr\xFC\xDF"
              "e aus K\xF6ln caf\xE9</p><p>next</p>",
              "Gr\x10\x10"
              "e aus K\x10ln caf\x10|next"},
             {kSingleBytes,
              "\xEF\xBB\xBF<p>Gr\xC3\xBC\xC3\x9F"
              "e aus K\xC3\xB6ln caf\xC3\xA9</p>",
              "Gr\xFC\xDF"
              "e aus K\xF6ln caf\xE9"},
             {kSingleBytes, "\xEF\xBB\xBF<p>\n\t\tSome text\tand more.</p>", "Some text and more."},
             {kSingleBytes, "\xEF\xBB\xBF<p>caf\xC3</p><p>Next</p>", "caf|Next"},
             {kSingleBytes, "\xEF\xBB\xBF<p>caf\xE2\x82<script>hidden()</script>end</p>", "caf|end"},
         }) {
        scratch.Write("html2qim.conf", each.configuration);
        EXPECT_EQ(ShownLines(BookOfHtml(each.page)), each.shown) << each.page;
    }
}

// A character of a UTF-8 page, and the byte that stands for it in the page's single-byte twin: the character itself
// when it is below 256, else a byte that the device shows as its missing glyph. None begins with a byte that could go
// on a sequence, so that a cut sequence stays cut wherever it lands.
struct TwinChars {
    std::string utf8;
    std::string single;
};

const std::vector<TwinChars> kTwinChars = {
    {"\xC3\xA9", "\xE9"}, {"\xC2\xA0", "\xA0"},     {"\xC2\x93", "\x93"},         {"\xC2\xA9", "\xA9"},
    {"\xC1\xA9", "i"},    {"\xE2\x82\xAC", "\x81"}, {"\xF0\x9F\x98\x80", "\x81"}, {"\xFE", "\xFE"},
    {"\xC3", "\x81"},     {"\xE2\x82", "\x81"},     {"\xF0\x9F\x98", "\x81"},     {"\xFC\x80\x80", "\x81"},
};

// Stands for a character of a table in the random markup; nothing else there holds the sign.
constexpr char kTwinSign = '@';

Words Fillers(size_t characters) {
    Words fillers = {"x", " x ", " ", "\n", "&amp;", "<!--c-->"};
    for (size_t i = 0; i < characters; ++i) fillers.push_back(kTwinSign + std::string(1, static_cast<char>('a' + i)));
    return fillers;
}

// A page begins and ends with a letter, so that it begins with no byte-order mark and ends with no cut sequence.
template <typename Writing>
std::string TwinPage(const std::string& markup, Writing write) {
    std::string page = "x";
    for (size_t at = 0; at < markup.size(); ++at) {
        if (markup[at] == kTwinSign) page += write(static_cast<size_t>(markup[++at] - 'a'));
        else page += markup[at];
    }
    return page + "x";
}

TEST_F(Utf8Pages, ReadWithTheOptionMakeTheBooksOfTheirSingleByteTwins) {
    RandomMarkup random(Split(kHarmlessTags), Fillers(kTwinChars.size()));
    const int documents = RandomDocuments();
    for (int i = 0; i < documents; ++i) {
        const std::string markup = random.Next();
        const std::string configuration = random.NextConfiguration();
        const std::string page = TwinPage(markup, [](size_t c) { return kTwinChars[c].utf8; });
        ASSERT_EQ(Written(page, configuration + std::string(kUtf8)),
                  Written(TwinPage(markup, [](size_t c) { return kTwinChars[c].single; }),
                          configuration + std::string(kSingleBytes)))
            << page << "\n"
            << configuration;
    }
}

// Characters above U+00FF: the marks that the device shows in a plain form, characters of rows of the device's pairs,
// of rows without a device code, characters without a row and above U+FFFF. The no-break space and the copyright sign
// follow rules of their own in a reference.
constexpr auto kWideChars = std::to_array<char32_t>({
    0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2013, 0x2014, 0x02C6, 0x02DC, 0x03C0, 0x0393,  0x2026,
    0x2192, 0x2264, 0xF03A, 0x25AB, 0x2022, 0x03C7, 0x2080, 0xF006, 0x0152, 0x20AC, 0x4E00, 0x1F600, 0x12019,
});

TEST_F(Utf8Pages, ShowTheirCharactersAsTheirReferencesShowThem) {
    RandomMarkup random(Split(kHarmlessTags), Fillers(kWideChars.size()));
    const int documents = RandomDocuments();
    for (int i = 0; i < documents; ++i) {
        const std::string markup = random.Next();
        const std::string configuration = random.NextConfiguration() + std::string(kUtf8);
        const std::string page = TwinPage(markup, [](size_t c) { return Utf8Of(kWideChars[c]); });
        ASSERT_EQ(Written(page, configuration),
                  Written(TwinPage(markup, [](size_t c) { return "&#" + std::to_string(kWideChars[c]) + ";"; }),
                          configuration))
            << page << "\n"
            << configuration;
    }
}

}  // namespace
}  // namespace html2qim
