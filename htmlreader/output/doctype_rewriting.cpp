/*
 * Chooses the version that a document is to declare and edits the tree to match. The lexer's
 * `versionMask` holds the versions that the content still allows, and `givenVersion` the one its
 * doctype named, or zero; the doctype option can overrule both. The chosen version is looked up in
 * `DoctypeVersionTable`, whose row gives the names and the DTD to write. New declaration text is
 * appended to the lexer's text, and the node then refers to it by its offsets.
 */
#include "htmlreader/output/doctype_rewriting.h"

#include <algorithm>
#include <string>
#include <utility>

#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/doctype.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

constexpr std::string_view kXhtmlNamespace = "http://www.w3.org/1999/xhtml";

// What an indented system identifier needs on its line beside itself: four spaces and two quotes.
constexpr size_t kIndentedIdentifierMargin = 6;

// Compares the whole value and not single bits, so a mask of several versions finds no row unless
// one holds exactly that value. Callers take null to mean that the version has no name.
const DoctypeVersionRow* FindVersionRow(VersionBits version) {
    const auto row = std::ranges::find(DoctypeVersionTable, version, &DoctypeVersionRow::bit);
    return row == DoctypeVersionTable.end() ? nullptr : &*row;
}

// A given version of zero shares no bit with the mask, so a missing or unknown one does not hold.
bool GivenVersionHolds(const MarkupLexer& lexer) { return (lexer.givenVersion & lexer.versionMask) != 0; }

bool IsUserDoctypeMode() { return OptDoctypeMode == DoctypeMode::UserText; }

// For the XHTML doctype, a mode without a text counts as the automatic one.
bool HasUserDoctype() { return IsUserDoctypeMode() && OptDoctype && !OptDoctype->empty(); }

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// Text that starts with a quote is used as it stands, which lets the option bring its own quoting.
// Any other text is put in quotes, so `abc` becomes `"abc"`.
std::string UserIdentifier() {
    const std::string text = OptDoctype.value_or("");
    return text.starts_with('"') ? text : Quoted(text);
}

std::string W3cIdentifier(std::string_view name) { return Quoted("-//W3C//DTD " + std::string(name) + "//EN"); }

std::string HtmlIdentifier(const DoctypeVersionRow& row) {
    if (IsUserDoctypeMode()) return UserIdentifier();
    return row.bit == VersionHtml20 ? Quoted("-//IETF//DTD HTML 2.0//EN") : W3cIdentifier(row.htmlName);
}

// Empty for a document type that is none of XHTML's.
std::string_view XhtmlDtdOf(std::string_view publicIdentifier) {
    // The name may stand anywhere in the identifier, and the first row that matches wins. The
    // table's order therefore matters if one name contains another.
    for (const DoctypeVersionRow& row : DoctypeVersionTable) {
        if (publicIdentifier.find(row.xhtmlName) != std::string_view::npos) return row.xhtmlDtd;
    }
    return "";
}

VersionBits ChooseXhtmlVersion(const MarkupLexer& lexer) {
    if (OptDoctypeMode == DoctypeMode::Strict) return VersionHtml40Strict;
    if (OptDoctypeMode == DoctypeMode::Loose) return VersionHtml40Transitional;
    if (lexer.versionMask & VersionHtml40Strict) return VersionHtml40Strict;
    // Frameset is chosen only when it is the one loose version that the content still allows. If
    // Transitional is possible as well, the masked value has more bits than Frameset's and
    // Transitional is taken.
    const bool needsFrames = (lexer.versionMask & kHtml40Loose) == VersionHtml40Frameset;
    return needsFrames ? VersionHtml40Frameset : VersionHtml40Transitional;
}

// None when the content is to decide.
std::optional<VersionBits> VersionByOption() {
    // With the user's own text the strict version merely selects a row, so that rewriting goes
    // ahead; `HtmlIdentifier` then ignores the row's name and uses that text.
    if (OptDoctypeMode == DoctypeMode::Strict || IsUserDoctypeMode()) return VersionHtml40Strict;
    if (OptDoctypeMode == DoctypeMode::Loose) return VersionHtml40Transitional;
    return std::nullopt;
}

void SetNodeText(MarkupLexer& lexer, DocNode& node, std::string_view text) {
    // The start must be read before the text is appended, because appending moves `textLength`.
    // The node's former text stays in the buffer, and only the node's offsets change.
    const size_t start = lexer.textLength;
    AppendString(lexer, text);
    node.textStart = start;
    node.textEnd = lexer.textLength;
}

void SetDoctype(MarkupLexer& lexer, DocNode& root, const std::string& identifiers) {
    DocNode* doctype = FindDoctypeNode(root);
    if (!doctype) doctype = &PrependChild(root, CreateNode(NodeDoctype));
    SetNodeText(lexer, *doctype, "html PUBLIC " + identifiers);
}

