/*
 * Opens the FreeImage shared library at run time and fills a table of function pointers from it.
 * The first call of FreeImage() does the work, and later calls return the same table.
 */
#include "image/free_image_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace html2qim {
namespace {

constexpr const char* kLibraryName = "libfreeimage.so.3";

// Wrap the dlopen or dlsym call directly in this: dlerror() describes the latest failure, and
// another dl call in between could replace it.
void* Require(void* found) {
    if (!found) throw std::runtime_error(std::string("pictures need FreeImage: ") + dlerror());
    return found;
}

// The pointer's type comes from the member, hence from FreeImage.h; dlsym itself checks no
// signature.
template <typename Function>
void Bind(void* handle, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(Require(dlsym(handle, name)));
}

// The library stays for the life of the process.
FreeImageLibrary Load() {
    void* const handle = Require(dlopen(kLibraryName, RTLD_LAZY | RTLD_LOCAL));
    FreeImageLibrary library{};
    // A new member needs its own line here. Without one it stays null from library{}, and nothing
    // reports that before the call.
    Bind(handle, "FreeImage_Initialise", library.FreeImage_Initialise);
    Bind(handle, "FreeImage_DeInitialise", library.FreeImage_DeInitialise);
    Bind(handle, "FreeImage_OpenMemory", library.FreeImage_OpenMemory);
    Bind(handle, "FreeImage_CloseMemory", library.FreeImage_CloseMemory);
    Bind(handle, "FreeImage_LoadFromMemory", library.FreeImage_LoadFromMemory);
    Bind(handle, "FreeImage_SaveToHandle", library.FreeImage_SaveToHandle);
    Bind(handle, "FreeImage_GetImageType", library.FreeImage_GetImageType);
    Bind(handle, "FreeImage_ConvertTo8Bits", library.FreeImage_ConvertTo8Bits);
    Bind(handle, "FreeImage_ConvertTo24Bits", library.FreeImage_ConvertTo24Bits);
    Bind(handle, "FreeImage_ConvertTo32Bits", library.FreeImage_ConvertTo32Bits);
    Bind(handle, "FreeImage_IsTransparent", library.FreeImage_IsTransparent);
    Bind(handle, "FreeImage_Composite", library.FreeImage_Composite);
    Bind(handle, "FreeImage_Unload", library.FreeImage_Unload);
    return library;
}

}  // namespace

const FreeImageLibrary& FreeImage() {
    // Initialisation runs once, even when threads race to it. If Load throws, the next call tries
    // again.
    static const FreeImageLibrary library = Load();
    return library;
}

}  // namespace html2qim
