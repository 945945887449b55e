// What a front end sees of the two exported functions.

#include <dlfcn.h>

#include <filesystem>
#include <regex>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/converter/front_end.h"
#include "tests/image/picture_test_support.h"
#include "tests/support/captured_output.h"
#include "tests/support/repeated.h"

namespace html2qim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The front end posts its cancel just before the queue is emptied for the `CancelPoint`-th time.
const FrontEnd* Canceller = nullptr;
// Each PeekMessageA call below counts it down; the step from 1 to 0 posts the cancel, and 0 leaves
// the queue alone.
int CancelPoint = 0;

const std::string kQuestion =
    "Warning: The file name you have chosen already exists.\n\nDo you want to overwrite the existing file? (24)";
const std::string kCannotOpen = "veltran.exe: This file cannot be opened. (30)";
const std::string kHtmlFailed = "ERROR: HTML convert failed. (10) owned";
const std::string kPackageFailed = "ERROR: OEB convert failed. (10) owned";

// Gives each test one page of three paragraphs, and a frameset and a package that both lead to it,
// so the three inputs must show the same text.
class Entry : public testing::Test, public FrontEnd {
protected:
    Entry() {
        scratch.Write("in/a.htm", "<p>one<p>two<p>three");
        scratch.Write("in/frames.htm", "<frameset><frame src=a.htm></frameset>");
        scratch.Write("in/book.opf", Manifest({"a.htm"}));
    }

    // The test must have written "earlier" to book.qim first. A staged file left beside the book
    // would show up as one more name.
    void ExpectOnlyTheEarlierBook() const {
        EXPECT_EQ(ReadFile(output), "earlier");
        EXPECT_THAT(scratch.Names(), ElementsAre("book.qim", "html2qim.conf", "in"));
    }

    // The package stays last: the progress test knows it by comparing its pointer with that of
    // `back()`.
    static constexpr std::array kRoads = {"in/a.htm", "in/frames.htm", "in/book.opf"};
};

// The steps up to 95 fit equal parts of 95, cut to whole numbers: thirds give 31, 63 and 95,
// quarters give 23, 47, 71 and 95.
TEST_F(Entry, ReportsRisingProgressOnEveryRoad) {
    fontMode = FONT_BOTH;
    for (const char* name : kRoads) {
        // An output left from the turn before would bring up the overwrite question, and `boxes`
        // must stay empty.
        std::filesystem::remove(output);
        EXPECT_EQ(ShownLines(BookOf(name), 1), "one|two|three");
        // A package has one record more, for its file's key.
        if (name == kRoads.back()) EXPECT_THAT(progress, ElementsAre(23, 47, 71, 95, 98, 100));
        else EXPECT_THAT(progress, ElementsAre(31, 63, 95, 98, 100)) << name;
        EXPECT_THAT(boxes, IsEmpty());
        EXPECT_THAT(notices, IsEmpty());
    }
    // The missing picture still makes the parts quarters, 23, 47 and 71, but the fourth step, 95,
    // does not come.
    BookOfHtml("<p>a<img src=gone.png><p>b");
    EXPECT_THAT(progress, ElementsAre(23, 47, 71, 98, 100));
}

TEST_F(Entry, OpensTheFileThatIsNamed) {
    // Each file holds its own name, and all five exist before the first is opened, so a spelling
    // taken for another would show the wrong text.
    for (const char* name : {"a.htm", "a.HTM", "a.html", "a.HTML", "a.htmx"}) scratch.Write(name, name);
    for (const char* name : {"a.htm", "a.HTM", "a.html", "a.HTML", "a.htmx"}) EXPECT_EQ(ShownLines(BookOf(name)), name);
    // The manifest's backslash must lead into the directory `in`, as a slash would.
    scratch.Write("b.OPF", Manifest({"in\\a.htm"}));
    EXPECT_EQ(ShownLines(BookOf("b.OPF")), "one|two|three");
}

