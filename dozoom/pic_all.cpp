#include "dozoom/pic_all.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "dozoom/bmp.h"
#include "dozoom/pic_file.h"
#include "html2qim_platform.h"

namespace html2qim {
namespace {

constexpr size_t kMaxDevices = 20;

const std::array<Pic, kMaxDevices> pic_device_list = {{
    {"bmp", &kBmpOps},
}};

int pic_device_count = -1;

void pic_count_devices() {
    pic_device_count = static_cast<int>(std::ranges::count_if(pic_device_list, [](const Pic& pic) { return pic.dev; }));
}

std::span<const Pic> Devices() {
    if (pic_device_count < 0) pic_count_devices();
    return {pic_device_list.begin(), pic_device_list.begin() + pic_device_count};
}

}  // namespace

std::optional<Pic> pic_open(const std::string& name, std::string_view mode) {
    return pic_open_device(pic_device_for_file(name), name, mode);
}

std::optional<Pic> pic_open_device(const char* device, const std::string& name, std::string_view mode) {
    if (!device) {
        std::fprintf(GetDiagnosticStream(), "unknown pic device on %s\n", name.c_str());
        return std::nullopt;
    }
    const std::span devices = Devices();
    const auto entry = std::ranges::find(devices, std::string_view(device), &Pic::dev);
    if (entry == devices.end()) {
        std::fprintf(GetDiagnosticStream(), "unknown pic device: %s\n", device);
        return std::nullopt;
    }
    DeviceRecord record = entry->ops->open(name, mode);
    if (!record) return std::nullopt;
    return Pic{entry->dev, entry->ops, std::move(record)};
}

void pic_list_devices() {
    std::fputs("picture devices/file formats known:", GetTraceStream());
    for (const Pic& device : Devices()) std::fprintf(GetTraceStream(), " %s", device.dev);
    std::fputs("\n", GetTraceStream());
}

}  // namespace html2qim
