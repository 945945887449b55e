/*
 * Checks the reader's name tables through their lookups: the hash values, names added at run time
 * and their release, and the kinds an attribute can have.
 */
#include <gtest/gtest.h>

#include "htmlreader/config/option_table.h"
#include "htmlreader/tables/attributes.h"
#include "htmlreader/tables/entities.h"
#include "htmlreader/tables/tags.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

TEST(NameTables, HashSignedBytes) {
    EXPECT_EQ(HashTagName("html"), 227u);
    // The byte 0xE9 counts as -23 here: 31 * -23 + 116, wrapped to 32 unsigned bits, leaves 16
    // modulo 357, whereas 233 would leave 199.
    EXPECT_EQ(HashAttrName("\xE9t"), 16u);
    EXPECT_EQ(HashOptionName("Wrap"), HashOptionName("wRAP"));
}

TEST(NameTables, FindAddedNamesBesideBuiltInOnesUntilTheRelease) {
    const TestInput started("");
    const int euro = 8364;
    for (int i = 0; i < 1000; ++i) DefineEntity("added" + std::to_string(i), i);
    EXPECT_EQ(EntityCodeOf("&added999"), 999);
    EXPECT_EQ(EntityCodeOf("&euro"), euro);
    EXPECT_EQ(&DefineEntity("euro", 1), LookupEntity("euro"));
    EXPECT_EQ(EntityCodeOf("&euro"), 1);
    // The redefinition above changes what the name means, yet the old code still leads back to the
    // name.
    EXPECT_EQ(EntityNameOf(euro), "euro");
    EXPECT_EQ(EntityNameOf('\''), "");

    FreeHtmlReader();
    EXPECT_FALSE(LookupEntity("added1") || LookupEntity("euro") || LookupTagDef("p") || LookupOption("wrap"));
    EXPECT_EQ(EntityCodeOf("&#65"), 65);
}

TEST(NameTables, KnowTheKindsOfAttributes) {
    const TestInput started("");
    EXPECT_TRUE(IsUrlAttrName("href") && IsScriptAttrName("onload") && AttrDefAlt->noWrap);
    // The lookup expects lower case, so HREF is no URL attribute although href is.
    EXPECT_FALSE(IsUrlAttrName("HREF") || IsUrlAttrName("onload") || IsScriptAttrName("name") || AttrDefSrc->noWrap);
    DeclareLiteralAttr("href");
    DeclareLiteralAttr("foo");
    EXPECT_TRUE(IsLiteralAttrName("href") && IsUrlAttrName("href") && IsLiteralAttrName("foo"));
    EXPECT_FALSE(IsLiteralAttrName("src"));
}

}  // namespace
}  // namespace html2qim
