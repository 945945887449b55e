#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/host/host_process.h"
#include "tests/image/picture_test_support.h"
#include "tests/support/book_reader.h"
#include "tests/support/repeated.h"
#include "tests/support/scratch.h"

namespace html2qim {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kEraseLine = "\r\x1B[K";

// The host's temporary files go to a directory of the test's own, which must be empty at the end. Its configuration
// is the test's too, and empty unless the test writes it.
class Host : public testing::Test {
protected:
    Host() {
        scratch.Write("a.htm", "<p>Some <b>bold</b> text");
        scratch.Write("a.opf", R"(<manifest><item href="a.htm"/></manifest>)");
        scratch.Write("old.qim", "earlier");
        setenv("TMPDIR", temporaries.Root().c_str(), 1);
        setenv("HTML2QIM_CONFIG", configuration.c_str(), 1);
    }

    ~Host() override {
        unsetenv("TMPDIR");
        unsetenv("HTML2QIM_CONFIG");
        EXPECT_THAT(temporaries.Names(), IsEmpty());
    }

    const Scratch scratch;
    const Scratch temporaries;
    const Scratch settings;
    const std::string configuration = settings.Write("html2qim.conf", "");
    const CurrentDirectory inScratch{scratch.Root()};
};

struct Bars {
    size_t widest = 0;
    bool erased = true;  // Each bar before anything else is written, and the last one at the end.
};

// One line that says what is wrong, then the usage and nothing else.
testing::Matcher<std::string> WrongUsage(const std::string& reason) {
    return MatchesRegex("html2qim: " + reason + "\nusage: html2qim [^\n]+\n");
}

// As a shell sees it: not an exit status, but the signal itself.
bool EndedBy(const HostProcess& host, int signal) {
    return WIFSIGNALED(host.WaitStatus()) && WTERMSIG(host.WaitStatus()) == signal;
}

// A socket's name stays in its directory after the socket is closed.
void MakeSocketFile(const std::string& path) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int bound = bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(descriptor);
    if (bound != 0) throw std::runtime_error("cannot make the socket " + path);
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

Bars BarsIn(std::string_view output) {
    Bars bars;
    for (size_t at = output.find("\r["); at != std::string_view::npos; at = output.find("\r[", at + 1)) {
        const size_t end = output.find('%', at) + 1;
        bars.widest = std::max(bars.widest, end - at - 1);
        const std::string_view next = output.substr(end);
        bars.erased &= next.starts_with("\r[") || next.starts_with(kEraseLine);
    }
    return bars;
}

TEST_F(Host, EndsWithAStatusAndAReason) {
    scratch.Write("dir/kept", "");
    ASSERT_EQ(mkfifo("pipe", S_IRUSR | S_IWUSR), 0);
    MakeSocketFile("socket");
    std::filesystem::create_symlink("/dev/full", "full");
    scratch.Write("gaps.opf", R"(<manifest><item href="a.htm"/><item href="gone.htm"/></manifest>)");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        testing::Matcher<std::string> output;
        Attached attached = Attached::ToAPipe;
    };
    constexpr const char* kCannotShow = "html2qim: cannot write to standard output: No space left on device\n";
    const std::string tooLong = std::string(296, 'n') + ".qim";
    for (const Case& expected : std::vector<Case>{
             {{"--help"},
              0,
              AllOf(StartsWith("usage: html2qim"), HasSubstr("begins with htm or HTM"), HasSubstr("Exit status"))},
             {{"-h", "a.htm"}, 0, AllOf(StartsWith("usage: html2qim"), HasSubstr("130, 129 or 143"))},
             {{"--version", "--colour"}, 0, MatchesRegex("html2qim [0-9]+\\.[0-9]+\\.[0-9]+\n")},
             {{"--help"}, 1, kCannotShow, Attached::ToAPipeAndAFullDisk},
             {{"--version"}, 1, kCannotShow, Attached::ToAPipeAndAFullDisk},
             {{"a.opf", "quiet.qim"}, 0, ""},
             {{"--verbose", "a.opf", "loud.qim"}, 0, AllOf(HasSubstr("<b>"), HasSubstr("TEXT:Some bold text"))},
             {{"gaps.opf", "gaps.qim"},
              0,
              "html2qim: warning: left out the chapter \"./gone.htm\": No such file or directory\n"},
             {{}, 2, WrongUsage("INPUT and OUTPUT are missing")},
             {{"a.htm"}, 2, WrongUsage("OUTPUT is missing")},
             {{"a.htm", "b.qim", "c", "d"}, 2, WrongUsage("there is an operand after INPUT and OUTPUT: \"c\"")},
             {{"--colour", "a.htm", "b.qim"}, 2, WrongUsage("there is no switch \"--colour\"")},
             {{"--=x", "a.htm", "b.qim"}, 2, WrongUsage("there is no switch \"--\"")},
             {{"-fh", "a.htm", "b.qim"}, 2, WrongUsage("there is no switch \"-f\"")},
             {{"--ver", "a.htm", "b.qim"}, 2, WrongUsage("the switch \"--ver\" may be \"--verbose\" or \"--version\"")},
             {{"--v"}, 2, WrongUsage("the switch \"--v\" may be \"--verbose\" or \"--version\"")},
             {{"--fo=small", "a.htm", "b.qim"}, 2, WrongUsage("the switch \"--fo\" may be \"--font\" or \"--force\"")},
             {{"--verb", "--forc", "--fon=large", "a.opf", "c.qim"}, 0, HasSubstr("TEXT:Some bold text")},
             {{"--force=yes", "a.htm", "b.qim"}, 2, WrongUsage("the switch \"--force\" takes no value")},
             {{"a.htm", "b.qim", "--device"}, 2, WrongUsage("the switch \"--device\" needs a value")},
             {{"--device", "90", "a.htm", "b.qim"}, 2, WrongUsage("there is no device \"90\"")},
             {{"--font", "huge", "a.htm", "b.qim"}, 2, WrongUsage("there is no font \"huge\"")},
             {{"--force", "a.txt", "old.qim"}, 1, HasSubstr("has no extension that begins with")},
             {{std::string(196, 'a') + ".htm", "b.qim"}, 1, HasSubstr("longer than 199 bytes")},
             {{"--force", "a.htm", ".\\a.htm"}, 1, HasSubstr("is the input itself")},
             {{"a.htm", "old.qim"},
              1,
              AllOf(StartsWith("html2qim: overwrite \"old.qim\"?\n"), HasSubstr("the answer is No"),
                    Not(HasSubstr("extension")))},
             {{"a.htm", ""}, 1, "html2qim: the output's name is empty\n"},
             {{"a.htm", tooLong},
              1,
              "html2qim: the output \"" + tooLong + "\" has a longer name than its file system takes\n"},
             {{"a.htm", "dir"}, 1, "html2qim: the output \"dir\" is a directory\n"},
             {{"a.htm", "dir\\"}, 1, "html2qim: the output \"dir\\\" is a directory\n"},
             {{"a.htm", "missing/b.qim"},
              1,
              "html2qim: cannot make a file in the directory \"missing\": No such file or directory\n"},
             {{"a.htm", "a.htm/b.qim"},
              1,
              "html2qim: cannot make a file in the directory \"a.htm\": Not a directory\n"},
             {{"a.htm", "/dev/null"}, 1, "html2qim: the output \"/dev/null\" is no regular file\n"},
             {{"a.htm", "full"}, 1, "html2qim: the output \"full\" is no regular file\n"},
             {{"a.htm", "pipe"}, 1, "html2qim: the output \"pipe\" is no regular file\n"},
             {{"a.htm", "socket"}, 1, "html2qim: the output \"socket\" is no regular file\n"},
         }) {
        HostProcess host(expected.arguments, expected.attached);
        EXPECT_EQ(host.Finish(), expected.status) << host.Output();
        EXPECT_THAT(host.Output(), expected.output);
    }
    EXPECT_THAT(scratch.Names(), ElementsAre("a.htm", "a.opf", "c.qim", "dir", "full", "gaps.opf", "gaps.qim",
                                             "loud.qim", "old.qim", "pipe", "quiet.qim", "socket"));
    EXPECT_EQ(ReadFile("old.qim"), "earlier");
}

