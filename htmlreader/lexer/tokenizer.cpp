/*
 * Gives out tokens from three sources: tokens pushed back, inline elements to be re-opened, and
 * the input. Reading the input is a state machine: `ReadContent` yields text or nothing, and
 * `lexer.state` selects the reader for the markup.
 */
#include "htmlreader/lexer/tokenizer.h"

#include <utility>

#include "htmlreader/lexer/aside_reader.h"
#include "htmlreader/lexer/content_reader.h"
#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/lexer/tag_reader.h"

namespace html2qim {
namespace {

// None when the input ends inside the markup, which is then lost.
NodePtr ReadMarkup(MarkupLexer& lexer) {
    switch (lexer.state) {
        case LexEndTag: return ReadEndTag(lexer);
        case LexStartTag: return ReadStartTag(lexer);
        case LexComment: return ReadComment(lexer);
        case LexDoctype: return ReadDoctype(lexer);
        case LexProcInstr: return ReadProcInstr(lexer);
        case LexSection: return ReadSection(lexer);
        case LexAsp: return ReadServerCode(lexer, '%', NodeAsp);
        case LexJste: return ReadServerCode(lexer, '#', NodeJste);
        case LexPhp: return ReadServerCode(lexer, '?', NodePhp);
        // A state that is still `LexContent` here means that `ReadContent` gave no text and
        // announced no markup.
        default: return nullptr;
    }
}

NodePtr ReadToken(MarkupLexer& lexer, ContentMode mode) {
    MarkPosition(lexer);
    lexer.lastWasSpace = false;
    StartSpan(lexer);
    // After a text token the state may already name markup; this call then skips content and goes
    // straight to `ReadMarkup`.
    if (lexer.state == LexContent) {
        if (NodePtr text = ReadContent(lexer, mode)) return text;
        StartSpan(lexer);
    }
    NodePtr markup = ReadMarkup(lexer);
    // The state returns to content only after the markup gave a node.
    if (markup) lexer.state = LexContent;
    return markup;
}

// Looks only at the token pushed last, as the list is a stack. A text waits while inline elements
// are pending, so that it lands inside them.
bool PushedTokenIsNext(const MarkupLexer& lexer) {
    return !lexer.pushedTokens.empty() && (lexer.pushedTokens.back()->kind != NodeText || !IsReopenPending(lexer));
}

}  // namespace

NodePtr NextToken(MarkupLexer& lexer, ContentMode mode) {
    if (PushedTokenIsNext(lexer)) {
        NodePtr token = std::move(lexer.pushedTokens.back());
        lexer.pushedTokens.pop_back();
        return token;
    }
    return IsReopenPending(lexer) ? NextReopenedInline(lexer) : ReadToken(lexer, mode);
}

void PushBackToken(MarkupLexer& lexer, NodePtr token) { lexer.pushedTokens.push_back(std::move(token)); }

}  // namespace html2qim
