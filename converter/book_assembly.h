// The end that all three roads share: from a book's text and records to its file.
#pragma once

#include "converter/conversion.h"

namespace html2qim {

enum class BookSource { OneFile, LinkedFiles };

// Creates `OutputFile`, or throws `ConversionFailure`.
void OpenOutputFile(Conversion& conversion);

// Lays the book out for the chosen fonts and writes it to the open `OutputFile`. The front end gets three chances
// to cancel on the way.
DriverResult AssembleBook(Conversion& conversion, BookSource source);

// Gives the complete `OutputFile` the output's name, or throws `ConversionFailure`.
void CommitOutputFile(Conversion& conversion);

}  // namespace html2qim
