/*
 * Runs tables of literal inputs through the functions that take names apart: paths, the src values
 * of pictures and the items of a manifest. Each test is one loop over rows that don't depend on
 * each other, so a new rule needs just a new row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "converter/image_entry.h"
#include "converter/manifest.h"
#include "converter/paths.h"
#include "tests/support/captured_output.h"

namespace html2qim {
namespace {

TEST(Paths, AreTakenApartAtEitherSeparator) {
    struct Case {
        const char *path, *directory, *baseName, *bmpName;
    };
    for (const Case& expected : {
             // The directory ends in a backslash whichever separator the path had, and is ".\"
             // when there was none, while the bmp name keeps the path's own separators. A dot in a
             // directory or at the start of the file name begins no extension, so ".qim" stays
             // whole.
             Case{"C:\\dir\\file.htm", "C:\\dir\\", "file", "C:\\dir\\file.bmp"},
             Case{"C:/d/a.b.htm", "C:/d\\", "a.b", "C:/d/a.b.bmp"},
             Case{"file.htm", ".\\", "file", "file.bmp"},
             Case{"/file.htm", "\\", "file", "/file.bmp"},
             Case{"dir.d/book", "dir.d\\", "book", "dir.d/book.bmp"},
             Case{"d\\.qim", "d\\", ".qim", "d\\.qim.bmp"},
             Case{"book.", ".\\", "book", "book.bmp"},
         }) {
        EXPECT_EQ(GetDirectoryPrefix(expected.path), expected.directory);
        EXPECT_EQ(GetBaseName(expected.path), expected.baseName);
        EXPECT_EQ(MakeBmpName(expected.path), expected.bmpName);
    }
}

TEST(PictureNames, TellTheTypeByAnExtensionAnywhereInLowerCase) {
    for (const auto& [name, type] : {
             std::pair("photo.gif.bmp", ImageType::Bmp),
             {"a.gif.jpeg?x", ImageType::Jpeg},
             {"../a.jpg", ImageType::Jpeg},
             {"a.gif", ImageType::Gif},
             {"a.GIF", ImageType::Png},
             {"a..bmp", ImageType::Png},
             {"a.bm", ImageType::Png},
         }) {
        AttrValue src;
        src.name = "src";
        src.value = name;
        // The directory holds ".bmp" on purpose: a type sought in the joined path could come out
        // as Bmp for "a.gif".
        EXPECT_EQ(MakeImageEntry({src}, "dir.bmp/").type, type) << name;
    }
}

TEST(Manifests, GiveTheirHtmlItemsInOrder) {
    const std::string longName = std::string(600, 'n') + ".htm";
    // The rows fix how strict the reader is: double quotes, lower case and no space around the
    // equals sign. A ">" inside a quoted value doesn't end the item, and a value cut off before
    // its closing quote is dropped while the items before it stay.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {R"(<a href="0.htm"><manifest><i href="t/a.html"/><i id="x" href="b.htm"/><i href="c.css"/></manifest><a href="9.htm">)",
         {"t/a.html", "b.htm"}},
        {R"(<manifest><i href = "a.htm"/><i HREF="b.htm"/><i href="c.HTM"/><i href='d.htm'/>href="e.htm"</manifest>)",
         {}},
        {R"(<manifest><i href="a.htm.htm"/><i href="ch.2.htm"/><i href="./>.htm"/></manifest>)",
         {"a.htm.htm", "ch.2.htm", "./>.htm"}},
        {'<' + longName + "><manifest><i href=\"" + longName + "\"/></manifest>", {longName}},
        {R"(<manifest id="m"><i href="a.htm"/></manifest>)", {}},
        {R"(<manifest><i href="a.htm"/><i href="b.htm)", {"a.htm"}},
        {R"(<manifest><i href=)", {}},
        {"", {}},
    };
    const CapturedOutput traces(stdout);
    for (const auto& [manifest, items] : cases) {
        EXPECT_EQ(ReadManifest(manifest, FindTagEnd(manifest, "manifest")), items) << manifest;
    }
}

}  // namespace
}  // namespace html2qim
