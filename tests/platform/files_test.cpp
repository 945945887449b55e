/*
 * Runs the file layer on real files and checks how paths are read, what may be opened and when a
 * staged file replaces its destination. Text written to a StagedFile reaches the destination on
 * Commit, and one destroyed without it leaves the old contents alone. Several tests also list the
 * names left in the scratch directory, so a stray temporary file there makes them fail.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/temporary_files.h"
#include "tests/support/scratch.h"

namespace html2qim {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Files, BackslashesSeparateNamesInEveryCall) {
    const Scratch scratch;
    const std::string native = scratch.Write("dir/a.txt", "old");
    const std::string path = scratch.Root() + "\\dir\\a.txt";

    EXPECT_TRUE(PathExists(path));
    EXPECT_EQ(IdentifyFile(path).value(), IdentifyFile(native).value());
    EXPECT_EQ(ReadToEnd(OpenForReading(path).get()), "old");
    // Opening for writing empties the file although nothing is written, so the old text has to be
    // read before this.
    EXPECT_TRUE(CloseFile(OpenForWriting(path)));
    EXPECT_EQ(ReadFile(native), "");
    EXPECT_TRUE(DeleteFileA(path));
    EXPECT_FALSE(PathExists(native));
}

TEST(Files, OnlyARegularFileOpens) {
    const Scratch scratch;
    // An ordinary open of a pipe waits for someone at the other end. Nobody is there, so a refusal
    // that came after such an open would hang the test.
    const std::string pipe = scratch.PathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    for (const std::string& path : {scratch.Root(), pipe, std::string("/dev/null")}) {
        EXPECT_TRUE(PathExists(path)) << path;
        EXPECT_FALSE(OpenForReading(path)) << path;
        EXPECT_FALSE(OpenForWriting(path)) << path;
        EXPECT_FALSE(StagedFile(path).Stream()) << path;
    }
}

TEST(Files, NeverTakeThePlaceOfAClosedStandardStream) {
    const Scratch scratch;
    const int saved = dup(STDERR_FILENO);
    // POSIX hands out the lowest free descriptor, so the next file opened would get number 2
    // unless the code moves it higher. Both streams below are temporaries that end with their
    // statement, so the second call meets the same gap as the first.
    close(STDERR_FILENO);
    const int plain = fileno(OpenForWriting(scratch.PathOf("a")).get());
    const int staged = fileno(StagedFile(scratch.PathOf("b")).Stream());
    dup2(saved, STDERR_FILENO);
    close(saved);
    EXPECT_GT(plain, STDERR_FILENO);
    EXPECT_GT(staged, STDERR_FILENO);
}

TEST(TemporaryDirectory, IsPrivateAndGoesWithItsFiles) {
    fs::path path;
    {
        const TemporaryDirectory directory;
        ASSERT_TRUE(directory);
        ASSERT_TRUE(OpenForWriting(directory.PathOf("left over")));
        // Copied out because the directory object is gone by the time its removal is checked.
        path = directory.PathOf("");
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(StagedFile, ReplacesTheFileBehindALinkOnlyWhenCommittedAndKeepsItsPermissions) {
    const Scratch scratch;
    const std::string book = scratch.Write("book", "old");
    const fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(book, permissions);
    fs::create_symlink(book, scratch.PathOf("link"));

    // This temporary is destroyed at the end of the statement without a commit, so its text must
    // not reach the book.
    std::fputs("abandoned", StagedFile(book).Stream());
    StagedFile staged(scratch.PathOf("link"));
    std::fputs("new", staged.Stream());
    EXPECT_EQ(ReadFile(book), "old");

    EXPECT_TRUE(staged.Commit());
    EXPECT_EQ(ReadFile(book), "new");
    EXPECT_EQ(fs::status(book).permissions(), permissions);
    EXPECT_THAT(scratch.Names(), ElementsAre("book", "link"));
}

// The check before a conversion and the staging itself must not disagree.
TEST(StagedFile, IsRefusedBeforehandExactlyWhereItWouldFail) {
    const Scratch scratch;
    const std::string file = scratch.Write("dir/file", "old");
    const std::string pipe = scratch.PathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    fs::create_symlink("/dev/null", scratch.PathOf("null"));
    fs::create_symlink("dir/file", scratch.PathOf("link"));
    fs::create_symlink("missing/book", scratch.PathOf("dangling"));
    // The directory in a refusal names the parent that is missing or is no directory, and is empty
    // when the fault lies in the destination itself. A dangling link is accepted although the
    // directory it points into is missing, while that path given directly is refused with ENOENT.
    const struct {
        std::string destination;
        std::optional<StagingRefusal> refusal;
    } cases[] = {
        {file, std::nullopt},
        {scratch.PathOf("link"), std::nullopt},
        {scratch.PathOf("dangling"), std::nullopt},
        {scratch.Root() + "\\dir\\new", std::nullopt},
        {scratch.PathOf("dir"), StagingRefusal{EISDIR, ""}},
        {scratch.Root() + "\\dir\\", StagingRefusal{EISDIR, ""}},
        {pipe, StagingRefusal{ENOTSUP, ""}},
        {scratch.PathOf("null"), StagingRefusal{ENOTSUP, ""}},
        {scratch.PathOf("missing/book"), StagingRefusal{ENOENT, scratch.PathOf("missing")}},
        {file + "/book", StagingRefusal{ENOTDIR, file}},
    };
    for (const auto& test : cases) {
        const std::optional<StagingRefusal> refusal = FindStagingRefusal(test.destination);
        EXPECT_EQ(refusal.has_value(), test.refusal.has_value()) << test.destination;
        // Either side may be empty after a mismatch, and the expectation above does not stop the
        // test.
        if (refusal && test.refusal) {
            EXPECT_EQ(refusal->error, test.refusal->error) << test.destination;
            EXPECT_EQ(refusal->directory, test.refusal->directory) << test.destination;
        }
        EXPECT_EQ(!StagedFile(test.destination).Stream(), refusal.has_value()) << test.destination;
    }
    EXPECT_THAT(scratch.Names(), ElementsAre("dangling", "dir", "link", "null", "pipe"));
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(StagedFile, IsNotCommittedWhenItsLastBytesDoNotFit) {
    const Scratch scratch;
    const std::string book = scratch.Write("book", "old");
    bool committed = true;
    {
        // The inner block ends the limit before the checks that follow it.
        const FileSizeLimit limit(4);
        StagedFile staged(book);
        // These 19 characters fit in the stdio buffer, so the 4-byte limit may go unnoticed here
        // and first show when Commit flushes them.
        std::fputs("still in the buffer", staged.Stream());
        committed = staged.Commit();
    }
    EXPECT_FALSE(committed);
    EXPECT_EQ(ReadFile(book), "old");
    EXPECT_THAT(scratch.Names(), ElementsAre("book"));
}

}  // namespace
}  // namespace html2qim
