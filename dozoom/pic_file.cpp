#include "dozoom/pic_file.h"

#include <algorithm>
#include <array>
#include <span>

#include "image/byte_order.h"
#include "platform/files.h"

namespace html2qim {
namespace {

enum class MagicOrder { Untested, LowFirst, HighFirst };

struct Pic_file_type {
    const char* dev;
    std::string_view suffix;
    uint32_t magic = 0;
    bool magic_is_16bit = false;
    MagicOrder magic_order = MagicOrder::Untested;
    bool (*recognizer)(std::string_view name, const Pic_file_type& type) = nullptr;
};

constexpr auto pic_file_types = std::to_array<Pic_file_type>({
    {"bmp", "bmp", 0x424D, true, MagicOrder::HighFirst},
    {"jpg", "jpg"},
    {"jpg", "jpeg"},
    {"jpg", "pjpg"},
    {"jpg", "pjpeg"},
    {"png", "png"},
    {"gif", "gif"},
    {"tif", "tif"},
    {"tif", "tiff"},
    {"pnm", "pbm"},
    {"pnm", "pgm"},
    {"pnm", "ppm"},
    {"pnm", "pnm"},
    {"dump", "dump", 0x5088, true, MagicOrder::HighFirst},
    {"iris", "iris"},
    {"rle", "rle", 0xCC52, true, MagicOrder::LowFirst},
    {"rle", "Z", 0x1F9D, true},
    {"rle", "z", 0x1F8B, true},
});

using FirstBytes = std::array<uint8_t, 4>;

// All 0 for a file that cannot be read or is too short.
FirstBytes ReadFirstBytes(std::string_view name) {
    FirstBytes bytes{};
    const File file = OpenForReading(name);
    return file && std::fread(bytes.data(), bytes.size(), 1, file.get()) == 1 ? bytes : FirstBytes{};
}

bool HasMagic(FirstBytes bytes, const Pic_file_type& type) {
    if (type.magic_order == MagicOrder::Untested) return false;
    const auto magic = std::span<const uint8_t>(bytes).first(type.magic_is_16bit ? sizeof(uint16_t) : bytes.size());
    return (type.magic_order == MagicOrder::HighFirst ? HighByteFirst(magic) : LowByteFirst(magic)) == type.magic;
}

std::string_view SuffixOf(std::string_view name) {
    size_t mark = name.rfind('.');
    if (mark == std::string_view::npos) mark = name.rfind('/');
    return mark == std::string_view::npos ? name : name.substr(mark + 1);
}

}  // namespace

const char* pic_device_for_file(std::string_view name) {
    const FirstBytes bytes = ReadFirstBytes(name);
    for (const Pic_file_type& type : pic_file_types) {
        if (HasMagic(bytes, type)) return type.dev;
    }
    for (const Pic_file_type& type : pic_file_types) {
        if (type.recognizer && type.recognizer(name, type)) return type.dev;
    }
    const auto type = std::ranges::find(pic_file_types, SuffixOf(name), &Pic_file_type::suffix);
    return type == pic_file_types.end() ? nullptr : type->dev;
}

}  // namespace html2qim
