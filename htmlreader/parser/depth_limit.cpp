#include "htmlreader/parser/depth_limit.h"

#include "htmlreader/parser/head_parser.h"
#include "htmlreader/parser/table_parsers.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {
namespace {

// Scripts, titles and tables hold no elements, and their content must not fall into the text around them.
bool CanNest(const DocNode& token) {
    if (!token.tagDef || HasModel(token, ModelEmpty)) return false;
    const ContentParser parser = token.tagDef->parser;
    return parser != ParseScriptContent && parser != ParseTitleText && parser != SkipTable;
}

}  // namespace

bool HasRoomFor(const MarkupLexer& lexer, const DocNode& token) {
    return lexer.openElements < kMaxOpenElements + (token.implied ? kMaxImpliedBeyondLimit : 0) || !CanNest(token);
}

}  // namespace html2qim
