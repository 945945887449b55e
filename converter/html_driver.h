#pragma once

#include "converter/conversion.h"

namespace html2qim {

// Makes the book of one HTML file or, when that file names a frame's source anywhere, of it and all its frames.
DriverResult ConvertHtmlBook(Conversion& conversion);

}  // namespace html2qim
