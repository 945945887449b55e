#include "tests/htmlreader/reader_test_support.h"

#include <cstdlib>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "htmlreader/config/option_table.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/tree/outline.h"

namespace html2qim {
namespace {

constexpr const char* kConfigVariable = "HTML2QIM_CONFIG";

// Returns a function that gives the variable its present value again.
template <typename Value>
std::function<void()> Remember(Value* variable) {
    if constexpr (std::is_function_v<Value>) return [] {};
    else return [variable, value = *variable] { *variable = value; };
}

std::vector<std::function<void()>> RememberOptions() {
    std::vector<std::function<void()>> restorers = {Remember(&OptSmartIndent), Remember(&OptDoctypeMode)};
    for (const OptionDef& option : OptionTable) {
        restorers.push_back(std::visit([](auto* target) { return Remember(target); }, option.target));
    }
    return restorers;
}

// Taken before any test can have changed a value.
const std::vector<std::function<void()>> DefaultRestorers = RememberOptions();

void RestoreDefaults() {
    for (const auto& restore : DefaultRestorers) restore();
}

std::string DescribeAttrs(const MarkupLexer& lexer, const AttrList& attrs) {
    std::string text;
    for (const AttrValue& attr : attrs) {
        text += text.empty() ? "[" : " ";
        if (IsServerBlock(attr)) text += DescribeNode(lexer, attr.aspNode ? *attr.aspNode : *attr.phpNode);
        else text += attr.value ? attr.name + "=" + *attr.value : attr.name;
    }
    return text.empty() ? text : text + "]";
}

const char* KindMark(NodeKind kind) {
    switch (kind) {
        case NodeDoctype: return "#doctype";
        case NodeComment: return "#comment";
        case NodeProcInstr: return "#pi";
        case NodeCData: return "#cdata";
        case NodeSection: return "#section";
        case NodeAsp: return "#asp";
        case NodeJste: return "#jste";
        case NodePhp: return "#php";
        default: return "";
    }
}

}  // namespace

TestConfiguration::TestConfiguration(std::string_view lines) {
    if (const char* path = std::getenv(kConfigVariable)) formerPath_ = path;
    setenv(kConfigVariable, scratch_.Write("reader.conf", lines).c_str(), 1);
    RestoreDefaults();
}

TestConfiguration::~TestConfiguration() {
    RestoreDefaults();
    if (formerPath_) setenv(kConfigVariable, formerPath_->c_str(), 1);
    else unsetenv(kConfigVariable);
}

TestInput::TestInput(std::string_view input, std::string_view configuration)
    : configuration_(configuration),
      errors_(stderr),
      input_(input),
      file_(fmemopen(input_.data(), input_.size(), "rb")) {
    if (!file_) throw std::runtime_error("cannot read from memory");
    stream_ = OpenInputStream(file_.get());
    lexer_ = CreateLexer(*stream_);
    lexer_->errOut = stderr;
    ResetConversionFlags();
}

std::vector<std::string> TestInput::Messages() const {
    std::vector<std::string> messages;
    std::istringstream lines(Output());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("line ")) line.erase(0, line.find(" - ") + std::string_view(" - ").size());
        if (line.starts_with("Warning: ")) line.erase(0, std::string_view("Warning: ").size());
        messages.push_back(std::move(line));
    }
    return messages;
}

TestDocument::TestDocument(std::string_view input, std::string_view configuration, Parser parse)
    : TestInput(input, configuration), root_(parse(Lexer())) {}

std::string TestDocument::Tree() const { return DescribeChildren(Lexer(), *root_); }

std::string TestDocument::Body() const {
    const DocNode* body = FindBodyElement(*root_);
    return body ? DescribeChildren(Lexer(), *body) : "no body";
}

std::string DescribeNode(const MarkupLexer& lexer, const DocNode& node) {
    if (node.kind == NodeRoot) return DescribeChildren(lexer, node);
    if (node.kind == NodeEndTag) return "/" + node.name;
    if (!IsElementNode(node)) return std::string(KindMark(node.kind)).append("'").append(TextOf(lexer, node)) + "'";
    std::string text = node.name + (node.kind == NodeEmptyTag ? "/" : "") + DescribeAttrs(lexer, node.attrs);
    return node.firstChild ? text + "(" + DescribeChildren(lexer, node) + ")" : text;
}

std::string DescribeChildren(const MarkupLexer& lexer, const DocNode& node) {
    std::string text;
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        text.append(child->prev ? " " : "").append(DescribeNode(lexer, *child));
    }
    return text;
}

}  // namespace html2qim
