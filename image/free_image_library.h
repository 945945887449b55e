// FreeImage is loaded when the first picture needs it. It brings some twenty codec libraries along, and loading those
// takes longer than converting a book that a device can hold.
#pragma once

#include <FreeImage.h>

namespace html2qim {

struct FreeImageLibrary {
    decltype(&::FreeImage_Initialise) FreeImage_Initialise;
    decltype(&::FreeImage_DeInitialise) FreeImage_DeInitialise;
    decltype(&::FreeImage_OpenMemory) FreeImage_OpenMemory;
    decltype(&::FreeImage_CloseMemory) FreeImage_CloseMemory;
    decltype(&::FreeImage_LoadFromMemory) FreeImage_LoadFromMemory;
    decltype(&::FreeImage_SaveToHandle) FreeImage_SaveToHandle;
    decltype(&::FreeImage_GetImageType) FreeImage_GetImageType;
    decltype(&::FreeImage_ConvertTo8Bits) FreeImage_ConvertTo8Bits;
    decltype(&::FreeImage_ConvertTo24Bits) FreeImage_ConvertTo24Bits;
    decltype(&::FreeImage_ConvertTo32Bits) FreeImage_ConvertTo32Bits;
    decltype(&::FreeImage_IsTransparent) FreeImage_IsTransparent;
    decltype(&::FreeImage_Composite) FreeImage_Composite;
    decltype(&::FreeImage_Unload) FreeImage_Unload;
};

// Throws a `std::runtime_error` when the library cannot be loaded. Once it has returned, it never throws again.
const FreeImageLibrary& FreeImage();

}  // namespace html2qim
