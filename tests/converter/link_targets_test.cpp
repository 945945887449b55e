// Random books of several files, made into packages and framesets, against a plain resolver of their links; and random
// pages, as pages and as packages, against the lines where the texts of their targets begin.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/converter/front_end.h"

namespace html2qim {
namespace {

// Some are the stems of files too, so that a link to a file finds its own anchor of the name before its chapter's.
constexpr auto kAnchorNames = std::to_array<std::string_view>({"top", "examples", "see-also", "intro", "a"});
// Some stems are shared, so that a link to a file finds the first one of its stem.
constexpr auto kFileNames = std::to_array<std::string_view>(
    {"a.html", "a.en.html", "b.htm", "ch1.html", "ch1.en.html", "intro.htm", "sub/a.html", "sub/c.en.html"});

struct Anchor {
    size_t file = 0;
    std::string name;
    std::string token;  // Begins the anchor's run, and stands nowhere else in the book.
    bool isChapter = false;
};

struct Link {
    size_t file = 0;
    std::string href;
};

struct RandomBook {
    std::vector<std::string> names;  // As the manifest and the frameset write them.
    std::vector<std::string> pages;
    std::vector<Anchor> anchors;  // In the order of the book.
    std::vector<Link> links;
};

std::string Stem(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

// Numbers, words and tokens that stand nowhere else, for the makers of books and pages below.
class RandomText {
public:
    explicit RandomText(uint32_t seed) : random(seed) {}

    size_t Below(size_t bound) { return random() % bound; }

    std::string Token(char kind) { return kind + std::to_string(1000 + tokens_++); }

    std::string Words(size_t count) {
        std::string words;
        while (count-- > 0) {
            const size_t length = 1 + Below(7);
            words += ' ' + std::string(length, static_cast<char>('a' + Below(26)));
        }
        return words;
    }

    std::mt19937 random;

private:
    size_t tokens_ = 0;
};

class BookMaker {
public:
    explicit BookMaker(uint32_t seed) : text_(seed) {}

    RandomBook Make() {
        RandomBook book;
        std::vector<std::string_view> names(kFileNames.begin(), kFileNames.end());
        std::ranges::shuffle(names, text_.random);
        book.names.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(2 + Below(4)));
        for (size_t file = 0; file < book.names.size(); ++file) book.pages.push_back(MakePage(book, file));
        return book;
    }

private:
    size_t Below(size_t bound) { return text_.Below(bound); }
    std::string Token(char kind) { return text_.Token(kind); }
    std::string Words(size_t count) { return text_.Words(count); }

    // Sometimes long enough to cross a page or two.
    std::string Run() { return Words(1 + Below(Below(4) == 0 ? 90 : 12)); }

    std::string AnchorName() { return std::string(kAnchorNames[Below(kAnchorNames.size())]); }

    std::string Href(const RandomBook& book) {
        const std::string& file = book.names[Below(book.names.size())];
        const std::string name = AnchorName();
        switch (Below(6)) {
            case 0: return '#' + name;
            case 1: return file + '#' + name;
            case 2: return file.substr(0, file.find('.')) + ".htm#" + name;
            case 3: return "gone.html#" + name;
            case 4: return file;
            default: return name;
        }
    }

    // The start tag of an anchor in the page and the start of its run.
    std::string NewAnchor(RandomBook& book, size_t file, std::string_view element, std::string_view attribute) {
        Anchor& anchor = book.anchors.emplace_back();
        anchor.file = file;
        anchor.name = AnchorName();
        anchor.token = Token('T');
        return '<' + std::string(element) + ' ' + std::string(attribute) + '=' + anchor.name + '>' + anchor.token;
    }

    std::string NewLink(RandomBook& book, size_t file) {
        Link& link = book.links.emplace_back();
        link.file = file;
        link.href = Href(book);
        return "<a href=\"" + link.href + "\">" + Token('L') + "</a>";
    }

    // An anchor's run ends its paragraph, so that no later run takes its line back.
    std::string Block(RandomBook& book, size_t file) {
        std::string block;
        switch (Below(4)) {
            case 0: block = NewAnchor(book, file, "h3", "id"); return block + Run() + "</h3>";
            case 1:
                block = "<p>" + Words(Below(12)) + ' ';
                block += NewAnchor(book, file, "a", "name");
                return block + Run() + "</a>";
            case 2: return "<p>" + Run();
            default:
                block = "<p>";
                for (size_t count = 1 + Below(4); count > 0; --count) {
                    block += Words(Below(8)) + ' ';
                    block += NewLink(book, file);
                }
                return block;
        }
    }

    std::string MakePage(RandomBook& book, size_t file) {
        const std::string token = Token('F');
        book.anchors.push_back({file, Stem(book.names[file]), token, true});
        std::string page = "<p>" + token + "</p>";
        for (size_t blocks = 3 + Below(10); blocks > 0; --blocks) page += Block(book, file);
        return page;
    }

    RandomText text_;
};

std::optional<size_t> FileNamed(const RandomBook& book, const Link& link) {
    const size_t hash = link.href.find('#');
    if (hash == std::string::npos) return std::nullopt;
    if (hash == 0) return link.file;
    for (size_t file = 0; file < book.names.size(); ++file) {
        if (Stem(book.names[file]) == Stem(link.href.substr(0, hash))) return file;
    }
    return std::nullopt;
}

std::string KeyOf(const Link& link) {
    const size_t hash = link.href.find('#');
    const std::string target = hash == std::string::npos ? link.href : link.href.substr(hash + 1);
    return target.substr(0, target.find(".htm"));
}

uint32_t PageShowing(const StoredBook& stored, const StoredLayout& layout, std::string_view token) {
    const size_t at = stored.text.find(token);
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        for (const StoredLine& line : layout.pages[page]) {
            if (line.kind != StoredLine::Kind::Picture && line.start <= at && at < line.end) {
                return static_cast<uint32_t>(page + 1);
            }
        }
    }
    ADD_FAILURE() << token << " is shown nowhere";
    return 0;
}

// The page of the first line of the anchor that the link leads to. In the file that it names, that is the first
// anchor of its key that an element makes, else the file's own; else the first anchor of its key in the book. Only a
// package's chapter is an anchor.
uint32_t ExpectedTarget(const RandomBook& book, const Link& link, bool inAPackage, const StoredBook& stored,
                        const StoredLayout& layout) {
    const std::optional<size_t> named = FileNamed(book, link);
    const auto inNamedFile = [&](bool isChapter) {
        return [&, isChapter](const Anchor& anchor) { return anchor.file == named && anchor.isChapter == isChapter; };
    };
    const std::function<bool(const Anchor&)> places[] = {inNamedFile(false), inNamedFile(true),
                                                         [](const Anchor&) { return true; }};
    for (const auto& place : places) {
        for (const Anchor& anchor : book.anchors) {
            if (anchor.name == KeyOf(link) && (inAPackage || !anchor.isChapter) && place(anchor)) {
                return PageShowing(stored, layout, anchor.token);
            }
        }
    }
    return 0;
}

// Pages whose targets stand where they may begin at the foot of a page or at the top of the next, in the shapes in
// which real pages write their anchors. Each target's text begins with a word that stands nowhere else.
class PageMaker {
public:
    static constexpr std::string_view kStem = "notes";  // Of the page's name, and the name of one of its targets.

