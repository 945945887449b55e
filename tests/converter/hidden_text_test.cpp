// Random pages whose titles, styles, scripts, comments, doctypes, processing instructions and applets hold a marker,
// read with random configurations: no book shows a letter of it.

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/converter/front_end.h"
#include "tests/support/random_markup.h"
#include "tests/support/repeated.h"

namespace html2qim {
namespace {

const Words kHiddenMarkers = {"<title>ZQZ</title>",
                              "<style>ZQZ</style>",
                              "<script>ZQZ</script>",
                              "<!--ZQZ-->",
                              "<!DOCTYPE ZQZ>",
                              "<?ZQZ?>",
                              "<applet>ZQZ<br>ZQZ</applet>"};

// Nothing else on the pages holds these letters.
bool ShowsAMarker(const StoredBook& book) {
    return std::ranges::any_of(book.layouts, [&](const StoredLayout& layout) {
        return ShownText(book, layout).find_first_of("ZQ") != std::string::npos;
    });
}

// A server element's code is shown as its text, so it would take in the markers after it.
std::string TagsButServer() {
    std::string tags = kHarmlessTags + Repeated(kOtherTags + " ", 2);
    for (size_t at = tags.find("server "); at != std::string::npos; at = tags.find("server ")) tags.erase(at, 7);
    return tags;
}

// A configuration may declare these tags anew, and then their text is that of any other element. Read as XML, an
// element before the page's outline is of no kind that the reader knows, and holds nothing.
bool ChangesWhatIsHidden(const std::string& configuration) {
    return configuration.find("input-xml: yes") != std::string::npos ||
           std::ranges::any_of(Split(configuration), [](const std::string& word) {
               return word == "title" || word == "style" || word == "script" || word == "applet";
           });
}

// An applet whose tag is discarded leaves its text to the element around, and a configuration can have it discarded,
// for instance by declaring anew an element that holds list items, which then imply lists down to the depth limit.
std::string WithoutAppletMarkers(std::string markup) {
    const std::string& marker = kHiddenMarkers.back();
    for (size_t at = markup.find(marker); at != std::string::npos; at = markup.find(marker, at)) {
        markup.replace(at, marker.size(), "<applet>x</applet>");
    }
    return markup;
}

class HiddenText : public testing::Test, public FrontEnd {};

TEST_F(HiddenText, NoBookShowsIt) {
    Words fillers = {"x", " x ", " ", "\n", "&nbsp;", "\xA9", "<!--c-->"};
    fillers.insert(fillers.end(), kHiddenMarkers.begin(), kHiddenMarkers.end());
    RandomMarkup random(Split(TagsButServer()), fillers);
    fontMode = FONT_BOTH;
    int books = 0;
    const int documents = RandomDocuments();
    for (int i = 0; i < documents; ++i) {
        std::string markup = random.Next();
        std::string configuration = i % 2 ? "" : random.NextConfiguration();
        if (ChangesWhatIsHidden(configuration)) configuration.clear();
        if (!configuration.empty()) markup = WithoutAppletMarkers(markup);
        scratch.Write("html2qim.conf", configuration);
        scratch.Write("page.htm", markup);
        if (Convert("page.htm") != 1) continue;
        ++books;
        const StoredBook book = ReadBook(ReadFile(output));
        ASSERT_FALSE(ShowsAMarker(book)) << markup << "\n" << configuration << "\nshows " << ShownLines(book);
    }
    // A page without a body makes no book; most pages have one.
    EXPECT_GT(books, documents / 2);
    RecordProperty("books", books);
}

}  // namespace
}  // namespace html2qim