TEST_F(Host, PassesItsSwitchesOn) {
    ASSERT_EQ(HostProcess({"a.htm", "b.qim"}).Finish(), 0);
    EXPECT_THAT(ReadFile("b.qim"), StartsWith("**QV92P*\1"));
    EXPECT_EQ(ReadBook(ReadFile("b.qim")).fontMode, 0x3001U);

    ASSERT_EQ(HostProcess({"--device", "89", "--font", "both", "--force", "a.htm", "b.qim"}).Finish(), 0);
    EXPECT_THAT(ReadFile("b.qim"), StartsWith("**QV89**"));
    EXPECT_EQ(ShownLines(ReadBook(ReadFile("b.qim")), 1), "Some bold text");
}

TEST_F(Host, AsksAndShowsABarOnATerminal) {
    // Ctrl-C ends the host by its signal, which gives no exit status, and after it nothing is printed but the line's
    // end.
    constexpr std::string_view kQuestion = "html2qim: overwrite \"old.qim\"? [y/N] ";
    for (const auto& [keys, status] : {std::pair("\n", 1), {"no\n", 1}, {"\x03", -1}, {"y\n", 0}}) {
        EXPECT_EQ(ReadFile("old.qim"), "earlier");
        HostProcess host({"a.htm", "old.qim"}, Attached::ToATerminal);
        ASSERT_TRUE(host.WaitFor(kQuestion));
        host.Type(keys);
        EXPECT_EQ(host.Finish(), status) << host.Output();
        EXPECT_EQ(EndedBy(host, SIGINT), status == -1);
        EXPECT_EQ(host.WaitFor("####] 100%"), status == 0);
        const std::string answered = host.Output().substr(host.Output().find(kQuestion) + kQuestion.size());
        EXPECT_EQ(answered.find("html2qim: the existing file is kept") != std::string::npos, status == 1) << answered;
        EXPECT_EQ(answered.find("html2qim: ") != std::string::npos, status == 1) << answered;
    }
    EXPECT_EQ(ShownLines(ReadBook(ReadFile("old.qim"))), "Some bold text");
}