// Each refusal is told before anything is asked. An extension that names no driver then goes through the motions.
TEST_F(Entry, SaysWhyItRefusesAPath) {
    scratch.Write("book.qim", "earlier");
    // "in/a.htm" has 8 bytes, so filling up to 191 gives 199, the longest path allowed; one more
    // slash in front makes 200. Repeated slashes count as one, so the path still leads to the
    // page. The root itself must not be longer than 191 bytes.
    const std::string longest = scratch.Root() + Repeated("/", 191 - scratch.Root().size()) + "in/a.htm";
    const std::string tooLong = '/' + longest;
    const std::string noExtension = " has no extension that begins with htm, HTM, opf or OPF";
    for (const auto& [input, reason] : {
             // Only the first entry names its type. The list's type is deduced from it, and the
             // bare braces after it are converted.
             std::pair<std::string, std::string>{"", "\"\"" + noExtension},
             {".htm", "\".htm\"" + noExtension},
             {"readme", "\"readme\"" + noExtension},
             {"in\\readme", "\"in/readme\"" + noExtension},
             {tooLong, "the input's path is longer than 199 bytes"},
         }) {
        EXPECT_EQ(ConvertPath(input.c_str()), 0);
        EXPECT_THAT(notices, ElementsAre(reason));
        EXPECT_TRUE(boxes.empty() && progress.empty());
    }
    // Case counts: "Htm" and "Html" match none of the four beginnings. In the last name the
    // hexadecimal escape ends before the "t", which is no hexadecimal digit, so the extension
    // starts with a single ESC byte that the notice must mask.
    for (const char* input : {"a.txt", "a.Htm", "Index.Html", "a.ht", "a.\x1Btxt"}) {
        EXPECT_EQ(ConvertPath(input), 0);
        EXPECT_THAT(notices, ElementsAre(HasSubstr(noExtension)));
        EXPECT_THAT(notices, Not(Contains(HasSubstr("\x1B"))));
        EXPECT_THAT(boxes, ElementsAre(kQuestion));
        EXPECT_THAT(progress, ElementsAre(100));
    }
    ExpectOnlyTheEarlierBook();

    EXPECT_EQ(ConvertPath(nullptr), 0);
    // The input is a good one, as the call with the same path two lines on shows, so only the null
    // output can be the cause of the 0.
    EXPECT_EQ(html2qim_main(longest.c_str(), nullptr, DEVICE_92, FONT_SMALL, nullptr), 0);
    EXPECT_TRUE(notices.empty() && boxes.empty() && progress.empty() && errors.empty());
    EXPECT_EQ(ConvertPath(longest.c_str()), 1);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(Entry, AsksBeforeItReadsOrOverwrites) {
    scratch.Write("book.qim", "earlier");
    answer = BOX_ANSWER_NO;
    // The file does not exist, yet no box says that it cannot be opened: after a "no" the input is
    // not even tried.
    EXPECT_EQ(Convert("missing.htm"), 0);
    EXPECT_THAT(boxes, ElementsAre(kQuestion));
    EXPECT_EQ(Convert("in/a.htm"), 0);
    ExpectOnlyTheEarlierBook();
}

TEST_F(Entry, SaysWhyItFailsAndKeepsTheEarlierBook) {
    scratch.Write("in/empty.htm", "<title>t</title>");
    // Writing a file below it makes in/dir.htm a directory.
    scratch.Write("in/dir.htm/x", "");
    // One paragraph more than the 50000 runs that the notice gives as the limit.
    scratch.Write("in/long.htm", Repeated("<p>x", 50'001));
    // Fifty frames and the frameset page itself make 51 files, while the manifest has to list 51
    // to pass the same limit of 50. A file that is listed again counts again.
    scratch.Write("in/crowd.htm", "<frameset>" + Repeated("<frame src=a.htm>", 50));
    scratch.Write("in/crowd.opf", Manifest(std::vector<std::string>(51, "a.htm")));
    scratch.Write("in/empty.opf", Manifest({"a.htm", "empty.htm"}));
    scratch.Write("in/gone.opf", Manifest({"gone.htm"}));
    scratch.Write("in/none.opf", Manifest({"style.css"}));
    scratch.Write("book.qim", "earlier");
    // The notices are a matcher and not a text, so that a case can ask for several in order, as
    // in/gone.opf does.
    struct Case {
        const char* name;
        std::string box;
        testing::Matcher<const std::vector<std::string>&> notices;
    };
    // The box for a file that cannot be opened is only for the input itself. A package's missing
    // chapter is merely left out, and in/gone.opf fails because no other remains; a chapter
    // without a body fails the whole package, even beside a good one.
    for (const Case& expected : {
             Case{"in/missing.htm", kCannotOpen, ElementsAre(HasSubstr("missing.htm\": No such file"))},
             {"in/missing.opf", kCannotOpen, ElementsAre(HasSubstr("missing.opf\": No such file"))},
             {"in/dir.htm", kCannotOpen, ElementsAre(HasSubstr("Is a directory"))},
             {"in/empty.htm", kHtmlFailed, ElementsAre(HasSubstr("empty.htm\" has no body"))},
             {"in/long.htm", kHtmlFailed, ElementsAre(HasSubstr("50000 runs"))},
             {"in/crowd.htm", kHtmlFailed, ElementsAre(HasSubstr("50 HTML files"))},
             {"in/crowd.opf", kPackageFailed, ElementsAre(HasSubstr("50 HTML files"))},
             {"in/empty.opf", kPackageFailed, ElementsAre(HasSubstr("empty.htm\" has no body"))},
             {"in/gone.opf", kPackageFailed,
              ElementsAre(HasSubstr("left out the chapter"), HasSubstr("none of the book's HTML files"))},
             {"in/none.opf", kPackageFailed, ElementsAre(HasSubstr("names no HTML file"))},
         }) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(Convert(expected.name), 0);
        EXPECT_THAT(boxes, ElementsAre(kQuestion, expected.box));
        EXPECT_THAT(notices, expected.notices);
        EXPECT_THAT(progress, IsEmpty());
        ExpectOnlyTheEarlierBook();
    }

    deviceCode = 90;
    EXPECT_EQ(Convert("in/a.htm"), 0);
    EXPECT_THAT(notices, ElementsAre(HasSubstr("no device 90")));
    ExpectOnlyTheEarlierBook();
}

TEST_F(Entry, FailsWhenTheOutputCannotBeMade) {
    // A directory, a path whose directory does not exist, and an empty name.
    for (const std::string& path : {scratch.PathOf("in"), scratch.PathOf("nowhere/book.qim"), std::string()}) {
        output = path;
        EXPECT_EQ(Convert("in/a.htm"), 0);
        // Leaves open whether the overwrite question comes before the failure.
        EXPECT_THAT(boxes, testing::Contains(kHtmlFailed));
        EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot write \"" + path)));
        EXPECT_THAT(scratch.Names(), ElementsAre("html2qim.conf", "in"));
    }
}

