/*
 * Checks the values of address and alignment attributes, and holds the checkers that take any
 * value. All share the signature that `ValidateAttr` calls through an attribute's definition. They
 * may change the value itself or narrow `versionMask`, and report what they do not know.
 */
#include "htmlreader/checks/value_checks.h"

#include <algorithm>

#include "htmlreader/config/options.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/string_functions.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {

void CheckUrlValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr) {
    if (!attr.value) return ReportAttrProblem(lexer, node, attr.name, AttrProblem::MissingValue);
    // Changes the node's own value, so later readers see the slashes: pics\a.gif becomes
    // pics/a.gif.
    if (OptFixBackslash) std::ranges::replace(*attr.value, '\\', '/');
}

void CheckAlignValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr) {
    // On an image, align also places it vertically against the text, so the vertical values hold
    // there, and that checker takes left and right for images too.
    if (HasModel(node, ModelImageLike)) return CheckVAlignValue(lexer, node, attr);
    if (!attr.value) return ReportAttrProblem(lexer, node, attr.name, AttrProblem::MissingValue);
    if (IsOneOfNoCase(*attr.value, {"left", "center", "right", "justify"})) return;
    ReportAttrProblem(lexer, node, *attr.value, AttrProblem::UnknownValue);
}

void CheckVAlignValue(MarkupLexer& lexer, DocNode& node, AttrValue& attr) {
    if (!attr.value) return ReportAttrProblem(lexer, node, attr.name, AttrProblem::MissingValue);
    const std::string& value = *attr.value;
    if (IsOneOfNoCase(value, {"top", "middle", "bottom", "baseline"})) return;
    if (IsOneOfNoCase(value, {"left", "right"}) && HasModel(node, ModelImageLike)) return;
    const bool proprietary = IsOneOfNoCase(value, {"texttop", "absmiddle", "absbottom", "textbottom"});
    // A proprietary value is reported and also narrows the versions; an unknown one is only
    // reported.
    if (proprietary) lexer.versionMask &= kProprietary;
    ReportAttrProblem(lexer, node, value, proprietary ? AttrProblem::ProprietaryValue : AttrProblem::UnknownValue);
}

// These four accept whatever they are given, even a missing value.
void AcceptScriptValue(MarkupLexer&, DocNode&, AttrValue&) {}
void AcceptNameValue(MarkupLexer&, DocNode&, AttrValue&) {}
void AcceptIdValue(MarkupLexer&, DocNode&, AttrValue&) {}
void AcceptBooleanValue(MarkupLexer&, DocNode&, AttrValue&) {}

}  // namespace html2qim