// Nothing is asked, and nothing drawn, for an input that cannot give a book: only the reason is shown.
TEST_F(Host, ChecksTheInputFirst) {
    scratch.Write("chapter.htm/x", "");
    scratch.Write("notes.txt", "notes");
    ASSERT_EQ(mkfifo("pipe.htm", S_IRUSR | S_IWUSR), 0);
    std::filesystem::create_symlink("/dev/null", "null.htm");
    const std::string tooLong = std::string(196, 'a') + ".htm";
    scratch.Write(tooLong, "<p>long");
    const std::string noExtension = " has no extension that begins with htm, HTM, opf or OPF";
    for (const auto& [input, reason] : std::vector<std::pair<std::string, std::string>>{
             {"missing.html", "cannot open the input \"missing.html\": No such file or directory"},
             {"missing.opf", "cannot open the input \"missing.opf\": No such file or directory"},
             {"chapter.htm", "the input \"chapter.htm\" is a directory"},
             {"pipe.htm", "the input \"pipe.htm\" is no regular file"},
             {"null.htm", "the input \"null.htm\" is no regular file"},
             {"notes.txt", "\"notes.txt\"" + noExtension},
             {"missing.txt", "\"missing.txt\"" + noExtension},
             {"Index.Html", "\"Index.Html\"" + noExtension},
             {"readme", "\"readme\"" + noExtension},
             {tooLong, "the input's path is longer than 199 bytes"},
         }) {
        for (const auto& [attached, force] : {std::pair(Attached::ToAPipe, false), {Attached::ToATerminal, true}}) {
            std::vector<std::string> arguments = {input, "old.qim"};
            if (force) arguments.insert(arguments.begin(), "--force");
            HostProcess host(arguments, attached);
            EXPECT_EQ(host.Finish(), 1);
            std::string output = host.Output();
            std::erase(output, '\r');
            EXPECT_EQ(output, "html2qim: " + reason + "\n");
        }
    }
    EXPECT_EQ(ReadFile("old.qim"), "earlier");
}

