// An open picture, whatever its device. Row 0 is the bottom row. Failures that stop a zoom throw `ZoomFailure`.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "dozoom/window.h"
#include "platform/files.h"

namespace html2qim {

// The bytes of a pixel in a row that a device reads or writes: one value, or red, green, blue and alpha.
inline constexpr size_t kSingleValue = 1;
inline constexpr size_t kRgba = 4;

// A picture's channel count. A colour picture's rows travel as `kRgba`.
inline constexpr int kOneChannel = 1;
inline constexpr int kColourChannels = 3;
inline constexpr int kColourAndAlphaChannels = 4;

// A device's own record of an open picture. The pointer knows the record's type, and so how to release it.
using DeviceRecord = std::shared_ptr<void>;

// The row routines work on as many pixels as their buffer holds, from column `x0` on.
struct Pic_ops {
    DeviceRecord (*open)(const std::string& name, std::string_view mode);
    WriteResult (*close)(void* record);
    const char* (*get_name)(void* record);
    void (*slot3)(void* record);
    void (*slot4)(void* record);
    void (*set_nchan)(void* record, int nchan);
    void (*set_box)(void* record, int ox, int oy, int dx, int dy);
    void (*write_pixel)(void* record);
    void (*write_pixel_rgba)(void* record);
    void (*write_row)(void* record, int y, int x0, std::span<const uint8_t> pixels);
    void (*write_row_rgba)(void* record, int y, int x0, std::span<const uint8_t> pixels);
    int (*get_nchan)(void* record);
    void (*get_box)(void* record, int* ox, int* oy, int* dx, int* dy);
    uint8_t (*read_pixel)(void* record);
    void (*read_pixel_rgba)(void* record);
    void (*read_row)(void* record, int y, int x0, std::span<uint8_t> pixels);
    void (*read_row_rgba)(void* record, int y, int x0, std::span<uint8_t> pixels);
    bool (*next_picture)(void* record);  // May be none.
};

// A picture that was written to is given to `pic_close` instead of being dropped, to learn whether it arrived.
struct Pic {
    const char* dev = nullptr;
    const Pic_ops* ops = nullptr;
    DeviceRecord data{};
};

// Not complete when a picture that was opened for writing is not.
WriteResult pic_close(Pic pic);

const char* pic_get_name(const Pic& pic);
int pic_get_nchan(const Pic& pic);
void pic_set_nchan(const Pic& pic, int nchan);

// `x0` is `UNDEFINED_MARK` while the device does not know the size.
Window pic_get_window(const Pic& pic);
void pic_set_window(const Pic& pic, const Window& window);

// Moves to the file's next picture; false when there is none.
bool pic_next_picture(const Pic& pic);

// `pixelBytes` is `kSingleValue` or `kRgba`.
void ReadPicRow(const Pic& pic, size_t pixelBytes, int x0, int y, std::span<uint8_t> pixels);
void WritePicRow(const Pic& pic, size_t pixelBytes, int x0, int y, std::span<const uint8_t> pixels);

}  // namespace html2qim
