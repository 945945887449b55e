/*
 * Edits parsed or hand-made trees and checks the outcome as a one-line description or through
 * CheckTreeLinks.
 */
#include <gtest/gtest.h>

#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

TEST(Tree, EditsAttributes) {
    const TestDocument document("<p id=1 class=a lang=en>x");
    DocNode& paragraph = *FindBodyElement(document.Root())->firstChild;
    // The copy is taken before the edits, and its unchanged description at the end shows that it
    // shares no attributes with the original.
    const NodePtr copy = CopyNode(document.Lexer(), paragraph);
    AddClassName(paragraph, "b");
    UnlinkAttr(paragraph, *FindNodeAttr(paragraph, "lang"));
    PrependNodeAttr(paragraph, "style", "c");
    EXPECT_EQ(document.Body(), "p[style=c class=a b id=1]('x')");
    EXPECT_EQ(DescribeNode(document.Lexer(), *copy), "p[lang=en class=a id=1]");
}

TEST(Tree, GetsOneGeneratorMeta) {
    const TestDocument document("<meta name=generator content=other><title></title>");
    EXPECT_TRUE(AddGeneratorMeta(document.Lexer(), document.Root()));
    // The second call finds the reader's own element and adds nothing; the foreign generator did
    // not count as one.
    EXPECT_FALSE(AddGeneratorMeta(document.Lexer(), document.Root()));
    EXPECT_EQ(document.Tree(),
              "html(head(meta[content=html2qim name=generator] meta[content=other name=generator] title))");
}

TEST(Tree, AnyWrongLinkIsFound) {
    const TestDocument document("<hr><div><hr><hr><hr></div><hr>");
    DocNode& division = *FindBodyElement(document.Root())->firstChild->next;
    for (DocNode* node : {&division, division.firstChild, division.lastChild}) {
        // The root is a wrong target for all five links of these three nodes, including the ones
        // that are null. Each link is put back before the next is bent, so every failure comes
        // from a single link.
        for (DocNode** link : {&node->parent, &node->prev, &node->next, &node->firstChild, &node->lastChild}) {
            DocNode* right = std::exchange(*link, &document.Root());
            EXPECT_FALSE(CheckTreeLinks(document.Root()));
            *link = right;
        }
    }
    EXPECT_TRUE(CheckTreeLinks(document.Root()));
}

TEST(Tree, OfAnyDepthIsCheckedAndFreed) {
    const NodePtr root = CreateNode(NodeRoot);
    DocNode* deepest = root.get();
    // A check or a release that recursed once per level could exhaust the stack here. The release
    // happens when root goes out of scope.
    for (int depth = 0; depth < 300000; ++depth) deepest = &AppendChild(*deepest, CreateNode());
    EXPECT_TRUE(CheckTreeLinks(*root));
}

}  // namespace
}  // namespace html2qim
