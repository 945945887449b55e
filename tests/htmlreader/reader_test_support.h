// Runs the real reader over a string, untouched by the machine's configuration and by earlier tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "htmlreader/config/options.h"
#include "htmlreader/lexer/lexer.h"
#include "htmlreader/parser/document_parser.h"
#include "htmlreader/reader.h"
#include "platform/files.h"
#include "tests/support/captured_output.h"
#include "tests/support/scratch.h"

namespace html2qim {

// While it lives, the reader's configuration file holds these lines. Afterwards every option has its default again.
class TestConfiguration {
public:
    explicit TestConfiguration(std::string_view lines = "");
    ~TestConfiguration();
    TestConfiguration(const TestConfiguration&) = delete;
    TestConfiguration& operator=(const TestConfiguration&) = delete;

private:
    Scratch scratch_;
    std::optional<std::string> formerPath_;
};

// A started reader, with fresh run flags, at the beginning of the input. While it lives it collects `stderr`.
class TestInput {
public:
    explicit TestInput(std::string_view input, std::string_view configuration = "");

    MarkupLexer& Lexer() const { return *lexer_; }

    // All that was written to `stderr`, as it stands.
    std::string Output() const { return errors_.Text(); }

    // The reports, each without its position and its "Warning: ".
    std::vector<std::string> Messages() const;

private:
    TestConfiguration configuration_;
    CapturedOutput errors_;
    HtmlReaderScope reader_;
    std::string input_;
    File file_;
    StreamPtr stream_;
    LexerPtr lexer_;
};

// The input, parsed.
class TestDocument : public TestInput {
public:
    using Parser = NodePtr (*)(MarkupLexer&);

    explicit TestDocument(std::string_view input, std::string_view configuration = "",
                          Parser parse = ParseHtmlDocument);

    DocNode& Root() const { return *root_; }

    // `DescribeChildren` of the root, and of the body or frameset.
    std::string Tree() const;
    std::string Body() const;

private:
    NodePtr root_;
};

// A node on one line: text as 'text', an element as name[attr=value attr](children) with its attributes in the list's
// order, an end tag as /name, an empty tag as name/, and the other kinds as #doctype'text', #comment'text' and so on.
std::string DescribeNode(const MarkupLexer& lexer, const DocNode& node);

// The node's children, with a space between each two.
std::string DescribeChildren(const MarkupLexer& lexer, const DocNode& node);

}  // namespace html2qim
