// Decodes a JPEG file and does nothing with it: the yardstick for a page with a picture.

#include "image/free_image.h"

int main(int argumentCount, char** arguments) {
    const html2qim::FreeImageSession session;
    return argumentCount == 2 && html2qim::Bitmap(FreeImage_Load(FIF_JPEG, arguments[1], 0)) ? 0 : 1;
}