// A configuration that was asked for and cannot be read ends the run before the question. The mistakes of one that is
// read are told once a run, not once a chapter, and the book is written all the same.
TEST_F(Host, TellsWhatIsWrongWithItsConfiguration) {
    for (const auto& [path, reason] :
         {std::pair<std::string, std::string>("/nonexistent/x.conf", "No such file or directory"),
          {settings.Root(), "Is a directory"}}) {
        setenv("HTML2QIM_CONFIG", path.c_str(), 1);
        for (const Attached attached : {Attached::ToAPipe, Attached::ToATerminal}) {
            HostProcess host({"a.htm", "old.qim"}, attached);
            EXPECT_EQ(host.Finish(), 1);
            std::string output = host.Output();
            std::erase(output, '\r');
            EXPECT_EQ(output, "html2qim: cannot read the configuration \"" + path +
                                  "\" that HTML2QIM_CONFIG names: " + reason + "\n");
        }
    }
    EXPECT_EQ(ReadFile("old.qim"), "earlier");

    setenv("HTML2QIM_CONFIG", configuration.c_str(), 1);
    settings.Write("html2qim.conf", "char-encoding: utf-8\nchar-encodng: utf8\n");
    scratch.Write("b.htm", "<p>More");
    scratch.Write("two.opf", R"(<manifest><item href="a.htm"/><item href="b.htm"/></manifest>)");
    HostProcess host({"--force", "two.opf", "old.qim"});
    EXPECT_EQ(host.Finish(), 0);
    const std::string theFile = "html2qim: warning: the configuration \"" + configuration + "\" ";
    EXPECT_EQ(host.Output(), theFile + "has a missing or malformed value for the option \"char-encoding\"\n" + theFile +
                                 "has a line for \"char-encodng\", which is no option\n");
    EXPECT_EQ(ShownLines(ReadBook(ReadFile("old.qim"))), "Some bold text|More");
}

// An empty variable asks for the built-in configuration, which need not exist, as an unset one does.
TEST_F(Host, TakesAnEmptyConfigurationVariableForNone) {
    std::vector<std::string> shown;
    for (const bool empty : {false, true}) {
        if (empty) setenv("HTML2QIM_CONFIG", "", 1);
        else unsetenv("HTML2QIM_CONFIG");
        HostProcess quiet({"--force", "a.htm", "new.qim"});
        EXPECT_EQ(quiet.Finish(), 0);
        EXPECT_EQ(quiet.Output(), "");
        HostProcess verbose({"--verbose", "--force", "a.htm", "new.qim"});
        EXPECT_EQ(verbose.Finish(), 0);
        shown.push_back(verbose.Output());
    }
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(ShownLines(ReadBook(ReadFile("new.qim"))), "Some bold text");
}

// The bytes that would act on a terminal, or begin a line of their own: all below the space but the line's end, and
// DEL.
std::string ControlBytesIn(std::string_view output) {
    std::string found;
    for (const char byte : output) {
        if ((static_cast<unsigned char>(byte) < ' ' && byte != '\n') || byte == '\x7F') found += byte;
    }
    return found;
}

size_t NoticesIn(const std::string& output) {
    return static_cast<size_t>(
        std::ranges::count_if(LinesOf(output), [](const std::string& line) { return line.starts_with("html2qim:"); }));
}