    struct Link {
        std::string href;
        bool inAPackage = true;   // A package's file takes an a element for an anchor or for a link, not both.
        std::string firstWord{};  // Of a text that may cross a page; none when the text is one short word.
        std::string lastWord{};
    };

    struct Page {
        std::string html;
        std::string firstToken;
        std::map<std::string, std::string> tokens;  // Of each anchor name, the word that its target's text begins with.
        std::vector<Link> links;
    };

    explicit PageMaker(uint32_t seed) : text_(seed) {}

    // The links to every name follow the targets, after the page's own links.
    Page Make() {
        Page page;
        page.html = "<p>" + Token(page) + Words(Below(3) == 0 ? 150 : 4) + "</p>";
        for (size_t blocks = 10 + Below(20); blocks > 0; --blocks) page.html += Block(page);
        page.html += "<p>";
        for (const auto& [name, token] : page.tokens) {
            page.html += "<a href=\"#" + name + "\">go</a> ";
            page.links.push_back({'#' + name});
        }
        page.html += "<a href=\"" + std::string(kStem) + ".html\">chapter</a></p>";
        page.links.push_back({std::string(kStem) + ".html"});
        return page;
    }

private:
    size_t Below(size_t bound) { return text_.Below(bound); }
    std::string Words(size_t count) { return text_.Words(count); }

