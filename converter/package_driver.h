#pragma once

#include "converter/conversion.h"

namespace html2qim {

// Makes the book of the HTML files that a package manifest names.
DriverResult ConvertPackageBook(Conversion& conversion);

}  // namespace html2qim