// Every word that a message quotes, whoever chose it, shows its control bytes as '?'.
TEST_F(Host, KeepsControlBytesOffTheTerminal) {
    const std::string forgedLine = "x\nhtml2qim: the book is written.htm";
    scratch.Write(forgedLine + "/kept", "");
    ASSERT_EQ(mkfifo("\x1B[31mpipe.htm", S_IRUSR | S_IWUSR), 0);
    scratch.Write("d\x1B[2Jir/kept", "");
    scratch.Write("old\x1B[2J.qim", "earlier");
    std::filesystem::create_symlink("a.htm", "a\x7F.htm");
    scratch.Write("gone.opf", "<manifest><item href=\"a.htm\"/><item href=\"gone\x1B[31m.htm\"/></manifest>");
    scratch.Write("e\x1B[31m.opf", "<p>no manifest");
    scratch.Write("value.htm", "<p align=\"x\x1B[31my\">a");
    scratch.Write("text.htm", "<p>a\x1B[31mb");
    scratch.Write("text.opf", R"(<manifest><item href="text.htm"/></manifest>)");
    struct Case {
        std::vector<std::string> arguments;
        testing::Matcher<std::string> output;
        size_t notices = 1;
    };
    for (const Case& expected : std::vector<Case>{
             {{"mis\x1B[31mRED\x1B[0m.htm", "b.qim"},
              "html2qim: cannot open the input \"mis?[31mRED?[0m.htm\": No such file or directory\n"},
             {{forgedLine, "b.qim"}, "html2qim: the input \"x?html2qim: the book is written.htm\" is a directory\n"},
             {{"\x1B[31mpipe.htm", "b.qim"}, "html2qim: the input \"?[31mpipe.htm\" is no regular file\n"},
             {{"notes\x1B[31m.txt", "b.qim"},
              "html2qim: \"notes?[31m.txt\" has no extension that begins with htm, HTM, opf or OPF\n"},
             {{"a.htm", "mis\x1B[31m/b.qim"},
              "html2qim: cannot make a file in the directory \"mis?[31m\": No such file or directory\n"},
             {{"a.htm", "d\x1B[2Jir"}, "html2qim: the output \"d?[2Jir\" is a directory\n"},
             {{"a.htm", "a\x7F.htm"}, "html2qim: the output \"a?.htm\" is the input itself\n"},
             {{"a.htm", "old\x1B[2J.qim"}, StartsWith("html2qim: overwrite \"old?[2J.qim\"?\nhtml2qim: without"), 2},
             {{"--dev\x1B[31mice", "a.htm", "b.qim"}, StartsWith("html2qim: there is no switch \"--dev?[31mice\"\n")},
             {{"-\x1B", "a.htm", "b.qim"}, StartsWith("html2qim: there is no switch \"-?\"\n")},
             {{"--device", "89\x1B", "a.htm", "b.qim"}, StartsWith("html2qim: there is no device \"89?\"\n")},
             {{"--font", "s\x7Fmall", "a.htm", "b.qim"}, StartsWith("html2qim: there is no font \"s?mall\"\n")},
             {{"a.htm", "b.qim", "\rc"}, StartsWith("html2qim: there is an operand after INPUT and OUTPUT: \"?c\"\n")},
             {{"--force", "gone.opf", "b.qim"},
              "html2qim: warning: left out the chapter \"./gone?[31m.htm\": No such file or directory\n"},
             {{"--force", "e\x1B[31m.opf", "b.qim"}, StartsWith("html2qim: \"e?[31m.opf\" names no HTML file")},
             {{"--verbose", "--force", "value.htm", "b.qim"}, HasSubstr(" unknown attribute value \"x?[31my\"\n"), 0},
             {{"--verbose", "--force", "text.opf", "b.qim"}, HasSubstr("\n TEXT:a?[31mb\n"), 0},
         }) {
        HostProcess host(expected.arguments);
        host.Finish();
        EXPECT_THAT(host.Output(), expected.output);
        EXPECT_THAT(ControlBytesIn(host.Output()), IsEmpty()) << host.Output();
        EXPECT_EQ(NoticesIn(host.Output()), expected.notices) << host.Output();
    }
}

