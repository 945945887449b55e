/*
 * Settles options that imply or contradict one another, in an order that matters: XHTML output and
 * XML input both switch on XML output first, and the last step then applies its rules.
 */
#include "htmlreader/config/options.h"

#include <limits>

#include "htmlreader/tables/tags.h"

namespace html2qim {

void ReconcileOptions() {
    if (OptEncloseBlockText) OptEncloseText = true;
    if (OptSmartIndent) OptIndent = true;
    // Zero stands for no wrapping, so the margin becomes the largest int.
    if (OptWrap == 0) OptWrap = std::numeric_limits<int>::max();
    if (OptWord2000) DeclareInlineTag("o:p");
    if (OptOutputXhtml) {
        OptOutputXml = true;
        OptUppercaseTags = false;
        OptUppercaseAttributes = false;
    }
    if (OptInputXml) {
        OptOutputXml = true;
        OptAssumeXmlProcins = true;
    }
    if (OptOutputXml) {
        OptQuoteAmpersand = true;
        OptHideEndtags = false;
    }
}

}  // namespace html2qim
