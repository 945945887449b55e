/*
 * Builds the rows by which a book describes itself. The type and style tables are fixed; the
 * resource table is computed from the measured block lengths, and its offsets count from the start
 * of the resource data, where the main text stands. The ids tie the tables together, so a resource
 * must keep the same one in each.
 */
#include "converter/book_tables.h"

namespace html2qim {
namespace {

// A property count of 2 bytes, the 4 letters of the label and a font id of 2 bytes, as
// `WriteStyles` stores them.
constexpr uint32_t kStyleLength = 8;
constexpr uint16_t kBodyFont = 0x4001;
constexpr uint16_t kHeadingFont = 0x4002;

// Devices address a picture by its height field, which follows its size field.
constexpr uint32_t kHeightFieldOffset = 2;

TypeRow Row(MediaType type, std::string_view label) { return {static_cast<int32_t>(type), TypeKind::MediaType, label}; }

TypeRow Row(ResourceId id, std::string_view label, TypeKind kind = TypeKind::Resource) {
    return {static_cast<int32_t>(id), kind, label};
}

}  // namespace

TypeTable BuildTypeTable() {
    return {
        Row(MediaType::Text, "text/plain"),
        Row(MediaType::Layout, "application/x-qim-layout"),
        Row(MediaType::Style, "application/x-qim-style"),
        Row(ResourceId::CharacterSet, "qv-92-8", TypeKind::CharacterSet),
        Row(ResourceId::MainText, "maintext"),
        Row(MediaType::Bitmap, "image/bmp"),
        Row(ResourceId::HeadingStyle, "head_style"),
        Row(ResourceId::BodyStyle, "body_style"),
        Row(ResourceId::Layout, "layout"),
        Row(ResourceId::Pictures, "myImage"),
        Row(ResourceId::Links, "myLink"),
    };
}

ResourceTable BuildResourceTable(const BlockLengths& lengths) {
    // Without pictures the offset is 0. Otherwise, with 1000 bytes of text, 206 of images and 300
    // of layout, the pictures are at 1002, the styles at 1206 and 1214, the layout at 1222 and the
    // links at 1522.
    const uint32_t pictures = lengths.imagesLength == 0 ? 0 : lengths.textLength + kHeightFieldOffset;
    const uint32_t headingStyle = lengths.textLength + lengths.imagesLength;
    const uint32_t bodyStyle = headingStyle + kStyleLength;
    const uint32_t layout = bodyStyle + kStyleLength;
    const uint32_t links = layout + lengths.layoutLength;
    return {{
        {ResourceId::MainText, MediaType::Text, 0, lengths.textLength, "maintext"},
        {ResourceId::HeadingStyle, MediaType::Style, headingStyle, kStyleLength, "headstyle"},
        {ResourceId::BodyStyle, MediaType::Style, bodyStyle, kStyleLength, "bodystyle"},
        {ResourceId::Layout, MediaType::Layout, layout, lengths.layoutLength, "layout"},
        {ResourceId::Pictures, MediaType::Bitmap, pictures, lengths.imagesLength, "myImage"},
        {ResourceId::Links, MediaType::Links, links, lengths.linkBlockLength, "hyperlink"},
    }};
}

StyleTable BuildStyleTable() {
    // The label goes into the file without a terminator, so another length than 4 would break
    // `kStyleLength` and the offsets after it.
    return {{
        {ResourceId::HeadingStyle, "FONT", kHeadingFont},
        {ResourceId::BodyStyle, "FONT", kBodyFont},
    }};
}

}  // namespace html2qim
