// The checkers of elements that have rules of their own for their attributes. Some add an attribute that is missing.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

void CheckHtmlAttrs(MarkupLexer& lexer, DocNode& node);
void CheckLinkAttrs(MarkupLexer& lexer, DocNode& node);
void CheckStyleAttrs(MarkupLexer& lexer, DocNode& node);
void CheckScriptAttrs(MarkupLexer& lexer, DocNode& node);
void CheckTableAttrs(MarkupLexer& lexer, DocNode& node);
void CheckHrAttrs(MarkupLexer& lexer, DocNode& node);
void CheckCaptionAttrs(MarkupLexer& lexer, DocNode& node);
void CheckCellAttrs(MarkupLexer& lexer, DocNode& node);
void CheckAnchorAttrs(MarkupLexer& lexer, DocNode& node);
void CheckMapAttrs(MarkupLexer& lexer, DocNode& node);
void CheckImgAttrs(MarkupLexer& lexer, DocNode& node);
void CheckAreaAttrs(MarkupLexer& lexer, DocNode& node);

// Sets `FrameSourceSeen` for a frame with a src.
void CheckFrameAttrs(MarkupLexer& lexer, DocNode& node);

void ReconcileNameAndId(MarkupLexer& lexer, DocNode& node);

}  // namespace html2qim
