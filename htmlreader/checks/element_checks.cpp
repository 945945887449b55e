/*
 * Holds the rules that single elements have for their attributes, beyond what the attribute tables
 * say. Most of the work goes through `ReportIfLacking`, whose result decides whether a default is
 * added to the node or a bit is set for the advice summary. The findings stay in the lexer, as
 * `versionMask`, `accessFlags` and `hasXmlns`, and in the global `FrameSourceSeen`. Some checkers
 * validate all attributes of the node, others look only at those they name.
 */
#include "htmlreader/checks/element_checks.h"

#include <algorithm>

#include "htmlreader/checks/attr_validation.h"
#include "htmlreader/config/options.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/string_functions.h"
#include "htmlreader/tables/attributes.h"
#include "htmlreader/tree/node_attrs.h"

namespace html2qim {
namespace {

// Goes by the definition and not by the value, so an attribute written without a value counts as
// present.
bool HasAttr(const DocNode& node, const AttrDef* definition) {
    return std::ranges::find(node.attrs, definition, &AttrValue::attrDef) != node.attrs.end();
}

bool HasSize(const DocNode& node) { return HasAttr(node, AttrDefWidth) || HasAttr(node, AttrDefHeight); }

// True, after a report, when the node lacks the attribute.
bool ReportIfLacking(MarkupLexer& lexer, const DocNode& node, const AttrDef* definition) {
    if (HasAttr(node, definition)) return false;
    ReportAttrProblem(lexer, node, definition->name, AttrProblem::MissingAttribute);
    return true;
}

void CheckEveryAttr(MarkupLexer& lexer, DocNode& node) {
    ReportRepeatedAttrs(lexer, node);
    ValidateNodeAttrs(lexer, node);
}

// Only a missing type is filled in; one that is there stays, whatever it says.
void RequireCssType(MarkupLexer& lexer, DocNode& node) {
    if (ReportIfLacking(lexer, node, AttrDefType)) AppendNodeAttr(node, "type", "text/css");
}

// Compares beginnings, in any case, so "JavaScript1.2" still counts as JavaScript. A script
// without a language attribute names no other language.
bool NamesOtherLanguage(const DocNode& script) {
    const AttrValue* language = FindNodeAttr(script, "language");
    return language && !StartsWithNoCase(ValueOf(*language), "javascript") &&
           !StartsWithNoCase(ValueOf(*language), "jscript");
}

}  // namespace

void CheckHtmlAttrs(MarkupLexer& lexer, DocNode& node) {
    CheckEveryAttr(lexer, node);
    if (HasAttr(node, AttrDefXmlns)) lexer.hasXmlns = true;
}

void CheckLinkAttrs(MarkupLexer& lexer, DocNode& node) {
    ReportRepeatedAttrs(lexer, node);
    const AttrValue* rel = FindNodeAttr(node, "rel");
    // A rel without a value equals no string, so no type is asked for then.
    if (rel && rel->value == "stylesheet") RequireCssType(lexer, node);
}

void CheckStyleAttrs(MarkupLexer& lexer, DocNode& node) {
    ReportRepeatedAttrs(lexer, node);
    RequireCssType(lexer, node);
}

void CheckScriptAttrs(MarkupLexer& lexer, DocNode& node) {
    ReportRepeatedAttrs(lexer, node);
    // The missing type is reported whatever the language; only the default depends on it. A script
    // with language="VBScript" gets the report but no type, since "text/javascript" would be
    // untrue.
    if (ReportIfLacking(lexer, node, AttrDefType) && !NamesOtherLanguage(node)) {
        AppendNodeAttr(node, "type", "text/javascript");
    }
}

void CheckTableAttrs(MarkupLexer& lexer, DocNode& node) {
    CheckEveryAttr(lexer, node);
    // Goes by the version the document gave, not by the mask of versions still possible.
    const bool versionHasSummary = lexer.givenVersion != VersionHtml20 && lexer.givenVersion != VersionHtml32;
    if (versionHasSummary && ReportIfLacking(lexer, node, AttrDefSummary)) lexer.accessFlags |= kTableWithoutSummary;
    AttrValue* border = FindNodeAttr(node, "border");
    // XML allows no attribute without a value, so <table border> becomes border="1".
    if (OptOutputXml && border && !border->value) border->value = "1";
}

void CheckHrAttrs(MarkupLexer& lexer, DocNode& node) {
    if (HasAttr(node, AttrDefSrc)) ReportAttrProblem(lexer, node, "src", AttrProblem::ProprietaryValue);
}

void CheckCaptionAttrs(MarkupLexer& lexer, DocNode& node) {
    ReportRepeatedAttrs(lexer, node);
    const auto align =
        std::ranges::find_if(node.attrs, [](const auto& attr) { return EqualNoCase(attr.name, "align"); });
    // Without an align, or with one that has no value, the mask stays as it is.
    if (align == node.attrs.end() || !align->value) return;
    const std::string_view value = ValueOf(*align);
    // Left and right narrow the versions further than a mere check would: the mask keeps only what
    // it shares with `kHtml40Loose`, and for top and bottom with `kFromHtml32`. Any other value is
    // reported and narrows nothing.
    if (IsOneOfNoCase(value, {"left", "right"})) lexer.versionMask &= kHtml40Loose;
    else if (IsOneOfNoCase(value, {"top", "bottom"})) lexer.versionMask &= kFromHtml32;
    else ReportAttrProblem(lexer, node, value, AttrProblem::UnknownValue);
}

void CheckCellAttrs(MarkupLexer& lexer, DocNode& node) {
    ReportRepeatedAttrs(lexer, node);
    // A width or height rules out the strict version alone; the other bits stay as they were.
    if (HasSize(node)) lexer.versionMask &= ~VersionHtml40Strict;
}

void CheckAnchorAttrs(MarkupLexer& lexer, DocNode& node) {
    ReportRepeatedAttrs(lexer, node);
    ReconcileNameAndId(lexer, node);
}

void CheckMapAttrs(MarkupLexer& lexer, DocNode& node) { CheckAnchorAttrs(lexer, node); }

void CheckImgAttrs(MarkupLexer& lexer, DocNode& node) {
    CheckEveryAttr(lexer, node);
    if (HasSize(node)) lexer.versionMask &= ~VersionHtml20;
    if (ReportIfLacking(lexer, node, AttrDefAlt)) {
        // Set even when `OptAltText` supplies a text below, so the summary still advises on alt.
        lexer.accessFlags |= kImageWithoutAlt;
        if (OptAltText) AppendNodeAttr(node, "alt", *OptAltText);
    }
    // An image with a datafld attribute may do without src, and gets no report for it.
    if (!HasAttr(node, AttrDefDatafld)) ReportIfLacking(lexer, node, AttrDefSrc);
    // A usemap beside the ismap gives the image a client-side map as well, so only an ismap alone
    // is reported.
    if (HasAttr(node, AttrDefIsmap) && !HasAttr(node, AttrDefUsemap)) {
        ReportAttrProblem(lexer, node, "ismap", AttrProblem::ServerSideImageMap);
    }
}

void CheckAreaAttrs(MarkupLexer& lexer, DocNode& node) {
    CheckEveryAttr(lexer, node);
    if (ReportIfLacking(lexer, node, AttrDefAlt)) lexer.accessFlags |= kAreaWithoutAlt;
    ReportIfLacking(lexer, node, AttrDefHref);
}

void CheckFrameAttrs(MarkupLexer& lexer, DocNode& node) {
    CheckEveryAttr(lexer, node);
    // Set and never cleared here, so one frame with a src is enough, whatever the later frames
    // lack.
    if (!ReportIfLacking(lexer, node, AttrDefSrc)) FrameSourceSeen = true;
}

// Without a name there is nothing to do. A name and an id that differ are reported, and both stay.
// A name alone is copied for XML output, where links go by id: name="top" gains id="top".
void ReconcileNameAndId(MarkupLexer& lexer, DocNode& node) {
    const AttrValue* name = FindNodeAttr(node, "name");
    if (!name) return;
    const AttrValue* id = FindNodeAttr(node, "id");
    if (id && ValueOf(*id) != ValueOf(*name)) ReportAttrProblem(lexer, node, "name", AttrProblem::IdAndNameDiffer);
    if (!id && OptOutputXml) AppendNodeAttr(node, "id", ValueOf(*name));
}

}  // namespace html2qim
