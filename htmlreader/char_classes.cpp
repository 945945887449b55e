/*
 * Changes a character's case one way or the other, except for XML input.
 */
#include "htmlreader/char_classes.h"

#include "htmlreader/config/options.h"

namespace html2qim {

int FoldCharCase(int c, bool toUpper) {
    if (OptInputXml) return c;
    return toUpper ? UpperChar(c) : LowerChar(c);
}

}  // namespace html2qim
