// Parses, cleans and prints. The input's first bytes choose the options and the passes; the rest is the markup.

#include <array>

#include <fuzzer/FuzzedDataProvider.h>

#include "htmlreader/output/cleaner.h"
#include "htmlreader/output/console_texts.h"
#include "htmlreader/output/doctype_rewriting.h"
#include "htmlreader/output/html_printer.h"
#include "htmlreader/output/tag_passes.h"
#include "htmlreader/output/word_cleaner.h"
#include "htmlreader/output/xml_parser.h"
#include "htmlreader/output/xml_printer.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/htmlreader/output/output_test_support.h"

namespace html2qim {
namespace {

constexpr size_t kChoiceBytes = 16;

constexpr std::array kFlags = {
    &OptWrapAttributes,
    &OptWrapScriptLiterals,
    &OptWrapSections,
    &OptWrapAsp,
    &OptWrapJste,
    &OptWrapPhp,
    &OptLiteralAttributes,
    &OptIndent,
    &OptSmartIndent,
    &OptIndentAttributes,
    &OptHideEndtags,
    &OptOutputXml,
    &OptOutputXhtml,
    &OptAddXmlPi,
    &OptAssumeXmlProcins,
    &OptUppercaseTags,
    &OptUppercaseAttributes,
    &OptClean,
    &OptLogicalEmphasis,
    &OptWord2000,
    &OptDropEmptyParas,
    &OptDropFontTags,
    &OptEncloseText,
    &OptEncloseBlockText,
    &OptAddXmlSpace,
    &OptFixBadComments,
    &OptSplit,
    &OptBreakBeforeBr,
    &OptNumericEntities,
    &OptQuoteMarks,
    &OptQuoteNbsp,
    &OptQuoteAmpersand,
};

using Pass = void (*)(MarkupLexer& lexer, DocNode& root);

constexpr auto kPasses = std::to_array<Pass>({
    [](MarkupLexer&, DocNode& root) { DropNestedEmphasis(&root); },
    [](MarkupLexer&, DocNode& root) { ImpliedListToBlockquote(&root); },
    [](MarkupLexer&, DocNode& root) { BlockquotesToIndentedDiv(&root); },
    [](MarkupLexer&, DocNode& root) { EmphasisToLogical(&root); },
    [](MarkupLexer& lexer, DocNode& root) { DropConditionalSections(lexer, &root); },
    [](MarkupLexer& lexer, DocNode& root) {
        CleanWordMarkup(lexer, FindBodyElement(root) ? FindBodyElement(root) : &root);
    },
    [](MarkupLexer& lexer, DocNode& root) { NbspToSpaceInText(lexer, &root); },
    CleanDocument,
    [](MarkupLexer& lexer, DocNode& root) { RewriteDoctype(lexer, root); },
    [](MarkupLexer& lexer, DocNode& root) { SetXhtmlDoctype(lexer, root); },
    [](MarkupLexer& lexer, DocNode& root) { EnsureXmlDecl(lexer, root); },
    [](MarkupLexer& lexer, DocNode& root) { AddGeneratorMeta(lexer, root); },
    [](MarkupLexer& lexer, DocNode& root) { SayDoctypeReport(lexer.errOut, lexer, "f", FindDoctypeNode(root)); },
});

void ChooseOptions(FuzzedDataProvider& choices) {
    auto bits = choices.ConsumeIntegral<uint32_t>();
    for (bool* flag : kFlags) {
        *flag = bits & 1;
        bits >>= 1;
    }
    OptWrap = choices.ConsumeIntegralInRange(0, 100);
    OptIndentSpaces = choices.ConsumeIntegralInRange(0, 4);
    OptCharEncoding = static_cast<Encoding>(choices.ConsumeIntegralInRange(0, static_cast<int>(Encoding::Mac)));
    OptDoctypeMode =
        static_cast<DoctypeMode>(choices.ConsumeIntegralInRange(0, static_cast<int>(DoctypeMode::UserText)));
    OptDoctype = "own";
    if (choices.ConsumeBool()) ReconcileOptions();
}

}  // namespace

void FuzzOne(std::string_view input) {
    if (input.size() <= kChoiceBytes) return;
    FuzzedDataProvider choices(reinterpret_cast<const uint8_t*>(input.data()), kChoiceBytes);
    const TestInput markup(input.substr(kChoiceBytes));
    MarkupLexer& lexer = markup.Lexer();
    ChooseOptions(choices);
    lexer.source->encoding = OptCharEncoding;

    const NodePtr root = choices.PickValueInArray({ParseHtmlDocument, ParseXmlInput, ParseAsWritten})(lexer);
    Require(CheckTreeLinks(*root), "the parser has broken the tree");
    auto chosen = choices.ConsumeIntegral<uint16_t>();
    for (const Pass pass : kPasses) {
        if (chosen & 1) pass(lexer, *root);
        Require(CheckTreeLinks(*root), "a pass has broken the tree");
        chosen >>= 1;
    }
    Printed(lexer, root.get(), choices.ConsumeBool() ? PrintXmlTree : PrintTree);
}

}  // namespace html2qim
