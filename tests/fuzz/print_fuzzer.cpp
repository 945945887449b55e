// Parses, cleans and prints. The input's first bytes choose the options and the passes; the rest is the markup. A tree
// that no pass has changed is read back from what was printed, and must keep the content that is read as it stands.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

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

// Bit i of the first number drawn sets entry i. The 32 entries use up the uint32_t exactly: a
// further one would stay false, and a new order would change what a saved input means.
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

// Bit i of the chosen number runs entry i, in this order, each on the tree that the earlier ones
// left: 5, binary 101, runs DropNestedEmphasis and then BlockquotesToIndentedDiv.
constexpr auto kPasses = std::to_array<Pass>({
    [](MarkupLexer&, DocNode& root) { DropNestedEmphasis(&root); },
    [](MarkupLexer&, DocNode& root) { ImpliedListToBlockquote(&root); },
    [](MarkupLexer&, DocNode& root) { BlockquotesToIndentedDiv(&root); },
    [](MarkupLexer&, DocNode& root) { EmphasisToLogical(&root); },
    [](MarkupLexer& lexer, DocNode& root) { DropConditionalSections(lexer, &root); },
    [](MarkupLexer& lexer, DocNode& root) {
        // A tree may have no body element, and then the whole of it is cleaned.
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

// The options are globals that outlive an input, so each one listed here is set anew. The same
// bytes draw the same values, which ReadBack relies on.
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
    // This comes last, because earlier it would work on options that still belong to the previous
    // input.
    if (choices.ConsumeBool()) ReconcileOptions();
}

using Parser = NodePtr (*)(MarkupLexer& lexer);
using Printer = decltype(&PrintTree);

// Printed text reads back as the same tree only on these roads, in plain ASCII, and when no slide stands for the body.
// Without quote-ampersand a text's '&' is printed as it stands, and where the first reading did not take it for a
// reference, after a '<', reading it back may.
std::optional<KeptContent> KeptOnRoad(Parser parse, Printer print, std::string_view markup) {
    if (!std::ranges::all_of(markup, IsPlainAscii) || OptSplit || !OptQuoteAmpersand) return std::nullopt;
    if (parse == ParseHtmlDocument && print == PrintTree) return KeptContent::LiteralText;
    // The two roads below need XML output. A pair that is on no road, such as ParseHtmlDocument
    // with PrintXmlTree, gives nullopt: its tree is still checked, but its printed text is not
    // compared.
    if (!OptOutputXml) return std::nullopt;
    if (parse == ParseAsWritten && print == PrintTree) return KeptContent::Preformatted;
    if (parse == ParseXmlInput && print == PrintXmlTree) return KeptContent::XmlContent;
    return std::nullopt;
}

// What the second reading needs from the first. The strings own their bytes, so they stay valid
// when the first lexer and its tree are gone. `texts` is filled only when `kept` is set.
struct Reading {
    Parser parse = nullptr;
    std::optional<KeptContent> kept;
    std::vector<std::string> texts;
    std::string printed;
};

// The order in which the choices are drawn decides what an input means, and ChooseOptions has to
// draw first, since ReadBack repeats only that part.
Reading ParsePassAndPrint(std::string_view choiceBytes, std::string_view markupText) {
    FuzzedDataProvider choices(reinterpret_cast<const uint8_t*>(choiceBytes.data()), choiceBytes.size());
    const TestInput markup(markupText);
    MarkupLexer& lexer = markup.Lexer();
    ChooseOptions(choices);
    // The lexer was made before the options were chosen, so its source must be given the encoding
    // here, before the parser reads from it.
    lexer.source->encoding = OptCharEncoding;

    Reading reading;
    reading.parse = choices.PickValueInArray({ParseHtmlDocument, ParseXmlInput, ParseAsWritten});
    const NodePtr root = reading.parse(lexer);
    // Checked before the passes, so that damage done by the parser is not blamed on one of them.
    Require(CheckTreeLinks(*root), "the parser has broken the tree");
    const bool readsBack = choices.ConsumeBool();
    // A tree that is to be read back gets no pass at all, since 0 has no bit set. The two bytes
    // are then not drawn, and the printer's choice comes from what follows the flag.
    auto chosen = readsBack ? 0 : choices.ConsumeIntegral<uint16_t>();
    for (const Pass pass : kPasses) {
        // The check comes after each entry, so the first pass that breaks the links is the one
        // that stops the run.
        if (chosen & 1) pass(lexer, *root);
        Require(CheckTreeLinks(*root), "a pass has broken the tree");
        chosen >>= 1;
    }
    const Printer print = choices.ConsumeBool() ? PrintXmlTree : PrintTree;
    reading.printed = Printed(lexer, root.get(), print);
    if (readsBack) reading.kept = KeptOnRoad(reading.parse, print, markupText);
    // The road alone is not enough: ReadsBack can still rule out this particular tree, and then
    // nothing is compared.
    if (reading.kept && !ReadsBack(lexer, *root, *reading.kept)) reading.kept = std::nullopt;
    if (reading.kept) reading.texts = KeptTexts(lexer, *root, *reading.kept);
    return reading;
}

// Call this only when `reading.kept` is set, as it is dereferenced without a test. A new provider
// starts over on the same bytes, so the options come out as in the first reading, while the parser
// is taken from `reading`.
std::vector<std::string> ReadBack(std::string_view choiceBytes, const Reading& reading) {
    FuzzedDataProvider choices(reinterpret_cast<const uint8_t*>(choiceBytes.data()), choiceBytes.size());
    const TestInput printed(reading.printed);
    ChooseOptions(choices);
    printed.Lexer().source->encoding = OptCharEncoding;
    const NodePtr root = reading.parse(printed.Lexer());
    return KeptTexts(printed.Lexer(), *root, *reading.kept);
}

}  // namespace

// Only one reader runs at a time, so the printed text is read back once the first one has stopped.
void FuzzOne(std::string_view input) {
    // An input of exactly 16 bytes holds choices but no markup, so it is skipped too.
    if (input.size() <= kChoiceBytes) return;
    const std::string_view choiceBytes = input.substr(0, kChoiceBytes);
    const Reading reading = ParsePassAndPrint(choiceBytes, input.substr(kChoiceBytes));
    if (reading.kept) Require(ReadBack(choiceBytes, reading) == reading.texts, "printing has changed the content");
}

}  // namespace html2qim
