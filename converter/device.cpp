/*
 * Looks a device code up in a constant table of page sizes, signatures and picture limits, and
 * throws when no row has it.
 */
#include "converter/device.h"

#include <algorithm>
#include <array>

#include "converter/notices.h"
#include "html2qim.h"

namespace html2qim {
namespace {

// Both defaults are UINT32_MAX, so no side can be longer and nothing is cut.
constexpr SideLimit kUnlimited;

constexpr std::array kDevices = {
    Device{DEVICE_89, "**QV89**", 0x0100, {140, 74}, {150, 144}, {76, 76}},
    Device{DEVICE_92, "**QV92P*", 0x0100, {220, 100}, {230, 224}, {100, 100}},
    Device{DEVICE_200, "**QV92P*", 0x0800, {220, 100}, kUnlimited, kUnlimited},
};

}  // namespace

const Device& FindDevice(uint16_t code) {
    const auto device = std::ranges::find(kDevices, code, &Device::DeviceCode);
    if (device == kDevices.end()) {
        throw ConversionFailure("there is no device " + std::to_string(code) + "; the codes are 89, 92 and 200");
    }
    return *device;
}

}  // namespace html2qim
