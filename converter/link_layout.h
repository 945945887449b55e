// Link rectangles and anchors, recorded line by line as the text layout finishes the current record's lines.
#pragma once

#include "converter/layout_state.h"

namespace html2qim {

// Notes a finished line of the current record. A link gets one rectangle for each page that its text touches.
void ExtendEntry(LayoutState& state, const LayoutLine& line);

// The current record has ended, on `lastLine` if that has not been noted yet.
void CloseEntry(LayoutState& state, const LayoutLine* lastLine);

// The current record will be laid out again from its start.
void WithdrawEntry(LayoutState& state);

// The current record goes on after all, from a break that has cut its last line down to `line`. The entry of the
// page on which it began stays.
void ReopenEntry(LayoutState& state, const LayoutLine& line);

// A picture has been placed on the current page, and anchors that wait at white space lead to it.
void NotePlacedPicture(LayoutState& state);

// The current record has been laid out, and the anchors without text of their own that follow it stand at its text.
void NoteRecordLaidOut(LayoutState& state);

// Leaves out the links and anchors that the book cannot hold, with one warning for the book.
void LimitEntries(BookState& book);

}  // namespace html2qim
