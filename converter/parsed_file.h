#pragma once

#include <string>
#include <string_view>

#include "htmlreader/lexer/lexer.h"
#include "htmlreader/reader.h"
#include "htmlreader/tree/nodes.h"
#include "platform/files.h"

namespace html2qim {

// One HTML file as the reader has understood it. The reader stays started meanwhile, so only one can live at a time.
class ParsedFile {
public:
    // Reads the whole file and closes it. Throws `ConversionFailure` when the file cannot be read to its end.
    ParsedFile(File file, std::string_view path);
    ~ParsedFile();
    ParsedFile(const ParsedFile&) = delete;
    ParsedFile& operator=(const ParsedFile&) = delete;

    const MarkupLexer& Lexer() const { return *lexer_; }
    const DocNode& Root() const { return *root_; }

    // The body or the frameset. Throws `ConversionFailure` when the file has neither.
    const DocNode& Body() const;

    // The text from the start of `Body` on.
    std::string_view BodyText() const;

    // Gives up the tree for a copy of `BodyText`, which can so take the tree's place in memory.
    std::string TakeBodyText() &&;

private:
    std::string_view path_;
    HtmlReaderScope reader_;
    LexerPtr lexer_;
    NodePtr root_;
};

}  // namespace html2qim
