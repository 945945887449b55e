// What the reader knows about each attribute.
#pragma once

#include <cstddef>
#include <string_view>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/tables/versions.h"

namespace html2qim {

using ValueChecker = void (*)(MarkupLexer& lexer, DocNode& node, AttrValue& attr);

struct AttrDef {
    std::string_view name;
    VersionBits versions = 0;
    ValueChecker checker = nullptr;  // also tells the attribute's kind
    bool noWrap = false;             // the printer never wraps the value
    bool literal = false;
    AttrDef* next = nullptr;
};

void BuildAttrTable();
void DestroyAttrTable();

size_t HashAttrName(std::string_view name);
const AttrDef* LookupAttrDef(std::string_view name);
const AttrDef* ResolveAttrDef(const AttrValue& attr);

AttrDef& DefineAttr(std::string_view name, VersionBits versions, ValueChecker checker);
void SetAttrNoWrap(AttrDef& definition);
void DeclareLiteralAttr(std::string_view name);

bool IsLiteralAttrName(std::string_view name);
bool IsUrlAttrName(std::string_view name);
bool IsScriptAttrName(std::string_view name);
bool IsBooleanAttr(const AttrValue& attr);

// The handles by which attributes are recognised. They are the same at every start of the reader.
const AttrDef* AttrHandle(std::string_view builtInName) noexcept;

inline const AttrDef* const AttrDefHref = AttrHandle("href");
inline const AttrDef* const AttrDefSrc = AttrHandle("src");
inline const AttrDef* const AttrDefId = AttrHandle("id");
inline const AttrDef* const AttrDefName = AttrHandle("name");
inline const AttrDef* const AttrDefSummary = AttrHandle("summary");
inline const AttrDef* const AttrDefAlt = AttrHandle("alt");
inline const AttrDef* const AttrDefLongdesc = AttrHandle("longdesc");
inline const AttrDef* const AttrDefUsemap = AttrHandle("usemap");
inline const AttrDef* const AttrDefIsmap = AttrHandle("ismap");
inline const AttrDef* const AttrDefLanguage = AttrHandle("language");
inline const AttrDef* const AttrDefType = AttrHandle("type");
inline const AttrDef* const AttrDefTitle = AttrHandle("title");
inline const AttrDef* const AttrDefXmlns = AttrHandle("xmlns");
inline const AttrDef* const AttrDefDatafld = AttrHandle("datafld");
inline const AttrDef* const AttrDefValue = AttrHandle("value");
inline const AttrDef* const AttrDefContent = AttrHandle("content");
inline const AttrDef* const AttrDefWidth = AttrHandle("width");
inline const AttrDef* const AttrDefHeight = AttrHandle("height");

}  // namespace html2qim
