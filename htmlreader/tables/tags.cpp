#include "htmlreader/tables/tags.h"

#include <array>

#include "htmlreader/checks/element_checks.h"
#include "htmlreader/config/options.h"
#include "htmlreader/parser/block_parser.h"
#include "htmlreader/parser/body_parser.h"
#include "htmlreader/parser/definition_list_parser.h"
#include "htmlreader/parser/document_parser.h"
#include "htmlreader/parser/form_parsers.h"
#include "htmlreader/parser/frame_parsers.h"
#include "htmlreader/parser/head_parser.h"
#include "htmlreader/parser/inline_parser.h"
#include "htmlreader/parser/list_parser.h"
#include "htmlreader/parser/preformatted_parser.h"
#include "htmlreader/parser/table_parsers.h"
#include "htmlreader/tables/name_table.h"

namespace html2qim {
namespace {

constexpr size_t kTagBuckets = 357;

constexpr unsigned kOutline = ModelDocStructure | ModelEndTagOptional | ModelStartTagOptional;
constexpr unsigned kBlockOrInline = ModelBlock | ModelInline | ModelMixed;
constexpr unsigned kItem = ModelEndTagOptional | ModelNoIndent;
constexpr unsigned kRowGroup = ModelTablePart | ModelRowGroup | ModelEndTagOptional;
constexpr unsigned kEmbeddedObject = ModelInline | ModelObjectLike | ModelTakesParam | ModelImageLike;

constexpr auto TagDefTable = std::to_array<TagDef>({
    {"html", kAllHtml, kOutline, ParseHtmlElement, CheckHtmlAttrs},
    {"head", kAllHtml, kOutline, ParseHeadContent},
    {"title", kAllHtml, ModelHeadContent, ParseTitleText},
    {"base", kAllHtml, ModelEmpty | ModelHeadContent},
    {"link", kAllHtml, ModelEmpty | ModelHeadContent, nullptr, CheckLinkAttrs},
    {"meta", kAllHtml, ModelEmpty | ModelHeadContent},
    {"style", kFromHtml32, ModelHeadContent, ParseScriptContent, CheckStyleAttrs},
    {"script", kFromHtml32, ModelHeadContent | kBlockOrInline, ParseScriptContent, CheckScriptAttrs},
    {"server", VersionProprietaryA, ModelHeadContent | kBlockOrInline, ParseScriptContent},
    {"body", kAllHtml, kOutline, ParseBodyContent},
    {"frameset", VersionHtml40Frameset, ModelDocStructure | ModelFramePart, ParseFrameSetContent},
    {"p", kAllHtml, ModelBlock | ModelEndTagOptional, ParseInlineContent},
    {"header", kAllHtml, ModelBlock | ModelHeading, ParseInlineContent},
    {"h1", kAllHtml, ModelBlock | ModelHeading, ParseInlineContent},
    {"h2", kAllHtml, ModelBlock | ModelHeading, ParseInlineContent},
    {"h3", kAllHtml, ModelBlock | ModelHeading, ParseInlineContent},
    {"h4", kAllHtml, ModelBlock | ModelHeading, ParseInlineContent},
    {"h5", kAllHtml, ModelBlock | ModelHeading, ParseInlineContent},
    {"h6", kAllHtml, ModelBlock | ModelHeading, ParseInlineContent},
    {"ul", kAllHtml, ModelBlock, ParseListItems},
    {"ol", kAllHtml, ModelBlock, ParseListItems},
    {"dl", kAllHtml, ModelBlock, ParseDefinitionList},
    {"dir", kLoose, ModelBlock | ModelObsolete, ParseListItems},
    {"menu", kLoose, ModelBlock | ModelObsolete, ParseListItems},
    {"pre", kAllHtml, ModelBlock, ParsePreformatted},
    {"listing", kAllHtml, ModelBlock | ModelObsolete, ParsePreformatted},
    {"xmp", kAllHtml, ModelBlock | ModelObsolete, ParsePreformatted},
    {"plaintext", kAllHtml, ModelBlock | ModelObsolete, ParsePreformatted},
    {"address", kAllHtml, ModelBlock, ParseBlockContent},
    {"blockquote", kAllHtml, ModelBlock, ParseBlockContent},
    {"form", kAllHtml, ModelBlock, ParseBlockContent},
    {"isindex", kLoose, ModelEmpty | ModelBlock},
    {"fieldset", kHtml40, ModelBlock, ParseBlockContent},
    {"table", kFromHtml32, ModelBlock, SkipTable, CheckTableAttrs},
    {"hr", kAllHtml, ModelEmpty | ModelBlock, nullptr, CheckHrAttrs},
    {"div", kFromHtml32, ModelBlock, ParseBlockContent},
    {"multicol", VersionProprietaryA, ModelBlock, ParseBlockContent},
    {"nosave", VersionProprietaryA, ModelBlock, ParseBlockContent},
    {"layer", VersionProprietaryA, ModelBlock, ParseBlockContent},
    {"ilayer", VersionProprietaryA, ModelInline, ParseInlineContent},
    {"nolayer", VersionProprietaryA, kBlockOrInline, ParseBlockContent},
    {"align", VersionProprietaryA, ModelBlock, ParseBlockContent},
    {"center", kLoose, ModelBlock, ParseBlockContent},
    {"ins", kHtml40, kBlockOrInline, ParseInlineContent},
    {"del", kHtml40, kBlockOrInline, ParseInlineContent},
    {"li", kAllHtml, ModelListItem | kItem, ParseBlockContent},
    {"dt", kAllHtml, ModelDefItem | kItem, ParseInlineContent},
    {"dd", kAllHtml, ModelDefItem | kItem, ParseBlockContent},
    {"caption", kFromHtml32, ModelTablePart, ParseInlineContent, CheckCaptionAttrs},
    {"colgroup", kHtml40, ModelTablePart | ModelEndTagOptional, ParseColumnGroup},
    {"col", kHtml40, ModelEmpty | ModelTablePart},
    {"thead", kHtml40, kRowGroup, ParseRowGroupContent},
    {"tfoot", kHtml40, kRowGroup, ParseRowGroupContent},
    {"tbody", kHtml40, kRowGroup, ParseRowGroupContent},
    {"tr", kFromHtml32, ModelTablePart | ModelEndTagOptional, ParseTableRow},
    {"td", kFromHtml32, ModelCell | kItem, ParseBlockContent, CheckCellAttrs},
    {"th", kFromHtml32, ModelCell | kItem, ParseBlockContent, CheckCellAttrs},
    {"q", kHtml40, ModelInline, ParseInlineContent},
    {"a", kAllHtml, ModelInline, ParseInlineContent, CheckAnchorAttrs},
    {"br", kAllHtml, ModelEmpty | ModelInline},
    {"img", kAllHtml, ModelEmpty | ModelInline | ModelImageLike, nullptr, CheckImgAttrs},
    {"object", kHtml40, ModelHeadContent | kEmbeddedObject, ParseBlockContent},
    {"applet", kLoose, kEmbeddedObject, ParseBlockContent},
    {"servlet", VersionProprietaryC, kEmbeddedObject, ParseBlockContent},
    {"param", kFromHtml32, ModelEmpty | ModelInline},
    {"embed", VersionProprietaryA, ModelEmpty | ModelInline | ModelImageLike},
    {"noembed", VersionProprietaryA, ModelInline, ParseInlineContent},
    {"iframe", VersionHtml40Transitional, ModelInline, ParseBlockContent},
    {"frame", VersionHtml40Frameset, ModelEmpty | ModelFramePart, nullptr, CheckFrameAttrs},
    {"noframes", kHtml40Loose, ModelBlock | ModelFramePart, ParseNoFramesContent},
    {"noscript", kHtml40, kBlockOrInline, ParseBlockContent},
    {"b", kAllHtml, ModelInline, ParseInlineContent},
    {"i", kAllHtml, ModelInline, ParseInlineContent},
    {"u", kLoose, ModelInline, ParseInlineContent},
    {"tt", kAllHtml, ModelInline, ParseInlineContent},
    {"s", kLoose, ModelInline, ParseInlineContent},
    {"strike", kLoose, ModelInline, ParseInlineContent},
    {"big", kFromHtml32, ModelInline, ParseInlineContent},
    {"small", kFromHtml32, ModelInline, ParseInlineContent},
    {"sub", kFromHtml32, ModelInline, ParseInlineContent},
    {"sup", kFromHtml32, ModelInline, ParseInlineContent},
    {"em", kAllHtml, ModelInline, ParseInlineContent},
    {"strong", kAllHtml, ModelInline, ParseInlineContent},
    {"dfn", kAllHtml, ModelInline, ParseInlineContent},
    {"code", kAllHtml, ModelInline, ParseInlineContent},
    {"samp", kAllHtml, ModelInline, ParseInlineContent},
    {"kbd", kAllHtml, ModelInline, ParseInlineContent},
    {"var", kAllHtml, ModelInline, ParseInlineContent},
    {"cite", kAllHtml, ModelInline, ParseInlineContent},
    {"abbr", kHtml40, ModelInline, ParseInlineContent},
    {"acronym", kHtml40, ModelInline, ParseInlineContent},
    {"span", kFromHtml32, ModelInline, ParseInlineContent},
    {"blink", kProprietary, ModelInline, ParseInlineContent},
    {"nobr", kProprietary, ModelInline, ParseInlineContent},
    {"wbr", kProprietary, ModelEmpty | ModelInline},
    {"marquee", VersionProprietaryB, ModelInline | ModelEndTagOptional, ParseInlineContent},
    {"bgsound", VersionProprietaryB, ModelEmpty | ModelHeadContent},
    {"comment", VersionProprietaryB, ModelInline, ParseInlineContent},
    {"spacer", VersionProprietaryA, ModelEmpty | ModelInline},
    {"keygen", VersionProprietaryA, ModelEmpty | ModelInline},
    {"map", kFromHtml32, ModelInline, ParseBlockContent, CheckMapAttrs},
    {"area", kAllHtml, ModelEmpty | ModelBlock, nullptr, CheckAreaAttrs},
    {"input", kAllHtml, ModelEmpty | ModelInline | ModelImageLike},
    {"select", kAllHtml, ModelInline | ModelFormField, ParseSelectContent},
    {"option", kAllHtml, ModelFormField | ModelEndTagOptional, ParseTextContent},
    {"optgroup", kHtml40, ModelFormField | ModelEndTagOptional, ParseOptionGroup},
    {"textarea", kAllHtml, ModelInline | ModelFormField, ParseTextContent},
    {"label", kHtml40, ModelInline, ParseInlineContent},
    {"legend", kHtml40, ModelInline, ParseInlineContent},
    {"button", kHtml40, ModelInline, ParseInlineContent},
    {"basefont", kLoose, ModelEmpty | ModelInline},
    {"font", kLoose, ModelInline, ParseInlineContent},
    {"bdo", kHtml40, ModelInline, ParseInlineContent},
});

constexpr TagDef kXmlElement = {{}, kAllHtml, ModelBlock};

NameTable<TagDef, TagDefTable.size(), kTagBuckets, HashTagName> TagHash;

const TagDef& DeclareTag(std::string_view name, unsigned model, ContentParser parser) {
    return InstallTagDef(name, kProprietary, model | ModelNoIndent | ModelUserDefined, parser, nullptr);
}

}  // namespace

const TagDef* const XmlTagDef = &kXmlElement;

void InitTagTable() { TagHash.Install(TagDefTable); }

void FreeTagTable() { TagHash.Clear(); }

size_t HashTagName(std::string_view name) { return HashName(name, kTagBuckets); }

const TagDef* LookupTagDef(std::string_view name) { return TagHash.Find(name); }

const TagDef& InstallTagDef(std::string_view name, VersionBits versions, unsigned model, ContentParser parser,
                            ElementChecker attrCheck) {
    TagDef& tag = TagHash.FindOrAdd(name);
    tag.versions = versions;
    tag.model |= model;
    tag.parser = parser;
    tag.attrCheck = attrCheck;
    return tag;
}

const TagDef& DeclareInlineTag(std::string_view name) { return DeclareTag(name, ModelInline, ParseBlockContent); }
const TagDef& DeclareBlockTag(std::string_view name) { return DeclareTag(name, ModelBlock, ParseBlockContent); }
const TagDef& DeclareEmptyTag(std::string_view name) { return DeclareTag(name, ModelEmpty, ParseBlockContent); }
const TagDef& DeclarePreTag(std::string_view name) { return DeclareTag(name, ModelBlock, ParsePreformatted); }

bool AssignTagDef(DocNode& node) {
    const TagDef* tag = OptInputXml ? XmlTagDef : LookupTagDef(node.name);
    if (tag) node.tagDef = tag;
    return tag != nullptr;
}

ContentParser GetTagParser(const DocNode& node) {
    const TagDef* tag = LookupTagDef(node.name);
    return tag ? tag->parser : nullptr;
}

const TagDef* TagHandle(std::string_view builtInName) noexcept { return TagHash.Handle(TagDefTable, builtInName); }

}  // namespace html2qim