TEST_F(Entry, CanBeCancelledEachTimeItEmptiesTheQueue) {
    scratch.Write("book.qim", "earlier");
    for (const char* name : kRoads) {
        // The first three emptyings come after progress has reached 95 and the fourth after 98, so
        // even a cancel that late must leave the earlier book in place.
        for (int point = 1; point <= 4; ++point) {
            SCOPED_TRACE(std::string(name) + ", point " + std::to_string(point));
            Canceller = this;
            CancelPoint = point;
            EXPECT_EQ(Convert(name), 0);
            EXPECT_EQ(progress.back(), point == 4 ? 98U : 95U);
            EXPECT_THAT(boxes, ElementsAre(kQuestion));
            ExpectOnlyTheEarlierBook();
        }
    }
    // With nothing running, a cancel reports 0 and must not linger to stop the next conversion.
    EXPECT_EQ(HtmlConvertCancel(), 0);
    EXPECT_EQ(Convert("in/a.htm"), 1);
}

TEST_F(Entry, ShowsNoFailureBoxOnceCancelled) {
    onProgress = [](uintptr_t) { HtmlConvertCancel(); };
    // Ten bytes cannot hold a book, so the writing would fail and show its box if the cancel had
    // not come first.
    const FileSizeLimit limit(10);
    EXPECT_EQ(Convert("in/a.htm"), 0);
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Entry, LetsNoExceptionOut) {
    // An int is no `std::exception`, so only a handler for everything can stop it.
    onProgress = [](uintptr_t) { throw 1; };
    EXPECT_EQ(Convert("in/book.opf"), 0);
    EXPECT_THAT(scratch.Names(), ElementsAre("html2qim.conf", "in"));
}

