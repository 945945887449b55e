/*
 * Turns the bits that the lexer gathered during a run into paragraphs of advice on its error
 * stream. `PrintAdviceSummary` goes through the character, form, access and layout flags in that
 * order. Access and layout bits are looked up in tables that pair a bit with its paragraph, while
 * the character and form flags have a paragraph each. It changes `accessFlags` on the way, so
 * whoever needs the frame bits must read them before.
 */
#include "htmlreader/advice.h"

#include <array>
#include <span>

#include "htmlreader/diagnostics.h"

namespace html2qim {
namespace {

constexpr const char* kGuidelinesAddress = "https://www.w3.org/WAI/standards-guidelines/wcag/";
constexpr const char* kCheckingAddress = "https://www.w3.org/WAI/test-evaluate/";

// One bit and the text printed for it; the order of the entries in a table is the order of
// printing.
struct Advice {
    unsigned flag = 0;
    const char* paragraph = nullptr;
};

constexpr const char* kWindowsCodesAdvice =
    "The character codes 128 to 159 of the Windows fonts may not be recognised on\n"
    "other platforms. Named entities are the better choice: write &trade; for the\n"
    "trade mark sign (Unicode 0x2122), not the Windows code 153. As of February 1998\n"
    "only a few browsers supported the new entities.\n";

constexpr const char* kFormAdvice =
    "The start tag or the end tag of a form may have to be moved. A form must nest\n"
    "properly: it cannot open in one table cell and close in another, nor close\n"
    "inside a table that it began before. Nor can one form lie inside another.\n";

// `kUsesNoFrames` needs no entry: it only withdraws the advice on frames, and is cleared before
// this table is read.
constexpr auto kAccessAdvice = std::to_array<Advice>({
    {kTableWithoutSummary,
     "Give each table a summary attribute that explains its layout, and its cells\n"
     "scope and headers attributes, so that a non-visual browser can tell which\n"
     "heading belongs to which cell.\n"},
    {kImageWithoutAlt,
     "Give each image an alt attribute with a short description, for readers who\n"
     "cannot see it. A longer description can be linked with the longdesc attribute.\n"},
    {kServerSideImageMap,
     "Prefer client-side image maps to server-side ones, which cannot be used without\n"
     "seeing the image.\n"},
    {kAreaWithoutAlt,
     "Give each link of a client-side image map an alt attribute, so that it can be\n"
     "followed without seeing the image.\n"},
    {kUsesFrames,
     "A page made of frames should hold an alternative layout in a NOFRAMES element,\n"
     "for browsers that cannot show frames.\n"},
});

constexpr auto kLayoutAdvice = std::to_array<Advice>({
    {kUsesLayer, "CSS positioning is to be preferred to the LAYER element, which few browsers know.\n"},
    {kUsesSpacer, "CSS is to be preferred to the SPACER element for indentation, margins and other\nwhite space.\n"},
    {kUsesFont, "CSS is to be preferred to FONT elements for the face, size and colour of text.\n"},
    {kUsesNobr, "The CSS property white-space is to be preferred to the NOBR element for keeping\ntext on one line.\n"},
    {kUsesBodyColours, "You are recommended to use CSS to specify page and link colors\n"},
});

// The paragraph ends its own last line, so the newline added here leaves a blank line after it.
void PrintParagraph(const MarkupLexer& lexer, const char* paragraph) { PrintMessage(lexer.errOut, "%s\n", paragraph); }

void PrintAdvice(const MarkupLexer& lexer, unsigned flags, std::span<const Advice> table) {
    for (const Advice& advice : table) {
        if (flags & advice.flag) PrintParagraph(lexer, advice.paragraph);
    }
}

// Kept out of the table because it belongs to no single bit: it follows once, however many access
// paragraphs came before.
void PrintAccessibilityPointers(const MarkupLexer& lexer) {
    PrintMessage(lexer.errOut,
                 "Guidelines for accessible pages are published at\n    %s\n"
                 "and free ways to check a page on the web are offered at\n    %s\n\n",
                 kGuidelinesAddress, kCheckingAddress);
}

}  // namespace

void PrintAdviceSummary(MarkupLexer& lexer) {
    // A page with a NOFRAMES element already has what the advice on frames asks for. If these two
    // bits were the only ones set, the flags become 0 and the pointers below are left out too;
    // with `kImageWithoutAlt` also set, that bit stays and its paragraph is printed. This must
    // come before the flags are used.
    if (lexer.accessFlags & kUsesNoFrames) lexer.accessFlags &= ~(kUsesFrames | kUsesNoFrames);
    if (lexer.charFlags & kWindowsCodes) PrintParagraph(lexer, kWindowsCodesAdvice);
    // Any form bit will do, and several still give one paragraph.
    if (lexer.formFlags) PrintParagraph(lexer, kFormAdvice);
    PrintAdvice(lexer, lexer.accessFlags, kAccessAdvice);
    if (lexer.accessFlags != 0) PrintAccessibilityPointers(lexer);
    PrintAdvice(lexer, lexer.layoutFlags, kLayoutAdvice);
}

}  // namespace html2qim
