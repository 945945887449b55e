#include "htmlreader/tables/attributes.h"

#include <array>

#include "htmlreader/checks/value_checks.h"
#include "htmlreader/tables/name_table.h"

namespace html2qim {
namespace {

constexpr size_t kAttrBuckets = 357;

// clang-format off
constexpr auto AttrTable = std::to_array<AttrDef>({
    {"abbr", kHtml40},
    {"accept-charset", kHtml40},
    {"accept", kAllHtml},
    {"accesskey", kHtml40},
    {"action", kAllHtml, CheckUrlValue},
    {"add_date", VersionProprietaryA},
    {"align", kAllHtml, CheckAlignValue},
    {"alink", kLoose},
    {"alt", kAllHtml},
    {"archive", kHtml40},
    {"axis", kHtml40},
    {"background", kLoose, CheckUrlValue},
    {"bgcolor", kLoose},
    {"bgproperties", kProprietary},
    {"border", kAllHtml, AcceptBooleanValue},
    {"bordercolor", VersionProprietaryB},
    {"bottommargin", VersionProprietaryB},
    {"cellpadding", kFromHtml32},
    {"cellspacing", kFromHtml32},
    {"char", kHtml40},
    {"charoff", kHtml40},
    {"charset", kHtml40},
    {"checked", kAllHtml, AcceptBooleanValue},
    {"cite", kHtml40, CheckUrlValue},
    {"class", kHtml40},
    {"classid", kHtml40, CheckUrlValue},
    {"clear", kLoose},
    {"code", kLoose},
    {"codebase", kHtml40, CheckUrlValue},
    {"codetype", kHtml40},
    {"color", kLoose},
    {"cols", kHtml40Loose},
    {"colspan", kFromHtml32},
    {"compact", kAllHtml, AcceptBooleanValue},
    {"content", kAllHtml},
    {"coords", kFromHtml32},
    {"data", kHtml40, CheckUrlValue},
    {"datafld", VersionProprietaryB},
    {"dataformatas", VersionProprietaryB},
    {"datapagesize", VersionProprietaryB},
    {"datasrc", VersionProprietaryB, CheckUrlValue},
    {"datetime", kHtml40},
    {"declare", kHtml40, AcceptBooleanValue},
    {"defer", kHtml40, AcceptBooleanValue},
    {"dir", kHtml40},
    {"disabled", kHtml40, AcceptBooleanValue},
    {"enctype", kAllHtml},
    {"face", kLoose},
    {"for", kHtml40},
    {"frame", kHtml40},
    {"frameborder", VersionHtml40Frameset},
    {"framespacing", kProprietary},
    {"gridx", kProprietary},
    {"gridy", kProprietary},
    {"headers", kHtml40},
    {"height", kAllHtml},
    {"href", kAllHtml, CheckUrlValue},
    {"hreflang", kHtml40},
    {"hspace", kAllHtml},
    {"http-equiv", kAllHtml},
    {"id", kHtml40, AcceptIdValue},
    {"ismap", kAllHtml, AcceptBooleanValue},
    {"label", kHtml40},
    {"lang", kHtml40},
    {"language", kLoose},
    {"last_modified", VersionProprietaryA},
    {"last_visit", VersionProprietaryA},
    {"leftmargin", VersionProprietaryB},
    {"link", kLoose},
    {"longdesc", kHtml40, CheckUrlValue},
    {"lowsrc", kProprietary, CheckUrlValue},
    {"marginheight", kHtml40Loose},
    {"marginwidth", kHtml40Loose},
    {"maxlength", kAllHtml},
    {"media", kHtml40},
    {"method", kAllHtml},
    {"multiple", kAllHtml, AcceptBooleanValue},
    {"name", kAllHtml, AcceptNameValue},
    {"nohref", kFromHtml32, AcceptBooleanValue},
    {"noresize", VersionHtml40Frameset, AcceptBooleanValue},
    {"noshade", kLoose, AcceptBooleanValue},
    {"nowrap", kLoose, AcceptBooleanValue},
    {"object", VersionHtml40Transitional},
    {"onblur", kHtml40, AcceptScriptValue},
    {"onchange", kHtml40, AcceptScriptValue},
    {"onclick", kHtml40, AcceptScriptValue},
    {"ondblclick", kHtml40, AcceptScriptValue},
    {"onkeydown", kHtml40, AcceptScriptValue},
    {"onkeypress", kHtml40, AcceptScriptValue},
    {"onkeyup", kHtml40, AcceptScriptValue},
    {"onload", kHtml40, AcceptScriptValue},
    {"onmousedown", kHtml40, AcceptScriptValue},
    {"onmousemove", kHtml40, AcceptScriptValue},
    {"onmouseout", kHtml40, AcceptScriptValue},
    {"onmouseover", kHtml40, AcceptScriptValue},
    {"onmouseup", kHtml40, AcceptScriptValue},
    {"onsubmit", kHtml40, AcceptScriptValue},
    {"onreset", kHtml40, AcceptScriptValue},
    {"onselect", kHtml40, AcceptScriptValue},
    {"onunload", kHtml40, AcceptScriptValue},
    {"onafterupdate", VersionProprietaryB, AcceptScriptValue},
    {"onbeforeupdate", VersionProprietaryB, AcceptScriptValue},
    {"onerrorupdate", VersionProprietaryB, AcceptScriptValue},
    {"onrowenter", VersionProprietaryB, AcceptScriptValue},
    {"onrowexit", VersionProprietaryB, AcceptScriptValue},
    {"onbeforeunload", VersionProprietaryB, AcceptScriptValue},
    {"ondatasetchanged", VersionProprietaryB, AcceptScriptValue},
    {"ondataavailable", VersionProprietaryB, AcceptScriptValue},
    {"ondatasetcomplete", VersionProprietaryB, AcceptScriptValue},
    {"profile", kHtml40, CheckUrlValue},
    {"prompt", kLoose},
    {"readonly", kHtml40, AcceptBooleanValue},
    {"rel", kAllHtml},
    {"rev", kAllHtml},
    {"rightmargin", VersionProprietaryB},
    {"rows", kAllHtml},
    {"rowspan", kAllHtml},
    {"rules", kHtml40},
    {"scheme", kHtml40},
    {"scope", kHtml40},
    {"scrolling", kHtml40Loose},
    {"selected", kAllHtml, AcceptBooleanValue},
    {"shape", kFromHtml32},
    {"showgrid", kProprietary, AcceptBooleanValue},
    {"showgridx", kProprietary, AcceptBooleanValue},
    {"showgridy", kProprietary, AcceptBooleanValue},
    {"size", kLoose},
    {"span", kHtml40},
    {"src", kAllHtml, CheckUrlValue},
    {"standby", kHtml40},
    {"start", kAllHtml},
    {"style", kHtml40},
    {"summary", kHtml40},
    {"tabindex", kHtml40},
    {"target", kHtml40},
    {"text", kLoose},
    {"title", kHtml40},
    {"topmargin", VersionProprietaryB},
    {"type", kFromHtml32},
    {"usemap", kAllHtml, AcceptBooleanValue},
    {"valign", kFromHtml32, CheckVAlignValue},
    {"value", kAllHtml},
    {"valuetype", kHtml40},
    {"version", kAllHtml},
    {"vlink", kLoose},
    {"vspace", kLoose},
    {"width", kAllHtml},
    {"wrap", VersionProprietaryA},
    {"xml:lang", VersionXml},
    {"xmlns", kAllHtml},
});
// clang-format on

NameTable<AttrDef, AttrTable.size(), kAttrBuckets, HashAttrName> AttrHash;

bool HasChecker(const AttrDef* definition, ValueChecker checker) {
    return definition && definition->checker == checker;
}

}  // namespace

void BuildAttrTable() {
    AttrHash.Install(AttrTable);
    for (const std::string_view name : {"alt", "value", "content"}) SetAttrNoWrap(AttrHash.FindOrAdd(name));
}

void DestroyAttrTable() { AttrHash.Clear(); }

size_t HashAttrName(std::string_view name) { return HashName(name, kAttrBuckets); }

const AttrDef* LookupAttrDef(std::string_view name) { return AttrHash.Find(name); }

const AttrDef* ResolveAttrDef(const AttrValue& attr) { return LookupAttrDef(attr.name); }

AttrDef& DefineAttr(std::string_view name, VersionBits versions, ValueChecker checker) {
    AttrDef& definition = AttrHash.FindOrAdd(name);
    definition.versions = versions;
    definition.checker = checker;
    definition.noWrap = false;
    definition.literal = false;
    return definition;
}

void SetAttrNoWrap(AttrDef& definition) { definition.noWrap = true; }

void DeclareLiteralAttr(std::string_view name) {
    AttrDef* known = AttrHash.Find(name);
    AttrDef& definition = known ? *known : DefineAttr(name, kProprietary, nullptr);
    definition.literal = true;
}

bool IsLiteralAttrName(std::string_view name) {
    const AttrDef* definition = LookupAttrDef(name);
    return definition && definition->literal;
}

bool IsUrlAttrName(std::string_view name) { return HasChecker(LookupAttrDef(name), CheckUrlValue); }
bool IsScriptAttrName(std::string_view name) { return HasChecker(LookupAttrDef(name), AcceptScriptValue); }
bool IsBooleanAttr(const AttrValue& attr) { return HasChecker(attr.attrDef, AcceptBooleanValue); }

const AttrDef* AttrHandle(std::string_view builtInName) noexcept { return AttrHash.Handle(AttrTable, builtInName); }

}  // namespace html2qim
