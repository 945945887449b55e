#include <filesystem>

#include <gmock/gmock.h>

#include "htmlreader/output/slide_writer.h"
#include "htmlreader/tree/outline.h"
#include "tests/htmlreader/output/output_test_support.h"

namespace html2qim {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kTalk = "<title>T</title>intro<p>more<h2>One</h2>first<h2>Two</h2>second";

class SlideWriter : public testing::Test {
protected:
    SlideWriter() { std::filesystem::current_path(directory.Root()); }
    ~SlideWriter() override { std::filesystem::current_path(formerDirectory); }

    static bool Write(std::string_view input, const std::string& configuration = "") {
        const TestDocument document(input, "split: yes\n" + configuration);
        return WriteSlides(document.Lexer(), document.Root());
    }

    const std::filesystem::path formerDirectory = std::filesystem::current_path();
    const Scratch directory;
};

TEST_F(SlideWriter, WritesEachSectionInsideTheWholeDocument) {
    const std::string start =
        "<html>\n<head>\n<meta content=\"blendTrans(Duration=3)\" http-equiv=\"Page-Enter\">\n"
        "<title>T</title>\n</head>\n<body>\n";
    const std::string rule = "<br clear=\"all\">\n<hr>\n";
    const std::string end = "</div>\n</body>\n</html>\n\n";
    const std::string firstLinks = "<center><small><a href=\"slide2.html\">next</a></small></center>\n";
    const std::string middleLinks =
        "<center><small><a href=\"slide1.html\">previous</a> | \n<a href=\"slide1.html\">start</a> | \n"
        "<a href=\"slide3.html\">next</a></small></center>\n";
    const std::string lastLinks =
        "<center><small><a href=\"slide2.html\">previous</a> | \n<a href=\"slide1.html\">start</a>\n"
        "</small></center>\n";

    ASSERT_TRUE(Write(kTalk));
    EXPECT_EQ(ReadFile("slide1.html"), start + "<div onclick=\"document.location='slide2.html'\">\n" +
                                           "intro\n\n<p>more</p>\n\n" + rule + firstLinks + end);
    EXPECT_EQ(ReadFile("slide2.html"), start + "<div onclick=\"document.location='slide3.html'\">\n" + middleLinks +
                                           "<hr>\n<h2>One</h2>\n\nfirst\n" + rule + middleLinks + end);
    EXPECT_EQ(ReadFile("slide3.html"), start + "<div onclick=\"document.location='slide1.html'\">\n" + lastLinks +
                                           "<hr>\n<h2>Two</h2>\n\nsecond\n" + rule + lastLinks + end);
}

TEST_F(SlideWriter, EndsWithABareFrameWhenTheBodyBeginsWithAHeading) {
    ASSERT_TRUE(Write("<h2>One</h2>", "indent: auto\nuppercase-tags: yes\noutput-xml: yes"));
    EXPECT_THAT(ReadFile("slide1.html"), HasSubstr("\n    <HR />\n      <H2>One</H2>\n    <br clear"));
    EXPECT_THAT(ReadFile("slide2.html"), HasSubstr("'slide1.html'\">\n    <br clear"));
}

TEST_F(SlideWriter, DeletesLeftOverSlidesUpToTheFirstGap) {
    for (const char* name : {"slide4.html", "slide5.html", "slide7.html"}) directory.Write(name, "old");
    ASSERT_TRUE(Write(kTalk));
    EXPECT_THAT(directory.Names(), ElementsAre("slide1.html", "slide2.html", "slide3.html", "slide7.html"));
}

TEST_F(SlideWriter, FailsButGoesOnWhenAFileCannotBeWritten) {
    std::filesystem::create_directory("slide2.html");
    EXPECT_FALSE(Write(kTalk));
    EXPECT_THAT(ReadFile("slide3.html"), AllOf(HasSubstr("second"), Not(HasSubstr("first"))));

    const FileSizeLimit fullDisk(100);
    EXPECT_FALSE(Write("text"));
}

TEST_F(SlideWriter, WritesNothingWithoutABody) {
    for (const char* input : {"<title>T</title>", "<frameset><noframes><body>text"}) {
        const TestDocument document(input, "split: yes");
        EXPECT_FALSE(WriteSlides(document.Lexer(), document.Root()));
        EXPECT_THAT(document.Output(), HasSubstr("Can't create slides - document is missing a body element.\n"));
        EXPECT_THAT(directory.Names(), IsEmpty());
    }
}

TEST_F(SlideWriter, PrintsABodyInsideTheBodyAsItStands) {
    ASSERT_TRUE(Write("<div><noframes>inner"));
    EXPECT_THAT(ReadFile("slide1.html"), HasSubstr("<body>\ninner\n</body>"));
}

TEST(Transition, RevealsOnlyForTheNumberedKinds) {
    const TestDocument document("<title>T</title>");
    AddTransitionMeta(document.Lexer(), document.Root(), 23, 0.25);
    AddTransitionMeta(document.Lexer(), document.Root(), 24, 1e7);
    EXPECT_EQ(DescribeChildren(document.Lexer(), *FindHeadElement(document.Root())),
              "meta[http-equiv=Page-Enter content=blendTrans(Duration=1e+07)] "
              "meta[http-equiv=Page-Enter content=revealTrans(Duration=0.25,Transition=23)] title('T')");
}

}  // namespace
}  // namespace html2qim
