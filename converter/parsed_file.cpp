/*
 * Parses one HTML file in the constructor, then gives out its body element and the text from the
 * body's start on.
 */
#include "converter/parsed_file.h"

#include <algorithm>

#include "converter/notices.h"
#include "html2qim_platform.h"
#include "htmlreader/advice.h"
#include "htmlreader/parser/document_parser.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/tree/outline.h"
#include "platform/quoted.h"

namespace html2qim {

ParsedFile::ParsedFile(File file, std::string_view path) : path_(path) {
    const StreamPtr stream = OpenInputStream(file.get());
    lexer_ = CreateLexer(*stream);
    lexer_->errOut = GetDiagnosticStream();
    stream->lexer = lexer_.get();
    ResetFileFlags();
    root_ = ParseHtmlDocument(*lexer_);
    // The stream ends with this constructor, so the lexer must not keep a pointer to it.
    lexer_->source = nullptr;
    // Checked once parsing has ended. A throw here skips the destructor, so no advice summary is
    // printed.
    if (std::ferror(file.get())) throw ConversionFailure(DescribeFileError("cannot read", path));
}

ParsedFile::~ParsedFile() { PrintAdviceSummary(*lexer_); }

const DocNode& ParsedFile::Body() const {
    const DocNode* body = FindBodyElement(*root_);
    if (!body) throw ConversionFailure(QuotePath(path_) + " has no body");
    return *body;
}

std::string_view ParsedFile::BodyText() const {
    const std::string_view text = TextOf(*lexer_);
    // The `min` keeps `substr` from throwing when the body starts past the end of the text.
    return text.substr(std::min(Body().textStart, text.size()));
}

std::string ParsedFile::TakeBodyText() && {
    const std::string_view text = BodyText();
    // `BodyText` needs the tree, so it goes first; `Body` must not be called after this.
    root_.reset();
    return std::string(text);
}

}  // namespace html2qim
