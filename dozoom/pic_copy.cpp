#include "dozoom/pic_copy.h"

#include <cstdio>
#include <vector>

#include "dozoom/pic_all.h"
#include "html2qim_platform.h"

namespace html2qim {
namespace {

size_t RowSize(const Window_box& box, size_t pixelBytes) { return static_cast<size_t>(box.nx) * pixelBytes; }

template <auto moveRow, typename Byte>
void MoveBlock(const Pic& pic, size_t pixelBytes, const Window_box& block, std::span<Byte> buffer) {
    const size_t rowSize = RowSize(block, pixelBytes);
    for (int y = block.y0; y <= block.y1; ++y) {
        moveRow(pic, pixelBytes, block.x0, y, buffer.first(rowSize));
        buffer = buffer.subspan(rowSize);
    }
}

std::optional<Pic> OpenForLoading(const std::string& name, std::string_view mode) {
    std::optional<Pic> pic = pic_open(name, mode);
    if (!pic) std::fprintf(GetDiagnosticStream(), "pic_load: can't open %s\n", name.c_str());
    return pic;
}

}  // namespace

void pic_read_block(const Pic& pic, const Window_box& block, std::span<uint8_t> buffer) {
    MoveBlock<ReadPicRow>(pic, kSingleValue, block, buffer);
}

void pic_read_block_rgba(const Pic& pic, const Window_box& block, std::span<uint8_t> buffer) {
    MoveBlock<ReadPicRow>(pic, kRgba, block, buffer);
}

void pic_write_block(const Pic& pic, const Window_box& block, std::span<const uint8_t> buffer) {
    MoveBlock<WritePicRow>(pic, kSingleValue, block, buffer);
}

void pic_write_block_rgba(const Pic& pic, const Window_box& block, std::span<const uint8_t> buffer) {
    MoveBlock<WritePicRow>(pic, kRgba, block, buffer);
}

void pic_copy(const Pic& source, const Pic& target) {
    const int nchan = pic_get_nchan(source);
    pic_set_nchan(target, nchan);
    const Window_box box = BoxOf(pic_get_window(source));
    pic_set_window(target, box);
    if (nchan != kOneChannel && nchan != kColourChannels && nchan != kColourAndAlphaChannels) {
        std::fprintf(GetDiagnosticStream(), "pic_copy: can't handle nchan=%d\n", nchan);
        return;
    }
    if (HasNoPixels(box)) return;

    const size_t pixelBytes = nchan == kOneChannel ? kSingleValue : kRgba;
    std::vector<uint8_t> row(RowSize(box, pixelBytes));
    for (int y = box.y0; y <= box.y1; ++y) {
        ReadPicRow(source, pixelBytes, box.x0, y, row);
        WritePicRow(target, pixelBytes, box.x0, y, row);
    }
}

std::optional<Pic> pic_load(const std::string& sourceName, const std::string& targetName) {
    std::optional<Pic> source = OpenForLoading(sourceName, "r");
    if (!source) return std::nullopt;
    std::optional<Pic> target = OpenForLoading(targetName, "w");
    if (target) pic_copy(*source, *target);
    pic_close(std::move(*source));
    return target;
}

bool pic_save(const Pic& pic, const std::string& name) {
    std::optional<Pic> target = pic_open(name, "w");
    if (!target) {
        std::fprintf(GetDiagnosticStream(), "pic_save: can't create %s\n", name.c_str());
        return false;
    }
    pic_copy(pic, *target);
    return pic_close(std::move(*target)).complete;
}

}  // namespace html2qim