// Wherever a page, a package or the configuration puts control bytes, the reader's reports, the traces and the notices
// show each of them as '?', with --verbose or without.
TEST_F(Host, ShowsNoControlByteOfADocument) {
    const std::string c = "\x1B[2J\x1B]0;title\x07\x01\x08\x0B\x0E\x1F\x7F";
    struct Case {
        std::string name;
        std::string bytes;
    };
    const std::vector<Case> documents = {
        {"values.htm",
         "<p align=\"" + c + "\" class='" + c + "' id=" + c + ">a<img src=\"p" + c + ".gif\" alt=\"" + c + "\">"},
        {"names.htm", "<p a" + c + "b=1 " + c + "=2><x" + c + "y>t</x" + c + "y><" + c + ">"},
        {"entities.htm", "<p>&x" + c + "y; &am" + c + "p; &#27; &#x7F; &" + c},
        {"doctype.htm", "<!DOCTYPE h" + c + "tml PUBLIC \"" + c + "\" \"" + c + "\"><p>a"},
        {"asides.htm",
         "<!-- " + c + " -- --><?" + c + "?><![CDATA[" + c + "]]><%" + c + "%><script>" + c + "</script>" + "<p>a"},
        {"text.htm", "<p>a" + c + "b<pre>" + c + "</pre>"},
        {"frames.htm", "<frameset><frame src=\"text.htm\"><frame src=\"f" + c + ".htm\"></frameset>"},
        {"book.opf",
         "<manifest><item x" + c + "=\"a.htm\"/><item href=\"text.htm\"/><item href=\"g" + c + ".htm\"/></manifest>"},
        {"picture.htm", "<p>a<img src=\"w" + c + ".bmp\">"},
    };
    for (const Case& document : documents) scratch.Write(document.name, document.bytes);
    // The scaler names the picture in its traces.
    scratch.Write("w" + c + ".bmp", MakeBmp({300, 200, [](int x, int) { return GreyPixel(x % 256); }}));
    settings.Write("html2qim.conf", "char-encodng" + c + ": utf8\nwrap: " + c + "\n" + c + "wrap: 9\n");
    for (const Case& document : documents) {
        for (const bool verbose : {false, true}) {
            std::vector<std::string> arguments = {"--force", document.name, "b.qim"};
            if (verbose) arguments.insert(arguments.begin(), "--verbose");
            HostProcess host(arguments);
            EXPECT_EQ(host.Finish(), 0) << document.name << ": " << host.Output();
            EXPECT_THAT(ControlBytesIn(host.Output()), IsEmpty()) << document.name << ": " << host.Output();
        }
    }
}

// nohup and a shell's background jobs start a program with these ignored, to keep it running.
TEST_F(Host, KeepsIgnoringTheSignalsThatItWasStartedToIgnore) {
    // The trace of this text overfills the pipe, which holds the conversion up until the signal has come. The picture
    // is scaled after that.
    scratch.Write("wide.bmp", MakeBmp({300, 200, [](int x, int) { return GreyPixel(x % 256); }}));
    scratch.Write("a.htm", std::string(1'000'000, 'a') + "<img src=wide.bmp>");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        HostProcess host({"--verbose", "--force", "a.opf", "old.qim"}, Attached::ToAPipe, 0, {signal});
        ASSERT_TRUE(host.WaitFor("TEXT:"));
        host.Signal(signal);
        ASSERT_EQ(host.Finish(), 0) << signal << ": " << host.WaitStatus();
        EXPECT_NE(host.Output().find("\nsrc=bmp:"), std::string::npos);  // Megabytes of it: it is not shown.
        EXPECT_EQ(ReadBook(ReadFile("old.qim")).pictures.size(), 1U);
        scratch.Write("old.qim", "earlier");
    }
}

TEST_F(Host, FitsItsBarToTheTerminalAndErasesIt) {
    struct Case {
        std::vector<std::string> arguments;
        unsigned short columns;
        size_t widest;
    };
    for (const Case& expected : std::vector<Case>{
             {{"--force", "a.htm", "old.qim"}, 0, 47},
             {{"--force", "a.htm", "old.qim"}, 80, 47},
             {{"--force", "a.htm", "old.qim"}, 40, 39},
             {{"--force", "a.htm", "old.qim"}, 8, 7},
             {{"--force", "a.htm", "old.qim"}, 7, 0},
         }) {
        HostProcess host(expected.arguments, Attached::ToATerminal, expected.columns);
        host.Finish();
        const Bars bars = BarsIn(host.Output());
        EXPECT_EQ(bars.widest, expected.widest) << host.Output();
        EXPECT_TRUE(bars.erased) << host.Output();
    }
}