// The second call comes while the first sends its first progress message, and the first has the state of the run.
TEST_F(Entry, RefusesAConversionWhileAnotherRuns) {
    BookOf("in/a.htm");
    // The identifier is taken out because it would make two sound books of the same page differ.
    const std::string alone = WithoutIdentifier(ReadFile(output));
    const std::vector<uintptr_t> aloneProgress = progress;
    const std::string secondOutput = scratch.Write("second.qim", "earlier");
    const std::string secondInput = scratch.PathOf("in/frames.htm");
    const auto convertSecond = [&] {
        // Input and output are good, as the last line of the test proves once nothing else runs,
        // so a refusal before that is due to the first conversion alone.
        return html2qim_main(secondInput.c_str(), secondOutput.c_str(), DEVICE_92, FONT_SMALL, nullptr);
    };
    const struct {
        const char* what;
        bool fromAnotherThread;
        bool cancelledFirst;  // by a third thread
    } cases[] = {
        {"from the window procedure", false, false},
        {"from another thread", true, false},
        {"from another thread, once the first is cancelled", true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        std::filesystem::remove(output);
        // -1 means not tried yet. The hook runs at each progress message, but the second call
        // belongs to the first of them only.
        int secondResult = -1;
        onProgress = [&](uintptr_t) {
            if (secondResult != -1) return;
            // Joined at once, so the cancel has been made before the second call. The cancelled
            // conversion is still unwinding and must keep the second out.
            if (row.cancelledFirst) std::thread(HtmlConvertCancel).join();
            // The join holds the first conversion inside its progress message until the second
            // returns, so the two surely overlap. A second that waited for its turn instead of
            // refusing would hang here.
            if (row.fromAnotherThread) std::thread([&] { secondResult = convertSecond(); }).join();
            else secondResult = convertSecond();
        };
        EXPECT_EQ(Convert("in/a.htm"), row.cancelledFirst ? 0 : 1);
        EXPECT_EQ(secondResult, 0);
        EXPECT_THAT(notices, ElementsAre(HasSubstr("another conversion is running")));
        EXPECT_THAT(boxes, IsEmpty());
        EXPECT_EQ(ReadFile(secondOutput), "earlier");
        if (row.cancelledFirst) {
            EXPECT_FALSE(std::filesystem::exists(output));
        } else {
            EXPECT_EQ(WithoutIdentifier(ReadFile(output)), alone);
            EXPECT_EQ(progress, aloneProgress);
        }
    }
    EXPECT_EQ(convertSecond(), 1);
}

TEST_F(Entry, StartsEveryConversionAfresh) {
    const std::string page = "caf\xE9 <ol><li>x</ol>y";
    BookOfHtml(page);
    const std::string first = WithoutIdentifier(ReadFile(output));
    // Leaves a character set and open lists, a link and a heading behind; any of them kept would
    // change the page when it is converted again.
    BookOfHtml("<meta content='charset=big5'><ul><li><ol><li><a href=x><h1><br>");
    // The length is given because the text ends in a zero byte, at which a plain literal would be
    // cut. The four bytes are a UTF-16 byte order mark and an "x".
    BookOfHtml(std::string("\xFF\xFEx\0", 4));
    BookOfHtml(page);
    EXPECT_EQ(WithoutIdentifier(ReadFile(output)), first);
}

// While it lives, the library writes to streams of the test's own.
class GivenStreams {
public:
    GivenStreams() {
        SetDiagnosticStream(diagnosticStream_);
        SetTraceStream(traceStream_);
    }
    ~GivenStreams() {
        // Null brings back stderr and stdout. This body runs before the members are destroyed, so
        // the library lets go of the streams while the captures still exist.
        SetDiagnosticStream(nullptr);
        SetTraceStream(nullptr);
    }
    GivenStreams(const GivenStreams&) = delete;
    GivenStreams& operator=(const GivenStreams&) = delete;

    std::string Diagnostics() const { return diagnostics_.Text(); }
    std::string Traces() const { return traces_.Text(); }

private:
    std::FILE* diagnosticStream_ = nullptr;
    std::FILE* traceStream_ = nullptr;
    // Members are set up in the order of their declaration. A pointer declared after its capture
    // would be made null again, and null stands for the standard stream.
    const CapturedOutput diagnostics_{diagnosticStream_};
    const CapturedOutput traces_{traceStream_};
};

TEST_F(Entry, WritesOnlyToTheStreamsThatItIsGiven) {
    scratch.Write("in/b.htm", "<p>Some <b>bold</i> text<img src=wide.gif><img src=bad.gif><a href=x>");
    scratch.Write("in/wide.gif", MakeGif({300, 4, [](int x, int) { return GreyPixel(x % 256); }, 8}));
    scratch.Write("in/bad.gif", "GIF89a");
    scratch.Write("in/book.opf", Manifest({"b.htm", "gone.htm"}));
    scratch.Write("in/bodiless.htm", "<title>none</title>");
    // The six characters that end a temporary directory's name differ from run to run.
    const auto withoutTemporaryNames = [](const std::string& text) {
        return std::regex_replace(text, std::regex("html2qim-\\w{6}"), "html2qim-");
    };
    // The package brings both warnings and traces, the page without a body warnings alone, so the
    // trace stream is also checked for staying empty.
    for (const auto& [name, traced] : {std::pair("in/book.opf", true), {"in/bodiless.htm", false}}) {
        Convert(name);
        const std::string standardErrors = withoutTemporaryNames(errors);
        const std::string standardTraces = withoutTemporaryNames(traces);
        EXPECT_THAT(standardErrors, Not(IsEmpty())) << name;
        EXPECT_EQ(standardTraces.empty(), !traced) << name;

        // Made only after the standard texts are copied, since the next run replaces them, and
        // destroyed at the end of the turn, so the next input starts on the standard streams
        // again.
        const GivenStreams given;
        Convert(name);
        EXPECT_EQ(withoutTemporaryNames(given.Diagnostics()), standardErrors) << name;
        EXPECT_EQ(withoutTemporaryNames(given.Traces()), standardTraces) << name;
        EXPECT_THAT(errors, IsEmpty()) << name;
        EXPECT_THAT(traces, IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace html2qim

// Stands in front of the platform's own, as the only way to tell one emptying of the queue from the next.
int PeekMessageA(WindowMessage* message, uint32_t removal) {
    // RTLD_NEXT finds the next definition after this one in the search order, where a plain call
    // would come back here.
    static const auto peek = reinterpret_cast<decltype(&PeekMessageA)>(dlsym(RTLD_NEXT, "PeekMessageA"));
    // Posted before the real peek, so that this same call can already find the cancel.
    if (html2qim::CancelPoint > 0 && --html2qim::CancelPoint == 0) html2qim::Canceller->PostCancel();
    return peek(message, removal);
}
