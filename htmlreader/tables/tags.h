// What the reader knows about each element.
#pragma once

#include <cstddef>
#include <string_view>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/tables/versions.h"

namespace html2qim {

enum ContentModel : unsigned {
    ModelEmpty = 0x1,  // no content and no end tag
    ModelDocStructure = 0x2,
    ModelHeadContent = 0x4,
    ModelBlock = 0x8,
    ModelInline = 0x10,
    ModelListItem = 0x20,
    ModelDefItem = 0x40,
    ModelTablePart = 0x80,
    ModelRowGroup = 0x100,
    ModelCell = 0x200,
    ModelFormField = 0x400,
    ModelObjectLike = 0x800,  // inline elements open outside it are not re-opened inside
    ModelTakesParam = 0x1000,
    ModelFramePart = 0x2000,
    ModelHeading = 0x4000,
    ModelEndTagOptional = 0x8000,
    ModelImageLike = 0x10000,
    ModelMixed = 0x20000,  // block or inline content
    ModelNoIndent = 0x40000,
    ModelObsolete = 0x80000,
    ModelUserDefined = 0x100000,
    ModelStartTagOptional = 0x200000,
};

// Reads the content of an element that is in the tree. It may drop the element, so the caller must not use it again.
using ContentParser = void (*)(MarkupLexer& lexer, DocNode& element, ContentMode mode);

using ElementChecker = void (*)(MarkupLexer& lexer, DocNode& element);

struct TagDef {
    std::string_view name;
    VersionBits versions = 0;
    unsigned model = 0;
    ContentParser parser = nullptr;
    ElementChecker attrCheck = nullptr;
    TagDef* next = nullptr;
};

// What every element is while "input-xml" is set.
extern const TagDef* const XmlTagDef;

void InitTagTable();
void FreeTagTable();

size_t HashTagName(std::string_view name);
const TagDef* LookupTagDef(std::string_view name);

// An element that is known already keeps its old model bits beside the new ones.
const TagDef& InstallTagDef(std::string_view name, VersionBits versions, unsigned model, ContentParser parser,
                            ElementChecker attrCheck);

const TagDef& DeclareInlineTag(std::string_view name);
const TagDef& DeclareBlockTag(std::string_view name);
const TagDef& DeclareEmptyTag(std::string_view name);
const TagDef& DeclarePreTag(std::string_view name);

// Gives the node the definition that its name has. False, with the node unchanged, when there is none.
bool AssignTagDef(DocNode& node);

// The parser that goes with the node's name, whatever its `tagDef` is.
ContentParser GetTagParser(const DocNode& node);

// Whether the node is an element whose model has any of the bits.
inline bool HasModel(const DocNode& node, unsigned bits) { return node.tagDef && (node.tagDef->model & bits) != 0; }

inline bool IsUserDefinedTag(const DocNode& node) { return !node.tagDef || HasModel(node, ModelUserDefined); }

// The handles by which elements are recognised. They are the same at every start of the reader.
const TagDef* TagHandle(std::string_view builtInName) noexcept;

inline const TagDef* const TagHtml = TagHandle("html");
inline const TagDef* const TagHead = TagHandle("head");
inline const TagDef* const TagBody = TagHandle("body");
inline const TagDef* const TagFrameset = TagHandle("frameset");
inline const TagDef* const TagFrame = TagHandle("frame");
inline const TagDef* const TagNoframes = TagHandle("noframes");
inline const TagDef* const TagMeta = TagHandle("meta");
inline const TagDef* const TagTitle = TagHandle("title");
inline const TagDef* const TagBase = TagHandle("base");
inline const TagDef* const TagHr = TagHandle("hr");
inline const TagDef* const TagPre = TagHandle("pre");
inline const TagDef* const TagListing = TagHandle("listing");
inline const TagDef* const TagHeader = TagHandle("header");
inline const TagDef* const TagH1 = TagHandle("h1");
inline const TagDef* const TagH2 = TagHandle("h2");
inline const TagDef* const TagP = TagHandle("p");
inline const TagDef* const TagUl = TagHandle("ul");
inline const TagDef* const TagOl = TagHandle("ol");
inline const TagDef* const TagDir = TagHandle("dir");
inline const TagDef* const TagLi = TagHandle("li");
inline const TagDef* const TagDl = TagHandle("dl");
inline const TagDef* const TagDt = TagHandle("dt");
inline const TagDef* const TagDd = TagHandle("dd");
inline const TagDef* const TagTd = TagHandle("td");
inline const TagDef* const TagTh = TagHandle("th");
inline const TagDef* const TagTr = TagHandle("tr");
inline const TagDef* const TagCol = TagHandle("col");
inline const TagDef* const TagBr = TagHandle("br");
inline const TagDef* const TagA = TagHandle("a");
inline const TagDef* const TagLink = TagHandle("link");
inline const TagDef* const TagB = TagHandle("b");
inline const TagDef* const TagI = TagHandle("i");
inline const TagDef* const TagStrong = TagHandle("strong");
inline const TagDef* const TagEm = TagHandle("em");
inline const TagDef* const TagBig = TagHandle("big");
inline const TagDef* const TagSmall = TagHandle("small");
inline const TagDef* const TagParam = TagHandle("param");
inline const TagDef* const TagOption = TagHandle("option");
inline const TagDef* const TagOptgroup = TagHandle("optgroup");
inline const TagDef* const TagImg = TagHandle("img");
inline const TagDef* const TagMap = TagHandle("map");
inline const TagDef* const TagArea = TagHandle("area");
inline const TagDef* const TagNobr = TagHandle("nobr");
inline const TagDef* const TagWbr = TagHandle("wbr");
inline const TagDef* const TagFont = TagHandle("font");
inline const TagDef* const TagSpacer = TagHandle("spacer");
inline const TagDef* const TagLayer = TagHandle("layer");
inline const TagDef* const TagCenter = TagHandle("center");
inline const TagDef* const TagStyle = TagHandle("style");
inline const TagDef* const TagScript = TagHandle("script");
inline const TagDef* const TagNoscript = TagHandle("noscript");
inline const TagDef* const TagTable = TagHandle("table");
inline const TagDef* const TagCaption = TagHandle("caption");
inline const TagDef* const TagForm = TagHandle("form");
inline const TagDef* const TagTextarea = TagHandle("textarea");
inline const TagDef* const TagBlockquote = TagHandle("blockquote");
inline const TagDef* const TagApplet = TagHandle("applet");
inline const TagDef* const TagObject = TagHandle("object");
inline const TagDef* const TagDiv = TagHandle("div");
inline const TagDef* const TagSpan = TagHandle("span");
inline const TagDef* const TagSamp = TagHandle("samp");
inline const TagDef* const TagBasefont = TagHandle("basefont");
inline const TagDef* const TagCite = TagHandle("cite");
inline const TagDef* const TagCode = TagHandle("code");
inline const TagDef* const TagDel = TagHandle("del");
inline const TagDef* const TagIns = TagHandle("ins");
inline const TagDef* const TagQ = TagHandle("q");
inline const TagDef* const TagS = TagHandle("s");
inline const TagDef* const TagU = TagHandle("u");
inline const TagDef* const TagStrike = TagHandle("strike");
inline const TagDef* const TagSup = TagHandle("sup");
inline const TagDef* const TagAcronym = TagHandle("acronym");
inline const TagDef* const TagAbbr = TagHandle("abbr");

}  // namespace html2qim
