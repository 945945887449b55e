// Whole books, through the exported functions, in the large font: 36 letters make a line and 12 lines a page.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/converter/front_end.h"
#include "tests/support/repeated.h"

namespace html2qim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Twelve one-line paragraphs, as many lines as a page holds in the large font. Behind one line of
// text they fill page 1 with eleven of their own and push the twelfth onto page 2, so whatever
// follows kPage is known to stand a page later.
const std::string kPage = Repeated("<p>x", 12);

// FrontEnd brings the members that the tests use without declaring them, such as scratch, boxes,
// notices, fontMode and deviceCode. A setting assigned in a test holds for its later conversions
// too.
class Roads : public testing::Test, public FrontEnd {};

// Gives one entry for each stored link, in stored order, from the first layout only. Pages count
// from 1, and 0 stands for a link that leads nowhere: in a two-page book, {2, 0} is a link to the
// second page and one without a target.
std::vector<uint32_t> TargetPages(const StoredBook& book) {
    std::vector<uint32_t> pages;
    std::ranges::transform(book.layouts[0].links, std::back_inserter(pages), &StoredLink::targetPage);
    return pages;
}

// In the shown text '|' parts lines and '#' begins a heading line, so "#a|#b" is a heading broken
// in two by its <br>.
TEST_F(Roads, OneFileBecomesParagraphsAndHeadings) {
    // The std::pair in the first row fixes the type of the list, as the braced rows after it
    // cannot be deduced. The byte strings are split because B and C are hex digits and would
    // otherwise be taken into the escape before them.
    for (const auto& [html, shown] : {
             std::pair("<title>t</title><p>a <b>b</b>c<br>d<hr>e<dl><dt>f<dd>g</dl>", "a bc|d|e|f|g"),
             {"<p>a</p>b<ol><li>c<li>d</ol>e", "a|b|1. c|2. d|e"},
             {"a<h2>b<tt>c</tt></h2>d", "a|#bc|d"},
             {"<h1>a<br>b</h1>", "#a|#b"},
             {"<h1>Title</h1><div>Body text</div>", "#Title|Body text"},
             {"a<table><tr><td>cell</table>b", "a|b"},
             {"<div>foo<!-- secret -->bar</div>", "foo|bar"},
             {"<body>a<script>x = 1</script>b", "a|b"},
             {"<body><script src=x.js></script><p>Hello<p>World", "Hello|World"},
             {"<p>see <a href=#x>foo <tt>bar</tt> baz</a>", "see foo bar baz"},
             {"A\xC2\xA9"
              "B\xC2\xAE\xC2\xBB\xC2"
              "C",
              "A \xA9"
              "B \xAE \xBB\xC2"
              "C"},
             {"<a name=n>a<script>x = 1</script>b<title>t</title>c", "a|b|c"},
             {"<a name=n>a<style>p {}</style>b", "a|b"},
             {"<a href=x>a<object><!--c--></object>b<input <%code%>>c</a>", "a|b|c"},
             {"<body></body>", " "},
         }) {
        // In the row of high bytes a \xC2 turns into a space before \xA9, \xAE and \xBB, but stays
        // as it is before the letter C. An empty body still makes a book, whose text is one space.
        EXPECT_EQ(ShownLines(BookOfHtml(html)), shown) << html;
    }
}

// Neither markup nor the text of a title, style, script or applet shows, also inside a link or beside a list marker.
TEST_F(Roads, NothingHiddenShows) {
    // The list names its type because the last row is built as a std::string. That row puts the
    // title inside 600 open divs, so hiding must not depend on how deep the markup is nested.
    for (const auto& [html, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {"<a href=#x>a<!DOCTYPE x>b</a>", "ab"},
             {"<a name=x>a<!DOCTYPE x>b</a>", "ab"},
             {"<p><a href=#y>one <applet>HID</applet>two", "one |two"},
             {"<p><title>T</title> </p>", " "},
             {"<p><!DOCTYPE html> </p>", " "},
             {"<h1><style>S</style> </h1>", " "},
             {"<body><!DOCTYPE html>", " "},
             {"<ol><li><title>t</title>a<li>b", "1. a|2. b"},
             {"<ul><li><applet>t</applet>a", "\x10 a"},
             {"<applet>A<br>B<applet>C</applet>D</applet>E", "E"},
             {Repeated("<div>", 600) + "<title>T</title>x", "x"},
         }) {
        EXPECT_EQ(ShownLines(BookOfHtml(html)), shown) << html;
    }
}