    std::string Token(Page& page) {
        std::string token = text_.Token('T');
        if (page.firstToken.empty()) page.firstToken = token;
        return token;
    }

    // A new name for the target that begins with `token`; now and then the page's stem.
    std::string Name(Page& page, const std::string& token) {
        const bool stem = !page.tokens.contains(std::string(kStem)) && Below(8) == 0;
        std::string name = stem ? std::string(kStem) : 'n' + std::to_string(names_++);
        page.tokens[name] = token;
        return name;
    }

    std::string NameOfAny(const Page& page) {
        auto at = page.tokens.begin();
        std::advance(at, static_cast<std::ptrdiff_t>(Below(page.tokens.size())));
        return at->first;
    }

    std::string TwoEmptyAnchors(Page& page, const std::string& token) {
        const std::string first = Name(page, token);
        return "<a name=\"" + first + "\"></a><a name=\"" + Name(page, token) + "\"></a>";
    }

    // A target's text, long enough now and then to cross a page.
    std::string Text(const std::string& token, size_t most) {
        return token + Words(Below(most)) + (Below(4) == 0 ? Words(Below(60)) : "");
    }

    // The text of the link made last, which may cross a page.
    std::string LinkText(Page& page, const std::string& token) {
        Link& link = page.links.back();
        link.firstWord = token;
        link.lastWord = 'Z' + token.substr(1);
        return Text(token, 30) + ' ' + link.lastWord;
    }

    std::string LinkTo(Page& page, const std::string& name, bool inAPackage = true) {
        page.links.push_back({'#' + name, inAPackage});
        return "<a href=\"#" + name + '"';
    }

    std::string Block(Page& page) {
        const std::string token = Token(page);
        switch (Below(7)) {
            case 0: {
                // A heading with its permalink, which may not fit beside it.
                const std::string name = Name(page, token);
                return "<h2 id=\"" + name + "\">" + Text(token, 5) + LinkTo(page, name) + ">x</a></h2>";
            }
            case 1: return "\n<a name=\"" + Name(page, token) + "\"></a>\n<h3>" + Text(token, 5) + "</h3>";
            case 2: {
                const std::string anchors = TwoEmptyAnchors(page, token);
                return anchors + (Below(2) == 0 ? "\n" : "") + "<p>" + Text(token, 30) + "</p>";
            }
            case 3: {
                const std::string name = Name(page, token);
                const std::string link = LinkTo(page, NameOfAny(page), false);
                return "<p>" + link + " id=\"" + name + "\">" + LinkText(page, token) + "</a></p>";
            }
            case 4: return "<p>" + TwoEmptyAnchors(page, token) + Text(token, 30) + "</p>";
            case 5: {
                const std::string anchors = TwoEmptyAnchors(page, token);
                const std::string link = LinkTo(page, NameOfAny(page));
                return "<p>" + anchors + link + '>' + LinkText(page, token) + "</a></p>";
            }
            default: return "<p>" + token + Words(Below(40)) + "</p>";
        }
    }