TEST_F(Host, CancelsOnASignalAndLeavesNothing) {
    // The trace of this text overfills the pipe, which holds the conversion up until the signal has come.
    scratch.Write("a.htm", std::string(1'000'000, 'a'));
    // The first trace of these reaches the pipe after a few, while many more are still to be scaled in the temporary
    // directory.
    scratch.Write("wide.bmp", MakeBmp({300, 200, [](int x, int) { return GreyPixel(x % 256); }}));
    scratch.Write("pictures.htm", Repeated("<img src=wide.bmp>", 150));
    struct Case {
        int signal;
        std::vector<int> ignored;
        std::string input;
        std::string shown;  // When this has been shown, the signal comes.
    };
    // The last row is a run under nohup, which ignores the hang-up: the others must cancel all the same.
    for (const Case& run : std::vector<Case>{
             {SIGINT, {}, "a.opf", "TEXT:"},
             {SIGTERM, {}, "a.opf", "TEXT:"},
             {SIGHUP, {}, "a.opf", "TEXT:"},
             {SIGTERM, {SIGHUP}, "pictures.htm", "src=bmp:"},
         }) {
        HostProcess host({"--verbose", "--force", run.input, "old.qim"}, Attached::ToAPipe, 0, run.ignored);
        ASSERT_TRUE(host.WaitFor(run.shown));
        host.Signal(run.signal);
        host.Finish();
        EXPECT_TRUE(EndedBy(host, run.signal)) << run.signal << ": " << host.WaitStatus();
        EXPECT_THAT(scratch.Names(), ElementsAre("a.htm", "a.opf", "old.qim", "pictures.htm", "wide.bmp"));
        EXPECT_THAT(temporaries.Names(), IsEmpty());
        EXPECT_EQ(ReadFile("old.qim"), "earlier");
    }
}

// While it lives, a host that starts has a `rename` that raises SIGINT `when` it gives the book its name. The
// sanitizers' runtime then no longer comes first, which they must be told is meant.
class SignalAtRename {
public:
    explicit SignalAtRename(const char* when) {
        if (const char* options = std::getenv("ASAN_OPTIONS")) asanOptions_ = options;
        setenv("ASAN_OPTIONS", (asanOptions_.value_or("") + ":verify_asan_link_order=0").c_str(), 1);
        setenv("LD_PRELOAD", HTML2QIM_SIGNAL_AT_RENAME, 1);
        setenv("HTML2QIM_SIGNAL_AT_RENAME", when, 1);
    }
    ~SignalAtRename() {
        unsetenv("LD_PRELOAD");
        unsetenv("HTML2QIM_SIGNAL_AT_RENAME");
        if (asanOptions_) setenv("ASAN_OPTIONS", asanOptions_->c_str(), 1);
        else unsetenv("ASAN_OPTIONS");
    }
    SignalAtRename(const SignalAtRename&) = delete;
    SignalAtRename& operator=(const SignalAtRename&) = delete;

private:
    std::optional<std::string> asanOptions_;
};

// A signal that comes as the finished book takes the output's name is too late to stop it, but the run still ends by
// it, so that a script that runs the host stops too. So does one that comes after the host's last look for a cancel,
// which no handler may then swallow.
TEST_F(Host, EndsByASignalThatCameTooLateToStopTheBook) {
    for (const char* when : {"before", "after", "at exit"}) {
        const SignalAtRename signalAtRename(when);
        HostProcess host({"--force", "a.htm", "old.qim"});
        host.Finish();
        EXPECT_TRUE(EndedBy(host, SIGINT)) << when << ": " << host.WaitStatus() << ' ' << host.Output();
        const std::string book = ReadFile("old.qim");
        EXPECT_TRUE(book == "earlier" || ShownLines(ReadBook(book)) == "Some bold text") << when;
        EXPECT_THAT(scratch.Names(), ElementsAre("a.htm", "a.opf", "old.qim"));
        scratch.Write("old.qim", "earlier");
    }
}

