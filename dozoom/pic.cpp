#include "dozoom/pic.h"

namespace html2qim {

WriteResult pic_close(Pic pic) {
    const DeviceRecord record = std::move(pic.data);
    return pic.ops->close(record.get());
}

const char* pic_get_name(const Pic& pic) { return pic.ops->get_name(pic.data.get()); }

int pic_get_nchan(const Pic& pic) { return pic.ops->get_nchan(pic.data.get()); }

void pic_set_nchan(const Pic& pic, int nchan) { pic.ops->set_nchan(pic.data.get(), nchan); }

Window pic_get_window(const Pic& pic) {
    Window_box box;
    pic.ops->get_box(pic.data.get(), &box.x0, &box.y0, &box.nx, &box.ny);
    window_box_set_max(box);
    return box;
}

void pic_set_window(const Pic& pic, const Window& window) {
    const Window_box box = BoxOf(window);
    pic.ops->set_box(pic.data.get(), box.x0, box.y0, box.nx, box.ny);
}

bool pic_next_picture(const Pic& pic) { return pic.ops->next_picture && pic.ops->next_picture(pic.data.get()); }

void ReadPicRow(const Pic& pic, size_t pixelBytes, int x0, int y, std::span<uint8_t> pixels) {
    (pixelBytes == kRgba ? pic.ops->read_row_rgba : pic.ops->read_row)(pic.data.get(), y, x0, pixels);
}

void WritePicRow(const Pic& pic, size_t pixelBytes, int x0, int y, std::span<const uint8_t> pixels) {
    (pixelBytes == kRgba ? pic.ops->write_row_rgba : pic.ops->write_row)(pic.data.get(), y, x0, pixels);
}

}  // namespace html2qim