    RandomText text_;
    size_t names_ = 0;
};

class LinkTargets : public testing::Test, public FrontEnd {};

TEST_F(LinkTargets, OfRandomBooksAreThePagesWhereTheirAnchorsBeginInTheFilesThatTheyName) {
    fontMode = FONT_BOTH;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const RandomBook book = BookMaker(seed).Make();
        std::string frameset = "<frameset>";
        for (size_t file = 0; file < book.names.size(); ++file) {
            scratch.Write(book.names[file], book.pages[file]);
            frameset += "<frame src=\"" + book.names[file] + "\">";
        }
        scratch.Write("book.opf", Manifest(book.names));
        scratch.Write("frames.htm", frameset);

        for (const uint16_t device : {DEVICE_89, DEVICE_92}) {
            deviceCode = device;
            for (const bool inAPackage : {true, false}) {
                SCOPED_TRACE("seed " + std::to_string(seed) + " on device " + std::to_string(device) +
                             (inAPackage ? " in a package" : " in a frameset"));
                const StoredBook stored = BookOf(inAPackage ? "book.opf" : "frames.htm");
                for (const StoredLayout& layout : stored.layouts) {
                    ASSERT_EQ(layout.links.size(), book.links.size());
                    for (size_t i = 0; i < book.links.size(); ++i) {
                        EXPECT_EQ(layout.links[i].targetPage,
                                  ExpectedTarget(book, book.links[i], inAPackage, stored, layout))
                            << book.links[i].href << " in " << book.names[book.links[i].file];
                    }
                }
            }
        }
    }
}

uint32_t ExpectedPage(const PageMaker::Page& page, const PageMaker::Link& link, bool inAPackage,
                      const StoredBook& stored, const StoredLayout& layout) {
    if (link.href.starts_with('#')) return PageShowing(stored, layout, page.tokens.at(link.href.substr(1)));
    return inAPackage ? PageShowing(stored, layout, page.firstToken) : 0;
}

// For each link record, the href of its link and the page where the text of its target begins. A link has a record
// for each page that its text touches.
std::vector<std::pair<std::string, uint32_t>> ExpectedRecords(const PageMaker::Page& page, bool inAPackage,
                                                              const StoredBook& stored, const StoredLayout& layout) {
    std::vector<std::pair<std::string, uint32_t>> records;
    for (const PageMaker::Link& link : page.links) {
        if (inAPackage && !link.inAPackage) continue;
        const uint32_t pages = link.lastWord.empty() ? 1
                                                     : PageShowing(stored, layout, link.lastWord) -
                                                           PageShowing(stored, layout, link.firstWord) + 1;
        records.insert(records.end(), pages, {link.href, ExpectedPage(page, link, inAPackage, stored, layout)});
    }
    return records;
}

TEST_F(LinkTargets, OfRandomPagesAreThePagesWhereTheTextOfTheirTargetsBegins) {
    fontMode = FONT_BOTH;
    const std::string name = std::string(PageMaker::kStem) + ".html";
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const PageMaker::Page page = PageMaker(seed).Make();
        scratch.Write(name, page.html);
        scratch.Write("book.opf", Manifest({name}));
        for (const uint16_t device : {DEVICE_89, DEVICE_92}) {
            deviceCode = device;
            for (const bool inAPackage : {false, true}) {
                SCOPED_TRACE("seed " + std::to_string(seed) + " on device " + std::to_string(device) +
                             (inAPackage ? " in a package" : " as a page"));
                const StoredBook stored = BookOf(inAPackage ? "book.opf" : name);
                for (const StoredLayout& layout : stored.layouts) {
                    const auto expected = ExpectedRecords(page, inAPackage, stored, layout);
                    ASSERT_EQ(layout.links.size(), expected.size());
                    for (size_t i = 0; i < expected.size(); ++i) {
                        EXPECT_EQ(layout.links[i].targetPage, expected[i].second) << expected[i].first;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace html2qim