void DropDoctype(DocNode& root) { DropNode(FindDoctypeNode(root)); }

void DeclareVersion(MarkupLexer& lexer, DocNode& root, const DoctypeVersionRow& row) {
    // XML gets the version's DTD as the namespace of its html element in place of a doctype.
    if (OptInputXml || lexer.hasXmlns) {
        DropDoctype(root);
        FixNamespaceAttr(lexer, root, row.xhtmlDtd);
        return;
    }
    // When the strict or loose option decides, the old node goes, and `SetDoctype` puts a new one
    // at the front of the tree. Otherwise an existing doctype keeps its place and only its text
    // changes.
    if (!IsUserDoctypeMode() && VersionByOption()) DropDoctype(root);
    SetDoctype(lexer, root, HtmlIdentifier(row));
}

}  // namespace

VersionBits GuessVersion(MarkupLexer& lexer) {
    if (GivenVersionHolds(lexer)) return lexer.givenVersion;
    if (lexer.givenVersion != 0) ReportMarkupWarning(lexer, nullptr, nullptr, Warning::DoctypeMismatch);
    return FirstVersionBit(lexer);
}

std::optional<std::string_view> VersionName(MarkupLexer& lexer) {
    const DoctypeVersionRow* row = FindVersionRow(GuessVersion(lexer));
    if (!row) return std::nullopt;
    return lexer.hasXmlns ? row->xhtmlName : row->htmlName;
}

void FixNamespaceAttr(MarkupLexer& lexer, DocNode& root, std::string_view name) {
    DocNode* html = FindHtmlElement(root);
    if (!html) return;
    AttrValue* xmlns = FindNodeAttr(*html, "xmlns");
    if (!xmlns) return PrependNodeAttr(*html, "xmlns", name);
    if (ValueOf(*xmlns) == name) return;
    ReportMarkupWarning(lexer, html, nullptr, Warning::NamespaceMismatch);
    xmlns->value = name;
}

bool SetXhtmlDoctype(MarkupLexer& lexer, DocNode& root) {
    if (OptDoctypeMode == DoctypeMode::Omit) {
        DropDoctype(root);
        return true;
    }
    FixNamespaceAttr(lexer, root, kXhtmlNamespace);
    // The row is used without a test for null, so the table must keep one for each version that
    // `ChooseXhtmlVersion` can return.
    const std::string identifier =
        HasUserDoctype() ? UserIdentifier() : W3cIdentifier(FindVersionRow(ChooseXhtmlVersion(lexer))->xhtmlName);
    const std::string_view dtd = XhtmlDtdOf(identifier);
    // With a wrap column of 68, a DTD of 61 characters is indented (61 + 6 = 67), while one of 62
    // starts at the margin. The comparison respects signs, so a negative `OptWrap` does not count
    // as a huge column.
    const bool fitsIndented = std::cmp_less(dtd.size() + kIndentedIdentifierMargin, OptWrap);
    SetDoctype(lexer, root, identifier + (fitsIndented ? "\n    " : "\n") + Quoted(dtd));
    return false;
}

bool RewriteDoctype(MarkupLexer& lexer, DocNode& root) {
    if (lexer.badDoctype) ReportMarkupWarning(lexer, nullptr, nullptr, Warning::MalformedDoctype);
    if (OptOutputXml) return true;
    if (OptDoctypeMode == DoctypeMode::Omit) {
        DropDoctype(root);
        return true;
    }
    const std::optional<VersionBits> chosen = VersionByOption();
    // With no option to decide, a doctype that agrees with the content is kept, and one whose
    // version is unknown is left alone with a result of false. Only a known version that the
    // content contradicts goes on to be replaced.
    if (!chosen && FindDoctypeNode(root)) {
        if (GivenVersionHolds(lexer)) return true;
        if (lexer.givenVersion == 0) return false;
    }
    const DoctypeVersionRow* row = FindVersionRow(chosen.value_or(FirstVersionBit(lexer)));
    if (row) DeclareVersion(lexer, root, *row);
    return row != nullptr;
}

bool EnsureXmlDecl(MarkupLexer& lexer, DocNode& root) {
    // Only the first child is looked at, since an XML declaration counts only at the very start of
    // a document.
    const DocNode* first = root.firstChild;
    if (first && first->kind == NodeProcInstr && TextOf(lexer, *first).starts_with("xml")) return true;
    SetNodeText(lexer, PrependChild(root, CreateNode(NodeProcInstr)), "xml version=\"1.0\"");
    return false;
}

}  // namespace html2qim