// Whatever hidden markup begins an item, its marker goes to the item's first shown text.
TEST_F(Roads, EveryItemShowsItsMarker) {
    // Each kind of hidden markup stands directly behind <li>, where the marker is due but there is
    // no text yet to carry it.
    for (const std::string hidden : {"<title>t</title>", "<style>s</style>", "<script>s</script>", "<!--c-->",
                                     "<!DOCTYPE d>", "<?p?>", "<applet>a</applet>"}) {
        // The second item is tested as well as the first: its marker has to wait in the same way,
        // and the number must still rise by one.
        EXPECT_EQ(ShownLines(BookOfHtml("<ol><li>" + hidden + "a<li>" + hidden + "b</ol>")), "1. a|2. b") << hidden;
        // In an unordered list the marker is the byte \x10 and a space.
        EXPECT_EQ(ShownLines(BookOfHtml("<ul><li>" + hidden + "a</ul>")), "\x10 a") << hidden;
    }
}

TEST_F(Roads, StrayLeadBytesAreBlankedAllThroughALongText) {
    // The page is 210,000 bytes long, more than a 16-bit offset can reach. The result is as long
    // as the input, since each \xC2 is replaced by one space. Comparing inside EXPECT_TRUE keeps a
    // failure from printing both texts.
    EXPECT_TRUE(BookOfHtml(Repeated("x\xC2\xBB", 70'000)).text == Repeated("x \xBB", 70'000));
}

TEST_F(Roads, LinksAndAnchorsGoByTheOrderOfTheirAttributes) {
    // An aggregate, so that a row can leave out its last list when the file gives the same targets
    // alone and in a package.
    struct Case {
        std::string markup;
        std::vector<uint32_t> inOneFile;
        // Copies inOneFile unless the row gives a third list. Members are initialised in the order
        // of their declaration, so this one has to stay below inOneFile.
        std::vector<uint32_t> inAPackage = inOneFile;
    };
    // The markup stands on page 2, behind a link to "t" and an anchor "top".
    for (const Case& expected : {
             Case{"<a name=t>x</a>", {2}},
             Case{"<a name=s></a><a id=t></a>x", {2}},
             Case{"<h3 id=t class=c>x</h3>", {2}},
             Case{"<a name=t class=c>x</a>", {0}},
             Case{"<a name=t></a><img src=gone.png>x", {0}},
             Case{Repeated("<a name=s></a>", 9) + "<a name=t></a>x", {2}},
             Case{Repeated("<a name=s></a>", 10) + "<a name=t></a>x", {0}},
             Case{"<a href=other.htm#top class=c>x</a>", {0, 1}},
             Case{"<a href=#top class=c title=t>x</a>", {0}},
             Case{"<a name=t href=#top>x</a>", {0, 1}},
             Case{"<a href=#top name=t>x</a>", {2, 1}, {2}},
             Case{"<a href>x</a> <a href=#>y</a> <a href=top>z</a>", {0, 0, 0, 1}},
             Case{"<a href=top.html>x</a>", {0, 0}, {0, 1}},
         }) {
        // "go" and eleven lines of kPage fill page 1, and the twelfth begins page 2, where the
        // markup follows it. A link to "top" therefore gives 1 and a link to "t" gives 2.
        const std::string html = "<p><a name=top></a><a href=#t>go</a>" + kPage + "<p>" + expected.markup;
        // The first entry belongs to the link "go", and is 0 when the markup makes no anchor "t";
        // the others belong to the markup's own links. {0, 1} thus says that "t" was not found and
        // that the row's link leads to "top". With nine empty anchors before it "t" is still
        // found, with ten it is not.
        EXPECT_EQ(TargetPages(BookOfHtml(html)), expected.inOneFile) << expected.markup;
        // Only the manifest is written here. The chapter page.htm is the page that BookOfHtml has
        // just converted, so the two conversions must stay in this order.
        scratch.Write("book.opf", Manifest({"page.htm"}));
        EXPECT_EQ(TargetPages(BookOf("book.opf")), expected.inAPackage) << expected.markup;
    }
}

TEST_F(Roads, APackageJoinsItsChaptersAndLinksLeadToThem) {
    // A path of 305 characters, made of short directory names, so that its whole length is tested
    // and not that of one name.
    const std::string deep = Repeated("directory/", 30) + "c.htm";
    scratch.Write("a.htm", "<p><a href=b.html>b</a> <a href=" + deep + ">c</a> <a href=gone.htm>g</a>" + kPage);
    // The three bytes before <p> are a UTF-8 byte-order mark, which must not show in front of
    // "two".
    scratch.Write("b.html", "\xEF\xBB\xBF<p>two" + kPage);
    // The link names a.htm without a way up out of the thirty directories, and is still expected
    // to lead to the first chapter.
    scratch.Write(deep, "<p><a href=a.htm>three</a>");
    // Writing a file below dir.htm makes dir.htm itself a directory, which exists but cannot be
    // read as a chapter.
    scratch.Write("dir.htm/x", "");
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The chapter
    // must be refused without that wait, or the test would hang.
    ASSERT_EQ(mkfifo(scratch.PathOf("pipe.htm").c_str(), S_IRUSR | S_IWUSR), 0);
    // The unreadable chapters stand between and behind the good ones, so that leaving one out must
    // not stop or reorder the rest.
    scratch.Write("book.opf", Manifest({"a.htm", "gone.htm", "b.html", "dir.htm", deep, "pipe.htm"}));

    // A chapter that cannot be read is left out, and named.
    const StoredBook book = BookOf("book.opf");
    // The '/' begins a new page. Page 2 holds the last line of the first chapter, "two" and ten
    // lines of the second; its other two lines and "three" are page 3.
    EXPECT_EQ(ShownLines(book), "b c g" + Repeated("|x", 11) + "/x|two" + Repeated("|x", 10) + "/x|x|three");
    // The links to b.html and to the deep file give 2 and 3, the one to the missing gone.htm gives
    // 0, and the link back from the last chapter gives 1.
    EXPECT_THAT(TargetPages(book), ElementsAre(2, 3, 0, 1));
    // A chapter left out is told in a notice alone, whereas a missing frame also brings up a box.
    EXPECT_THAT(boxes, IsEmpty());
    const std::string leftOut = "warning: left out the chapter \"" + scratch.Root() + '/';
    EXPECT_THAT(notices,
                ElementsAre(leftOut + "gone.htm\": No such file or directory", leftOut + "dir.htm\": Is a directory",
                            leftOut + "pipe.htm\": Operation not supported"));
    EXPECT_THAT(traces, testing::AllOf(testing::StartsWith("\n href= \n"), testing::EndsWith("\n TEXT:three\n")));
}

// Each row's files are made into a package and into a frameset, in the order given.
TEST_F(Roads, ALinkLeadsToTheFirstAnchorOfItsNameInTheFileThatItNames) {
    struct Case {
        // The names serve both as paths to write and as the text of the manifest and the frame
        // elements, so a row decides how each file is named.
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<uint32_t> inAPackage;
        // Differs from inAPackage only where a link names a whole file, which has a target in a
        // package but not in a frameset.
        std::vector<uint32_t> inAFrameset = inAPackage;
    };
    // Every copy has the same anchor name and a link to it, so the targets 1, 2 and 3 show that
    // "#top" stays within its own file.
    const std::string chapter = "<h1 id=top>C</h1><p><a href=#top>up</a>" + Repeated("<p>x", 9);
    // A link whose file is unknown or lacks the anchor falls back on an anchor of that name
    // elsewhere. In the first row x.html is not in the book and c.html has no "only", yet both
    // links lead to page 1. In the row of x.en.html and x.de.html both files count as "x", so
    // "x.de.html#n" leads to the first of them on page 1, while "#n" stays in its own file on page
    // 2.
    for (const Case& expected : {
             Case{{{"a.html",
                    "<h1 id=top>A</h1><p><a href=c.html#top>c</a> <a href=x.html#top>x</a> <a href=c.html#only>o</a>"
                    "<p><a name=only>only</a>" +
                        kPage},
                   {"c.html", "<h1 id=top>C</h1>" + kPage + "<p><a href=#top>back</a>"}},
                  {2, 1, 1, 2}},
             Case{{{"nav.html", "<h2 id=s>Contents</h2><p><a href=main.html#s>main</a>"},
                   {"main.html", kPage + kPage + "<h2 id=s>Main</h2>"}},
                  {3}},
             Case{{{"one.htm", chapter}, {"two.htm", chapter}, {"three.htm", chapter}}, {1, 2, 3}},
             // Only a package's chapter is an anchor.
             Case{{{"a.htm", "<p><a href=b.html>b</a> <a href=b.html#n>n</a>" + kPage},
                   {"b.html", "<p><a name=n>b</a>"}},
                  {2, 2},
                  {0, 2}},
             Case{{{"a.htm", "<p><a href=b.html>b</a><p><a name=b>b</a>" + kPage}, {"b.html", "<p>b"}}, {1}},
             // A file is named by its name up to the first '.', as the manifest or the frame writes it.
             Case{{{"a.htm",
                    "<p><a name=n>a</a><p><a href=sub/c.html#n>1</a> <a href=c.html#n>2</a> <a "
                    "href=../sub/c.en.html#n>3</a>" +
                        kPage},
                   {"sub/c.en.html", "<p><a name=n>c</a>"}},
                  {2, 1, 1}},
             Case{
                 {{"x.en.html", "<p><a name=n>en</a>" + kPage},
                  {"x.de.html", "<p><a name=n>de</a><p><a href=x.de.html#n>de</a> <a href=#n>own</a> <a href=#m>m</a>"},
                  {"m.htm", "<p><a name=m>m</a>"}},
                 {1, 2, 2}},
         }) {
        std::vector<std::string> names;
        std::string frameset = "<frameset>";
        // Files of earlier rows remain in the scratch directory, but the manifest and the frameset
        // name only those of this row.
        for (const auto& [name, html] : expected.files) {
            scratch.Write(name, html);
            names.push_back(name);
            frameset += "<frame src=" + name + ">";
        }
        scratch.Write("book.opf", Manifest(names));
        scratch.Write("frames.htm", frameset);
        EXPECT_EQ(TargetPages(BookOf("book.opf")), expected.inAPackage) << names[0];
        EXPECT_EQ(TargetPages(BookOf("frames.htm")), expected.inAFrameset) << names[0];
    }

    // A frame's file is named by its source as its own frame element writes it, relative to the frameset around it.
    scratch.Write("top.htm", "<frameset><frame src=b.htm><frame src=sub/inner.htm>");
    scratch.Write("sub/inner.htm", "<frameset><frame src=a.htm>");
    scratch.Write("b.htm", "<p><a name=z>b</a><p><a href=a.htm#z>a</a> <a href=sub/a.htm#z>a</a>");
    scratch.Write("sub/a.htm", kPage + "<p><a name=z>a</a>");
    // The frame inside sub writes its source as a.htm, so "a.htm#z" finds that file's anchor on
    // page 2. "sub/a.htm" is not how any frame writes it, so that link falls back on the "z" of
    // b.htm on page 1.
    EXPECT_THAT(TargetPages(BookOf("top.htm")), ElementsAre(2, 1));
}

// The books are in the small font, and the text of each target begins at the foot of a page or at the top of the next.
TEST_F(Roads, ALinkLeadsToThePageWhereTheTextOfItsTargetBegins) {
    struct Case {
        uint16_t device;
        std::vector<std::pair<std::string, std::string>> files;  // Made into a package when there are two.
        // One page for each stored link, in the order of the links. In the row {1, 0, 0} both
        // zeros come from the link to "#y", which has no anchor.
        std::vector<uint32_t> targets;
    };
    // Long enough to run over several lines. When it begins at the foot of a page its end lies on
    // the next, and the target must be the page where it begins.
    const std::string text = Repeated("two lines of text ", 10);
    const std::string paragraphs = Repeated("<p>short", 14);
    // Replaces the large font for this whole test, so the count of 12 lines a page does not hold
    // here.
    fontMode = FONT_SMALL;
    for (const Case& expected : {
             // A permalink that does not fit beside the heading takes the heading's last word to the next page.
             Case{DEVICE_89,
                  {{"page.htm", "<p><a href=#t>go</a>" + Repeated("<p>short", 7) +
                                    "<p>their usage.</p><h2 id=t>Creating a custom theme<a href=#t>x</a></h2>"}},
                  {1, 1}},
             Case{DEVICE_92,
                  {{"page.htm", "<p><a href=#x>go</a>" + paragraphs + "<p>last.</p>\n<a name=x></a>\n<h3>X</h3>"}},
                  {2}},
             Case{DEVICE_92,
                  {{"page.htm", "<p><a href=#x>go</a>" + paragraphs + "<p><a href=#y id=x>" + text}},
                  {1, 0, 0}},
             Case{DEVICE_92,
                  {{"page.htm",
                    "<p><a href=#a>a</a> <a href=#b>b</a>" + paragraphs + "<p><a name=a></a><a name=b></a>" + text}},
                  {1, 1}},
             // A chapter's own anchor of the chapter's name comes before the chapter's name.
             Case{DEVICE_92,
                  {{"intro.html", "<p><a href=tables.html>tables</a>"},
                   {"tables.html", "<p>" + text + paragraphs + "<h1 id=tables>Tables</h1><p><a href=#tables>up</a>"}},
                  {1, 2}},
         }) {
        // Set anew in each row, as the number of lines on a page, and so the row's filling, is
        // chosen for one device.
        deviceCode = expected.device;
        std::vector<std::string> names;
        for (const auto& [name, html] : expected.files) {
            scratch.Write(name, html);
            names.push_back(name);
        }
        scratch.Write("book.opf", Manifest(names));
        // A single file is converted directly and the manifest written above goes unused; two
        // files are read through it.
        EXPECT_EQ(TargetPages(BookOf(names.size() == 1 ? names[0] : "book.opf")), expected.targets)
            << expected.files.back().second;
    }
}

// Whichever run the empty links and anchors around a heading hand the start of a paragraph to, a heading line holds
// only heading text and a body line only body text.
TEST_F(Roads, AHeadingAndTheBodyTextBesideItShareNoLine) {
    // In the third row the text has bars of its own: in "|#| undefined" the first '|' parts the
    // lines, '#' marks the second heading line, and the next '|' is text.
    for (const auto& [html, shown] : {
             std::pair("<p>See the notes below.</p>\n<h3 id=x>\n <code>Limits</code></h3>",
                       "See the notes below.|#Limits"),
             {"<p>Time in milliseconds.</p>\n<h4 id=tref><div><a href=#tref></a></div>\n"
              "<div>\n <a name=tref>tref()</a> = reference()</div></h4>",
              "Time in milliseconds.|#tref() = reference()"},
             {"<p>Each trace tag is described in detail in <a href=#t5>Module:trace/5</a>.</p>\n"
              "<h4 id=tracee><div><a href=#tracee></a></div>\n"
              "<div>\n <a name=tracee>tracee()</a> = port() | pid() | undefined</div></h4>",
              "Each trace tag is described in|detail in Module:trace/5.|#tracee() = port() | pid()|#| undefined"},
             {"<h3 id=d><div>Description</div>\n<div><a href=#d></a></div></h3>\n"
              "<p>\n <b>Warning:</b> use this functionality with extreme care.</p>",
              "#Description|Warning: use this functionality|with extreme care."},
         }) {
        EXPECT_EQ(ShownLines(BookOfHtml(html)), shown) << html;
    }
    // The same rule across files: the heading is a whole chapter, with body text in the chapters
    // before and after it and no markup shared between them.
    scratch.Write("a.htm", "<p>The first chapter ends here.</p>");
    scratch.Write("b.htm", "<h2>Second</h2>");
    scratch.Write("c.htm", "<body>Text that opens the third file.</body>");
    scratch.Write("book.opf", Manifest({"a.htm", "b.htm", "c.htm"}));
    EXPECT_EQ(ShownLines(BookOf("book.opf")), "The first chapter ends here.|#Second|Text that opens the third file.");
}

// Inline runs go on with each other, but text on either side of a block's edge runs on only where white space parts it.
// Nor does a line take in text that it does not measure, which could draw it past the page.
TEST_F(Roads, WordsOfTwoBlocksNeverTouchOnALine) {
    // The div that holds only a no-break space must neither make a line nor join its neighbours.
    const std::string words =
        "<body><div>WORD0</div><div>&nbsp;</div><div>WORD1</div><div>WORD2</div><div>WORD3</div>"
        "<div>WORD4</div><div>WORD5</div></body>";
    // The two rows with a pre after plain text differ in one space: "the form<pre>" breaks the
    // line, while "program <pre>" runs on. Inside a link the pre runs on without a space, which
    // gives "xabce".
    for (const auto& [html, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {"<div>Show Source</div><div>Navigation</div>", "Show Source|Navigation"},
             {"<p>It is always built.</p><div><pre>add_target(Name)</pre></div>",
              "It is always built.|add_target(Name)"},
             {"<p>one</p><a href=\"#x\">two</a>", "one|two"},
             {"<dl><dt>term</dt><dd>def</dd></dl>after", "term|def|after"},
             {"<blockquote>quoted</blockquote>next<center>c</center>d<hr>e", "quoted|next|c|d|e"},
             {"<div>a </div><div>b</div>", "a|b"},
             {"<p>a <b>bold</b>, and <a href=\"#x\">link</a>.</p>", "a bold, and link."},
             {"<div>one<!-- c -->two</div>", "one|two"},
             {words, "WORD0|WORD1|WORD2|WORD3|WORD4|WORD5"},
             // The reader leaves the tags of a pre out of the tree.
             {"It is always built.<pre>add_target(Name)</pre>Then more.",
              "It is always built.|add_target(Name)|Then more."},
             {"<li>Load the program <pre>gdb myprog.exe</pre>Notes:", "\x10 Load the program gdb myprog.exe|Notes:"},
             {"<p>the form<pre>static void f();</pre></p>", "the form|static void f();"},
             {"<p>keep <b>bold</b> and <code>code</code> together</p>", "keep bold and code together"},
             {"x<a href=#y>a<pre>b</pre><tt>c</tt>e</a>d", "xabce|d"},
             {"<tt>a <pre></tt>b<tt>c</tt>", "a bc"},
         }) {
        // Each row must give the same lines in both fonts, so none of the expected breaks may come
        // from the width of the page.
        for (const uint16_t font : {FONT_SMALL, FONT_LARGE}) {
            fontMode = font;
            EXPECT_EQ(ShownLines(BookOfHtml(html)), shown) << html << " in font " << font;
        }
    }
    deviceCode = DEVICE_89;
    // This setting stores two layouts in one book, and the words must be kept apart in each of
    // them.
    fontMode = FONT_BOTH;
    const StoredBook book = BookOfHtml(words);
    for (const size_t layout : {0, 1}) EXPECT_EQ(ShownLines(book, layout), "WORD0|WORD1|WORD2|WORD3|WORD4|WORD5");
}

// White space that does not go on from a line makes none of its own, and its anchors still name their page.
TEST_F(Roads, NoLineShowsWhiteSpaceAlone) {
    // Between "one" and "two" stand three anchors with nothing but spaces around them. The spaces
    // must vanish without taking the anchors with them.
    const std::string anchors = "<p>one</p><p><a name=a1></a> <a name=a2></a> <a name=a3></a> </p><p>two</p>";
    const std::string links = "<p><a href=#a1>1</a> <a href=#a2>2</a> <a href=#a3>3</a>";
    for (const uint16_t font : {FONT_SMALL, FONT_LARGE}) {
        fontMode = font;
        // The space behind the <br> would begin the new line and is dropped, while the one between
        // "b" and "c" goes on from text and stays.
        EXPECT_EQ(ShownLines(BookOfHtml("<p>a,<br> <b>b</b> c</p>")), "a,|b c") << font;
        const StoredBook book = BookOfHtml(anchors + links + kPage + kPage);
        EXPECT_THAT(ShownLines(book), testing::StartsWith("one|two|1 2 3|x|")) << font;
        // A 0 here would mean that an anchor was lost together with the white space beside it.
        EXPECT_THAT(TargetPages(book), ElementsAre(1, 1, 1)) << font;
    }
}

TEST_F(Roads, FramesAreReadInPlaceOfTheirFramesets) {
    scratch.Write("top.htm",
                  "<frameset><frame src=sub/inner.htm><frame src=gone.htm><frame src=b.htm name=b>"
                  "<frame src=sub/a.htm><noframes><p>top</noframes></frameset>");
    // A frame's source is found relative to the file that names it, and a backslash parts
    // directories as a slash does: "..\c.htm" inside sub is the c.htm beside top.htm.
    scratch.Write("sub/inner.htm", "<frameset><frame src=a.htm><frame src=..\\c.htm></frameset>");
    scratch.Write("sub/a.htm", "<p>a");
    scratch.Write("b.htm", "<p><a href=c.htm#c>b</a>");
    scratch.Write("c.htm", "<p><a name=c>c</a>");

    const StoredBook book = BookOf("top.htm");
    // The noframes text comes first although it stands last in the file. Then inner.htm gives "a"
    // and "c" in its own place, the missing frame gives nothing, and sub/a.htm is read a second
    // time.
    EXPECT_EQ(ShownLines(book), "top|a|c|b|a");
    EXPECT_THAT(TargetPages(book), ElementsAre(1));
    // The missing frame is reported once and does not end the conversion.
    EXPECT_THAT(boxes, ElementsAre("veltran.exe: This file cannot be opened. (30)"));
    EXPECT_THAT(notices, ElementsAre(HasSubstr("gone.htm")));
}

TEST_F(Roads, AFrameThatIsOneOfItsEnclosingFilesIsPassedOver) {
    // Following any frame that leads back to an enclosing file would begin the same nesting again
    // without end. Here top.htm names itself directly, and again through a link.
    scratch.Write("top.htm", "<frameset><frame src=top.htm><frame src=sub/inner.htm><frame src=alias.htm>");
    // Both enclosing files appear under other spellings of their paths, so comparing the sources
    // as written would not find them.
    scratch.Write("sub/inner.htm", "<frameset><frame src=../sub/../top.htm><frame src=./inner.htm><frame src=a.htm>");
    scratch.Write("sub/a.htm", "once");
    // The link's target is relative to the link's own directory. No tidying of the path alias.htm
    // shows that it is top.htm; only following the link does.
    std::filesystem::create_symlink("top.htm", scratch.PathOf("alias.htm"));
    EXPECT_EQ(ShownLines(BookOf("top.htm")), "once");
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Roads, FiftyFilesMakeABook) {
    scratch.Write("a.htm", "a");
    // With frames.htm itself, 49 frames make fifty files.
    scratch.Write("frames.htm", "<frameset>" + Repeated("<frame src=a.htm>", 49));
    // The round brackets ask for fifty copies of one name. A chapter that is listed again is read
    // again, not dropped as a duplicate.
    scratch.Write("book.opf", Manifest(std::vector<std::string>(50, "a.htm")));
    EXPECT_EQ(BookOf("frames.htm").text, Repeated("a", 49));
    EXPECT_EQ(BookOf("book.opf").text, Repeated("a", 50));
}

TEST_F(Roads, AnInputWithoutADirectoryFindsItsNeighbours) {
    scratch.Write("a.htm", "found");
    scratch.Write("frames.htm", "<frameset><frame src=a.htm>");
    scratch.Write("book.opf", Manifest({"a.htm"}));
    // Has to live through the loop, since the inputs below are bare names that are looked up in
    // the current directory.
    const CurrentDirectory inScratch(scratch.Root());
    for (const char* input : {"frames.htm", "book.opf"}) {
        // The name is passed without any directory, so the files that it refers to must be found
        // without one as well.
        ASSERT_EQ(ConvertPath(input), 1);
        EXPECT_EQ(ReadBook(ReadFile(output)).text, "found");
    }
}

}  // namespace
}  // namespace html2qim
