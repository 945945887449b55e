// The reader's state over one file, and the text buffer that all of its nodes point into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <forward_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "htmlreader/lexer/input_stream.h"
#include "htmlreader/memory.h"
#include "htmlreader/tables/device_charset.h"
#include "htmlreader/tables/versions.h"
#include "htmlreader/tree/nodes.h"

namespace html2qim {

enum ContentMode {
    ModeSkipSpace,  // like `ModeMixed`, but white space before the text is dropped
    ModeMixed,      // each run of white space becomes one space
    ModePre,        // white space is kept
    ModeRawText,    // like `ModePre`, but only an end tag is markup
};

// What the tokenizer reads next. It stays in a markup state between two calls when text came before the markup.
enum LexState {
    LexContent,
    LexAfterLt,
    LexEndTag,
    LexStartTag,
    LexComment,
    LexDoctype,
    LexProcInstr,
    LexSection = 9,
    LexAsp,
    LexJste,
    LexPhp,
};

// The bits of `accessFlags`, `layoutFlags` and `charFlags`.
inline constexpr unsigned kImageWithoutAlt = 1;
inline constexpr unsigned kAreaWithoutAlt = 2;
inline constexpr unsigned kTableWithoutSummary = 4;
inline constexpr unsigned kServerSideImageMap = 8;
inline constexpr unsigned kUsesFrames = 16;
inline constexpr unsigned kUsesNoFrames = 32;

inline constexpr unsigned kUsesSpacer = 1;
inline constexpr unsigned kUsesLayer = 2;
inline constexpr unsigned kUsesNobr = 4;
inline constexpr unsigned kUsesFont = 8;
inline constexpr unsigned kUsesBodyColours = 16;

inline constexpr unsigned kWindowsCodes = 1;

// An inline element that is open.
struct InlineEntry {
    const TagDef* tagDef = nullptr;
    std::string name;
    AttrList attrs;
    size_t tagSize = 0;  // see `StartTagSize`
};

struct StyleRule {
    std::string element;
    std::string className;
    std::string properties;
};

struct MarkupLexer {
    SourceStream* source = nullptr;  // needed only while tokens are read
    std::FILE* errOut = nullptr;     // while it is none, reports are only counted

    unsigned accessFlags = 0;
    unsigned layoutFlags = 0;
    unsigned charFlags = 0;
    bool formFlags = false;  // a form's end tag was out of place
    int64_t warningCount = 0;
    int errorCount = 0;
    int64_t line = 1;  // the position that the next report gives
    int64_t column = 1;

    bool hasXmlns = false;
    VersionBits versionMask = kAllHtml | kProprietary;  // the versions that the content still allows
    VersionBits givenVersion = 0;
    bool badDoctype = false;

    LexState state = LexContent;
    bool lastWasSpace = false;
    bool spacePending = false;  // a space is owed before the next text
    std::vector<NodePtr> pushedTokens;

    CharBlock text;  // ends in a NUL at `textLength` and holds no other; none until the first byte
    size_t textCapacity = 0;
    size_t textLength = 0;
    size_t textStart = 0;  // the current token's span
    size_t textEnd = 0;
    size_t keptLength = 0;     // the end of the last text whose node lies outside the open element
    size_t hiddenTextEnd = 0;  // the end of the last text that a book must not show
    // Where the tags of blocks stood that the tree leaves out, in rising order: the text after each is not the same
    // block's as the text before it.
    std::vector<size_t> leftOutBlockEdges;

    std::vector<InlineEntry> inlineStack;
    size_t inlineBase = 0;            // entries below it are not re-opened
    std::optional<size_t> insertPos;  // the next entry to re-open
    NodePtr deferredNode;             // comes after the re-opened elements
    uint64_t copiedMarkup = 0;        // see `MayCopyMarkup`

    int openElements = 0;
    int shutOutElements = 0;                           // open elements that shut out list markers and anchor spans
    std::vector<const TagDef*> splitPreformattedEnds;  // end tags of preformatted elements split at an open block
    bool excludeBlocks = false;                        // a block closes the open element instead of nesting in it
    bool movedOutOfTable = false;
    NodePtr pendingAnchorNode;  // the start tag that has just closed an anchor

    std::forward_list<StyleRule> styleList;  // newest first
};

void DestroyLexer(MarkupLexer* lexer);

struct LexerDestroyer {
    void operator()(MarkupLexer* lexer) const { DestroyLexer(lexer); }
};

using LexerPtr = std::unique_ptr<MarkupLexer, LexerDestroyer>;

// The lexer borrows the stream; its text, and every tree made with it, can outlive the stream and the file.
LexerPtr CreateLexer(SourceStream& stream);

void FreeStyleRules(MarkupLexer& lexer);

// Views of the buffer hold until something is appended to it.
inline std::string_view TextOf(const MarkupLexer& lexer) { return {lexer.text.get(), lexer.textLength}; }
std::string_view TextOf(const MarkupLexer& lexer, const DocNode& node);

// The current token's text so far.
inline std::string_view TokenText(const MarkupLexer& lexer) { return TextOf(lexer).substr(lexer.textStart); }

// Makes room for that many more bytes.
void GrowText(MarkupLexer& lexer, size_t count);

// A NUL is not stored.
inline void AppendByte(MarkupLexer& lexer, char byte) {
    if (byte == '\0') return;
    if (lexer.textLength + 1 >= lexer.textCapacity) GrowText(lexer, 1);
    char* end = &lexer.text[lexer.textLength++];
    end[0] = byte;
    end[1] = '\0';
}

// A code outside 0 to 255 is stored as `kMissingGlyph`.
inline void AppendChar(MarkupLexer& lexer, int code) {
    AppendByte(lexer, static_cast<char>(code >= 0 && code < kByteCodes ? code : kMissingGlyph));
}

// Stores the bytes as they are. They hold no NUL and don't lie in the buffer.
void AppendBytes(MarkupLexer& lexer, std::string_view bytes);

// Every byte outside ASCII is stored as `kMissingGlyph`.
void AppendString(MarkupLexer& lexer, std::string_view string);

void ReplaceLastChar(MarkupLexer& lexer, char byte);

// Shortens the text, unless it is that short already.
void TruncateText(MarkupLexer& lexer, size_t length);
void RemoveLastChars(MarkupLexer& lexer, size_t count);

// A tag of a block that the tree leaves out stands here, at the text's end.
inline void NoteLeftOutBlockEdge(MarkupLexer& lexer) { lexer.leftOutBlockEdges.push_back(lexer.textLength); }

// The text just read is code, a comment, a title or an applet's: no anchor's span may grow over it.
inline void HideTextSoFar(MarkupLexer& lexer) { lexer.hiddenTextEnd = lexer.textLength; }

// The text just read belongs to a node outside the open element, so trimming that element must not cut it either.
inline void SetTextAside(MarkupLexer& lexer) {
    HideTextSoFar(lexer);
    lexer.keptLength = lexer.textLength;
}

// Makes the current token's span empty, at the text's end.
inline void StartSpan(MarkupLexer& lexer) { lexer.textStart = lexer.textEnd = lexer.textLength; }

// The next report points where the stream stands, or that many columns before.
inline void MarkPosition(MarkupLexer& lexer, int columnsBack = 0) {
    lexer.line = lexer.source->line;
    lexer.column = lexer.source->column - columnsBack;
}

inline bool AtEndOfInput(const MarkupLexer& lexer) { return lexer.source->atEnd; }

// The oldest version of HTML that the content still allows, or 0.
VersionBits FirstVersionBit(const MarkupLexer& lexer);

}  // namespace html2qim
