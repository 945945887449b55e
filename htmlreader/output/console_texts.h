// The texts of a command-line tool that cleans and prints markup.
#pragma once

#include <cstdio>
#include <string_view>

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// To the diagnostic stream.
void SayReadingStdin();

void SayReleaseDate(std::FILE* stream);
void SayBadSwitch(std::FILE* stream, char letter);
void SayCantOpenFile(std::FILE* stream, std::string_view program, std::string_view fileName);
void SayNeedsFixing(std::FILE* stream);
void SayNoBodyForSlides(std::FILE* stream);
void SaySlideCount(std::FILE* stream, int count);
void SayGeneralInfo(std::FILE* stream);

// Also sets `InputFileName`. The name "stdin" stands for the console.
void SayParsing(std::FILE* stream, std::string_view fileName);

// Without a doctype, tells only what the content looks like.
void SayDoctypeReport(std::FILE* stream, MarkupLexer& lexer, std::string_view fileName, const DocNode* doctype);

void SayErrorCount(std::FILE* stream, const MarkupLexer& lexer);
void PrintUsage(std::FILE* stream);

}  // namespace html2qim
