// The characters of a configuration file, or of one option's value.
#pragma once

#include <cstdio>
#include <string_view>

namespace html2qim {

// The current character, or `EOF`.
extern int ConfigChar;

// While it lives, the characters come from the file or the text; the first one is current at once.
class ConfigSource {
public:
    explicit ConfigSource(std::FILE* file);
    explicit ConfigSource(std::string_view text);
    ~ConfigSource();
    ConfigSource(const ConfigSource&) = delete;
    ConfigSource& operator=(const ConfigSource&) = delete;
};

// Without a file, reads the text.
int ReadConfigByte(std::FILE* file);

// Each returns the character that is current afterwards.
int NextConfigChar();
int SkipConfigSpaces();

// Passes the rest of the line, and the lines that continue it by beginning with white space.
int SkipToNextOption();

// Whether the current character is a CR or an LF.
bool AtConfigLineEnd();

// Passes a CR, an LF or both; false when neither is current.
bool SkipConfigLineEnd();

}  // namespace html2qim
