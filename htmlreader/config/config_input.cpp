/*
 * Hands out configuration characters one at a time, with ConfigChar as the one-character lookahead
 * that the option reader and the value parsers share. A ConfigSource picks a file or a text and
 * loads the first character. The skipping functions move on from there until EOF, which then stays
 * current.
 */
#include "htmlreader/config/config_input.h"

#include "htmlreader/char_classes.h"

namespace html2qim {
namespace {

std::FILE* ConfigFile = nullptr;
std::string_view ConfigText;

}  // namespace

int ConfigChar = 0;

ConfigSource::ConfigSource(std::FILE* file) {
    ConfigFile = file;
    ConfigChar = ReadConfigByte(file);
}

ConfigSource::ConfigSource(std::string_view text) {
    ConfigText = text;
    ConfigChar = ReadConfigByte(nullptr);
}

ConfigSource::~ConfigSource() {
    ConfigFile = nullptr;
    ConfigText = {};
}

int ReadConfigByte(std::FILE* file) {
    if (file) return std::getc(file);
    if (ConfigText.empty()) return EOF;
    // The unsigned step keeps a byte 0xFF at 255, as std::getc does, so that it can't pass for
    // EOF.
    const unsigned char byte = static_cast<unsigned char>(ConfigText.front());
    ConfigText.remove_prefix(1);
    return byte;
}

int NextConfigChar() {
    if (ConfigChar != EOF) ConfigChar = ReadConfigByte(ConfigFile);
    return ConfigChar;
}

int SkipConfigSpaces() {
    while (IsSpaceChar(ConfigChar)) NextConfigChar();
    return ConfigChar;
}

int SkipToNextOption() {
    do {
        while (ConfigChar != EOF && !SkipConfigLineEnd()) NextConfigChar();
    } while (IsSpaceChar(ConfigChar));
    return ConfigChar;
}

bool AtConfigLineEnd() { return ConfigChar == '\r' || ConfigChar == '\n'; }

bool SkipConfigLineEnd() {
    if (!AtConfigLineEnd()) return false;
    if (ConfigChar == '\r') NextConfigChar();
    if (ConfigChar == '\n') NextConfigChar();
    return true;
}

}  // namespace html2qim
