/*
 * Checks a start tag against the tables of known elements and attributes, reports what does not
 * fit, and narrows `versionMask` to the HTML versions that are still possible. `CheckStartTag`
 * leads either to the element's own checker or to `ValidateNodeAttrs`, which passes each attribute
 * to `ValidateAttr` and so to the checker of its definition. The marks of `MarkRepeatedAttrs` must
 * be set before any of this runs, since the reports only read them.
 */
#include "htmlreader/checks/attr_validation.h"

#include <set>
#include <string>

#include "htmlreader/config/options.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/string_functions.h"
#include "htmlreader/tables/attributes.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {
namespace {

// The mask only ever loses bits here. An attribute that belongs to XML leaves it alone, and is
// reported when neither input nor output is XML.
void NarrowVersions(MarkupLexer& lexer, const DocNode& node, const AttrValue& attr) {
    if (attr.attrDef == AttrDefTitle && (node.tagDef == TagA || node.tagDef == TagLink)) {
        lexer.versionMask &= kAllHtml;
    } else if (!(attr.attrDef->versions & VersionXml)) {
        lexer.versionMask &= attr.attrDef->versions;
    } else if (!OptInputXml && !OptOutputXml) {
        ReportAttrProblem(lexer, node, attr.name, AttrProblem::XmlAttribute);
    }
}

// There is no telling which attributes a vendor's own element has.
bool HasOnlyKnownAttrs(const DocNode& node) {
    // With XML input, or for an element without a definition, an unknown attribute is no news
    // either.
    return !OptInputXml && node.tagDef && !(node.tagDef->versions & kProprietary);
}

bool IsUnapprovedLineBreaking(const DocNode& tag) {
    return (tag.tagDef == TagNobr || tag.tagDef == TagWbr) && !OptClean;
}

}  // namespace

void MarkRepeatedAttrs(AttrList& attrs) {
    if (attrs.size() < 2) return;
    std::set<std::string> names;
    // Going backwards leaves the last attribute of a name unmarked and marks those before it. In
    // WIDTH=1 width=2 the second enters the set first, so the first finds its name taken. Server
    // blocks never enter the set.
    for (auto attr = attrs.rbegin(); attr != attrs.rend(); ++attr) {
        attr->repeated = !IsServerBlock(*attr) && !names.insert(LowerCased(attr->name)).second;
    }
}

void ReportIfRepeated(MarkupLexer& lexer, const DocNode& node, const AttrValue& attr) {
    if (attr.repeated) ReportAttrProblem(lexer, node, attr.name, AttrProblem::RepeatedAttribute);
}

void ReportRepeatedAttrs(MarkupLexer& lexer, const DocNode& node) {
    for (const AttrValue& attr : node.attrs) ReportIfRepeated(lexer, node, attr);
}

// Gives back the attribute's definition, or null when it has none.
const AttrDef* ValidateAttr(MarkupLexer& lexer, DocNode& node, AttrValue& attr) {
    ReportIfRepeated(lexer, node, attr);
    if (attr.attrDef) {
        NarrowVersions(lexer, node, attr);
        if (attr.attrDef->checker) attr.attrDef->checker(lexer, node, attr);
    } else if (!IsServerBlock(attr) && HasOnlyKnownAttrs(node)) {
        ReportAttrProblem(lexer, node, attr.name, AttrProblem::UnknownAttribute);
    }
    return attr.attrDef;
}

void ValidateNodeAttrs(MarkupLexer& lexer, DocNode& node) {
    for (AttrValue& attr : node.attrs) ValidateAttr(lexer, node, attr);
}

void CheckStartTag(MarkupLexer& lexer, DocNode& tag) {
    // Without a definition there are no versions and no checker to go by, so the report is all
    // that happens.
    if (!tag.tagDef) return ReportMarkupError(lexer, nullptr, &tag, MarkupError::UnknownElement);
    if (OptInputXml) return;
    lexer.versionMask &= tag.tagDef->versions;
    if (IsUnapprovedLineBreaking(tag)) ReportMarkupWarning(lexer, nullptr, &tag, Warning::NotApproved);
    if (!tag.tagDef->attrCheck) return ValidateNodeAttrs(lexer, tag);
    ReportRepeatedAttrs(lexer, tag);
    tag.tagDef->attrCheck(lexer, tag);
}

}  // namespace html2qim