TEST_F(Host, ReportsNoFailureOnceCancelled) {
    // Too many runs of text for a book, and a warning for each: the warnings overfill the pipe, which holds the
    // conversion up until the signal has come, and the book fails before the library looks for a cancel.
    scratch.Write("a.htm", Repeated("<p>a</b>", 60'000));
    HostProcess failing({"--force", "a.htm", "old.qim"});
    EXPECT_EQ(failing.Finish(), 1);
    EXPECT_THAT(failing.Output(), HasSubstr("needs more than the limit"));

    HostProcess host({"--verbose", "--force", "a.htm", "old.qim"});
    ASSERT_TRUE(host.WaitFor("Warning"));
    host.Signal(SIGINT);
    host.Finish();
    EXPECT_TRUE(EndedBy(host, SIGINT)) << host.WaitStatus();
    // Megabytes of warnings: only where the failure would stand is shown.
    EXPECT_EQ(host.Output().find("html2qim: "), std::string::npos);
    EXPECT_EQ(host.Output().find("convert failed"), std::string::npos);
    EXPECT_EQ(ReadFile("old.qim"), "earlier");
}

TEST_F(Host, SendsEachLineToItsOwnStream) {
    scratch.Write("wide.bmp", MakeBmp({300, 200, [](int x, int) { return GreyPixel(x % 256); }}));
    scratch.Write("a.htm", "<title>A</title><p>Some</b> text<img src=wide.bmp alt=wide>");
    HostProcess host({"--verbose", "a.opf", "b.qim"}, Attached::ToAPipeAndAFile);
    ASSERT_EQ(host.Finish(), 0) << host.Output();
    EXPECT_THAT(LinesOf(host.StandardOutput()),
                ElementsAre("", " href= ", "", " TEXT:Some text", StartsWith("src=bmp:"), StartsWith("dst=bmp:"),
                            MatchesRegex("-(xy|yx) -map .+"), StartsWith("X: filt=triangle "),
                            StartsWith("Y: filt=triangle ")));
    EXPECT_THAT(LinesOf(host.Output()), ElementsAre(HasSubstr("Warning: discarding unexpected </b>")));
}

TEST_F(Host, NeedsFreeImageOnlyForPictures) {
    scratch.Write("libfreeimage.so.3", "damaged");
    setenv("LD_LIBRARY_PATH", scratch.Root().c_str(), 1);
    HostProcess withText({"a.htm", "b.qim"});
    HostProcess withPictures({HTML2QIM_SAMPLE, "c.qim"});
    unsetenv("LD_LIBRARY_PATH");
    EXPECT_EQ(withText.Finish(), 0);
    EXPECT_EQ(withPictures.Finish(), 1);
    EXPECT_THAT(withPictures.Output(), StartsWith("html2qim: pictures need FreeImage"));
}

TEST_F(Host, GivesTheSameBooksEightAtOnceAsOneAtATime) {
    const auto arguments = [](int n) -> std::vector<std::string> {
        return {"--force", "--device", n % 2 == 0 ? "89" : "92", HTML2QIM_SAMPLE, std::to_string(n) + ".qim"};
    };
    std::vector<std::string> alone;
    for (int n = 0; n < 8; ++n) {
        ASSERT_EQ(HostProcess(arguments(n)).Finish(), 0);
        const std::string bytes = ReadFile(arguments(n).back());
        EXPECT_EQ(ReadBook(bytes).pictures.size(), 4U);
        alone.push_back(WithoutIdentifier(bytes));
        scratch.Write(arguments(n).back(), "earlier");
    }

    std::list<HostProcess> hosts;
    for (int n = 0; n < 8; ++n) hosts.emplace_back(arguments(n));
    for (HostProcess& host : hosts) EXPECT_EQ(host.Finish(), 0);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(WithoutIdentifier(ReadFile(arguments(n).back())), alone[static_cast<size_t>(n)]);
    }
}

}  // namespace
}  // namespace html2qim
