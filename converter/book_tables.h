// The three tables by which a book describes itself. See docs/book-format.md.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "converter/book_state.h"

namespace html2qim {

enum class MediaType : int32_t { Links = 0x107, Text = 0x1101, Bitmap = 0x1203, Layout = 0x1501, Style = 0x1502 };

enum class TypeKind : uint16_t { Resource = 1, MediaType = 2, CharacterSet = 4 };

// Only a style's label is stored in the file; the others say what an id stands for.
struct TypeRow {
    int32_t id;
    TypeKind kind;
    std::string_view label;
};

struct ResourceRow {
    ResourceId nameId;
    MediaType typeId;
    uint32_t offset;
    uint32_t length;
    std::string_view label;
    ResourceId charsetId = ResourceId::CharacterSet;
};

struct StyleRow {
    ResourceId nameId;
    std::string_view label;
    uint16_t fontId;
};

using TypeTable = std::array<TypeRow, 11>;
using ResourceTable = std::array<ResourceRow, 6>;
using StyleTable = std::array<StyleRow, 2>;

TypeTable BuildTypeTable();
ResourceTable BuildResourceTable(const BlockLengths& lengths);
StyleTable BuildStyleTable();

}  // namespace html2qim
