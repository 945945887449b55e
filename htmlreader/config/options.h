// The values of the reader's options. They last for the process; the configuration file changes them.
#pragma once

#include <optional>
#include <string>

namespace html2qim {

// ParseEncodingOption casts a position in its list of names to this type, so both must keep the
// same order: "latin1" is at index 2 and becomes Latin1.
enum class Encoding { Raw, Ascii, Latin1, Utf8, Iso2022, Mac };

// A "doctype" value in double quotes gives UserText, with the text in OptDoctype; a keyword picks
// one of the others.
enum class DoctypeMode { Omit, Auto, Strict, Loose, UserText };

inline int OptIndentSpaces = 2;
inline int OptWrap = 68;
inline bool OptWrapAttributes = false;
inline bool OptWrapScriptLiterals = false;
inline bool OptWrapSections = true;
inline bool OptWrapAsp = true;
inline bool OptWrapJste = true;
inline bool OptWrapPhp = true;
inline bool OptLiteralAttributes = false;
inline int OptTabSize = 4;
inline bool OptSuppressMarkup = false;
inline bool OptQuiet = false;
inline bool OptGeneratorMark = true;
inline bool OptIndent = false;
// No option name is bound to this: "indent: auto" sets it together with OptIndent, "yes" and "no"
// clear it, and ReconcileOptions turns OptIndent on wherever this is on.
inline bool OptSmartIndent = false;
inline bool OptIndentAttributes = false;
inline bool OptHideEndtags = false;
inline bool OptInputXml = false;
inline bool OptOutputXml = false;
inline bool OptOutputXhtml = false;
inline bool OptAddXmlPi = false;
inline bool OptAssumeXmlProcins = false;
inline bool OptRaw = false;
inline bool OptUppercaseTags = false;
inline bool OptUppercaseAttributes = false;
inline bool OptClean = false;
inline bool OptLogicalEmphasis = false;
inline bool OptWord2000 = false;
inline bool OptDropEmptyParas = true;
inline bool OptDropFontTags = false;
// ReconcileOptions also switches this on when OptEncloseBlockText is set.
inline bool OptEncloseText = false;
inline bool OptEncloseBlockText = false;
inline std::optional<std::string> OptAltText;
inline bool OptAddXmlSpace = false;
inline bool OptFixBadComments = true;
inline bool OptSplit = false;
inline bool OptBreakBeforeBr = false;
inline bool OptNumericEntities = false;
inline bool OptQuoteMarks = false;
inline bool OptQuoteNbsp = true;
inline bool OptQuoteAmpersand = true;
inline bool OptWriteBack = false;
inline bool OptKeepTime = true;
// Turning this off stops warnings from being printed, not from being counted; errors are printed
// regardless, up to their limit.
inline bool OptShowWarnings = true;
inline std::optional<std::string> OptErrorFile;
inline std::optional<std::string> OptSlideStyle;
inline Encoding OptCharEncoding = Encoding::Ascii;
inline std::optional<std::string> OptDoctype;
inline DoctypeMode OptDoctypeMode = DoctypeMode::Auto;
inline bool OptFixBackslash = true;
inline bool OptGnuEmacs = false;

// Makes the values agree with each other, for a caller that goes on to print the document.
void ReconcileOptions();

}  // namespace html2qim
