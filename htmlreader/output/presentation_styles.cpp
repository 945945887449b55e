/*
 * Turns font and alignment attributes into style properties on a node. Values are translated as
 * text and handed to `AddStyleProperty`; a font size on a paragraph may instead rename the element
 * to a heading. `TakeAttrValue` removes the attribute it reads, whereas the font functions work
 * from a list or value given to them and remove nothing.
 */
#include "htmlreader/output/presentation_styles.h"

#include <algorithm>
#include <array>
#include <utility>

#include "htmlreader/diagnostics.h"
#include "htmlreader/output/style_text.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"

namespace html2qim {
namespace {

// The index is the digit of the size attribute. The empty entry for 3 means that no style is
// needed.
constexpr auto FontSizeTable = std::to_array<std::string_view>({"60%", "70%", "80%", "", "120%", "150%", "200%"});

constexpr double kStepDown = 0.8;
constexpr double kStepUp = 1.2;
constexpr double kPerCent = 100.0;

struct HeadingSize {
    std::string_view size;
    std::string_view heading;
};

constexpr auto kHeadingSizes = std::to_array<HeadingSize>({
    {"6", "h1"},
    {"5", "h2"},
    {"4", "h3"},
});

struct FontAttrRule {
    std::string_view name;
    void (*toStyle)(DocNode& node, std::string_view value);
};

constexpr auto kFontAttrRules = std::to_array<FontAttrRule>({
    {"face", FontFaceToStyle},
    {"size", FontSizeToStyle},
    {"color", FontColorToStyle},
});

// None unless the text has one of the table's digits at that position.
std::optional<size_t> SizeDigitAt(std::string_view text, size_t position) {
    if (position >= text.size()) return std::nullopt;
    // A character below `0` gives a negative difference, which the cast turns into a huge number,
    // so the one comparison rejects it as well as digits from 7 up.
    const auto digit = static_cast<size_t>(text[position] - '0');
    return digit < FontSizeTable.size() ? std::optional(digit) : std::nullopt;
}

std::string RelativeSize(double factor, size_t steps) {
    double scale = 1.0;
    for (size_t step = 0; step < steps; ++step) scale *= factor;
    // The cast cuts off fractions: three steps up give 1.728 and thus `172%`. Zero steps give
    // `100%`.
    return FormatDecimal(static_cast<int>(scale * kPerCent)) + '%';
}

}  // namespace

// Each attribute counts, in the list's order: a later size can still make a heading of the paragraph.
void FontAttrsToStyle(DocNode& node, const AttrList& fontAttrs) {
    for (const AttrValue& attr : fontAttrs) {
        // Attributes without a rule or without a value are passed over.
        const auto rule = std::ranges::find(kFontAttrRules, attr.name, &FontAttrRule::name);
        if (rule != kFontAttrRules.end() && attr.value) rule->toStyle(node, *attr.value);
    }
}

void FontFaceToStyle(DocNode& node, std::string_view face) {
    AddStyleProperty(node, "font-family: " + std::string(face));
}

void FontColorToStyle(DocNode& node, std::string_view color) { AddStyleProperty(node, "color: " + std::string(color)); }

void FontSizeToStyle(DocNode& node, std::string_view size) {
    const auto row = std::ranges::find(kHeadingSizes, size, &HeadingSize::size);
    if (node.tagDef == TagP && row != kHeadingSizes.end()) {
        node.name = row->heading;
        // Brings `tagDef` in line with the new name. The node then no longer counts as a
        // paragraph, so a further size adds a font-size property to the heading.
        AssignTagDef(node);
    } else if (const std::optional<std::string> value = FontSizeValue(size)) {
        AddStyleProperty(node, "font-size: " + *value);
    }
}

std::optional<std::string> FontSizeValue(std::string_view size) {
    // A leading digit is an absolute size: `5` gives `150%`, and `3` gives none. Otherwise the
    // digit after the sign counts steps, so `-2` gives `64%` and `+1` gives `120%`. With no usable
    // digit there, as in `+9`, the result is the keyword `larger`, or `smaller` after a minus.
    if (const std::optional<size_t> absolute = SizeDigitAt(size, 0)) {
        const std::string_view value = FontSizeTable[*absolute];
        return value.empty() ? std::nullopt : std::optional<std::string>(value);
    }
    const bool down = size.starts_with('-');
    if (const std::optional<size_t> steps = SizeDigitAt(size, 1)) {
        return RelativeSize(down ? kStepDown : kStepUp, *steps);
    }
    return down ? "smaller" : "larger";
}

std::optional<std::string> TakeAttrValue(DocNode& node, std::string_view name) {
    AttrValue* attr = FindNodeAttr(node, name);
    if (!attr) return std::nullopt;
    // The value is moved out before the attribute is unlinked, and `attr` is not used after that.
    // An attribute without a value is removed too, though the result is then the same as for a
    // missing one.
    std::optional<std::string> value = std::move(attr->value);
    UnlinkAttr(node, *attr);
    return value;
}

void AlignAttrToStyle(DocNode& node) {
    if (const std::optional<std::string> alignment = TakeAttrValue(node, "align")) AddTextAlignStyle(node, *alignment);
}

void AddTextAlignStyle(DocNode& node, std::string_view alignment) {
    // Lower case makes `CENTER` come out as `text-align: center`.
    AddStyleProperty(node, "text-align: " + LowerCased(alignment));
}

}  // namespace html2qim
