/*
 * Binds each option name to the variable or function that takes its value and to the parser that
 * reads it. BuildOptionTable installs the constant rows in a hash table; LookupOption then finds
 * an entry, and the caller runs its parser on its target. Lookups therefore need a built table,
 * and DestroyOptionTable undoes the build. A row's target must have the type that its parser takes
 * out of the variant, which the compiler doesn't check.
 */
#include "htmlreader/config/option_table.h"

#include <array>

#include "htmlreader/char_classes.h"
#include "htmlreader/tables/name_table.h"

namespace html2qim {
namespace {

constexpr size_t kOptionBuckets = 101;

// Two names may share a target: "add-xml-pi" and "add-xml-decl" both write OptAddXmlPi, so the
// later line in a file wins. "markup" is stored inverted: "markup: no" sets OptSuppressMarkup to
// true.
constexpr auto kOptionRows = std::to_array<OptionDef>({
    {"indent-spaces", &OptIndentSpaces, ParseIntOption},
    {"wrap", &OptWrap, ParseIntOption},
    {"wrap-attributes", &OptWrapAttributes, ParseBoolOption},
    {"wrap-script-literals", &OptWrapScriptLiterals, ParseBoolOption},
    {"wrap-sections", &OptWrapSections, ParseBoolOption},
    {"wrap-asp", &OptWrapAsp, ParseBoolOption},
    {"wrap-jste", &OptWrapJste, ParseBoolOption},
    {"wrap-php", &OptWrapPhp, ParseBoolOption},
    {"literal-attributes", &OptLiteralAttributes, ParseBoolOption},
    {"tab-size", &OptTabSize, ParseIntOption},
    {"markup", &OptSuppressMarkup, ParseInvertedBoolOption},
    {"quiet", &OptQuiet, ParseBoolOption},
    {"generator-mark", &OptGeneratorMark, ParseBoolOption},
    {"indent", &OptIndent, ParseIndentOption},
    {"indent-attributes", &OptIndentAttributes, ParseBoolOption},
    {"hide-endtags", &OptHideEndtags, ParseBoolOption},
    {"input-xml", &OptInputXml, ParseBoolOption},
    {"output-xml", &OptOutputXml, ParseBoolOption},
    {"output-xhtml", &OptOutputXhtml, ParseBoolOption},
    {"add-xml-pi", &OptAddXmlPi, ParseBoolOption},
    {"add-xml-decl", &OptAddXmlPi, ParseBoolOption},
    {"assume-xml-procins", &OptAssumeXmlProcins, ParseBoolOption},
    {"raw", &OptRaw, ParseBoolOption},
    {"uppercase-tags", &OptUppercaseTags, ParseBoolOption},
    {"uppercase-attributes", &OptUppercaseAttributes, ParseBoolOption},
    {"clean", &OptClean, ParseBoolOption},
    {"logical-emphasis", &OptLogicalEmphasis, ParseBoolOption},
    {"word-2000", &OptWord2000, ParseBoolOption},
    {"drop-empty-paras", &OptDropEmptyParas, ParseBoolOption},
    {"drop-font-tags", &OptDropFontTags, ParseBoolOption},
    {"enclose-text", &OptEncloseText, ParseBoolOption},
    {"enclose-block-text", &OptEncloseBlockText, ParseBoolOption},
    {"alt-text", &OptAltText, ParseStringOption},
    {"add-xml-space", &OptAddXmlSpace, ParseBoolOption},
    {"fix-bad-comments", &OptFixBadComments, ParseBoolOption},
    {"split", &OptSplit, ParseBoolOption},
    {"break-before-br", &OptBreakBeforeBr, ParseBoolOption},
    {"numeric-entities", &OptNumericEntities, ParseBoolOption},
    {"quote-marks", &OptQuoteMarks, ParseBoolOption},
    {"quote-nbsp", &OptQuoteNbsp, ParseBoolOption},
    {"quote-ampersand", &OptQuoteAmpersand, ParseBoolOption},
    {"write-back", &OptWriteBack, ParseBoolOption},
    {"keep-time", &OptKeepTime, ParseBoolOption},
    {"show-warnings", &OptShowWarnings, ParseBoolOption},
    {"error-file", &OptErrorFile, ParseStringOption},
    {"slide-style", &OptSlideStyle, ParseNameOption},
    {"new-inline-tags", DeclareInlineTag, ParseTagListOption},
    {"new-blocklevel-tags", DeclareBlockTag, ParseTagListOption},
    {"new-empty-tags", DeclareEmptyTag, ParseTagListOption},
    {"new-pre-tags", DeclarePreTag, ParseTagListOption},
    {"char-encoding", &OptCharEncoding, ParseEncodingOption},
    {"doctype", &OptDoctype, ParseDoctypeOption},
    {"fix-backslash", &OptFixBackslash, ParseBoolOption},
    {"gnu-emacs", &OptGnuEmacs, ParseBoolOption},
});

NameTable<OptionDef, kOptionRows.size(), kOptionBuckets, HashOptionName> OptionHash;
bool OptionTableBuilt = false;

}  // namespace

// Views the constant rows only, so an option added through DefineOption is not listed here.
const std::span<const OptionDef> OptionTable = kOptionRows;

void BuildOptionTable() {
    // The flag lets ReadConfigFile call this before every file: the rows go in once, and a later
    // call leaves the table as it stands, with whatever DefineOption has put there.
    if (!OptionTableBuilt) OptionHash.Install(kOptionRows);
    OptionTableBuilt = true;
}

void DestroyOptionTable() {
    OptionHash.Clear();
    // Cleared along with the table, so that the next BuildOptionTable installs the rows again;
    // left true, it would keep them out.
    OptionTableBuilt = false;
    OptSlideStyle.reset();
    OptDoctype.reset();
    OptErrorFile.reset();
}

// OptionHash takes this as its hash function, so the bucket count passed on must be the one that
// the table is declared with.
size_t HashOptionName(std::string_view name) { return HashName(name, kOptionBuckets, UpperChar); }

const OptionDef* LookupOption(std::string_view name) { return OptionHash.Find(name); }

// A name that is already there gets the new target and parser in its entry, so defining "wrap"
// again redirects that option.
const OptionDef& DefineOption(std::string_view name, const OptionTarget& target, OptionParser parser) {
    OptionDef& option = OptionHash.FindOrAdd(name);
    option.target = target;
    option.parser = parser;
    return option;
}

}  // namespace html2qim
