// What the reader shares with the converter while one book is made.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace html2qim {

enum class ByteOrderMark { None, Utf16HighFirst, Utf16LowFirst, Utf8 };

enum class ListKind { None, Ordered, Unordered, Closed = 255 };

// Each is the character before the list's first marker.
enum class ListBase { Digits = '0', UpperCase = 'A' - 1, LowerCase = 'a' - 1 };

struct ListMarker {
    ListKind kind = ListKind::None;
    ListBase base = ListBase::Digits;
    int64_t count = 0;  // items seen
    int64_t shown = 0;  // the item whose marker was last written into the text
};

inline bool IsOpen(const ListMarker& list) {
    return list.kind == ListKind::Ordered || list.kind == ListKind::Unordered;
}

inline constexpr size_t kListLevels = 50;

// These last for one file.
extern bool AtFileStart;
extern ByteOrderMark WideCharMode;
extern bool AfterLineBreak;
extern bool FrameSourceSeen;

// These carry over from one file of a book to the next. Level 0 is the text outside any list.
extern bool DoubleByteCharset;
extern std::array<ListMarker, kListLevels> ListMarkers;
extern size_t ListLevel;
// The reader reads the configuration file before every HTML file, and tells its mistakes only the first time.
extern bool ConfigurationTold;

// To be called before every parse.
void ResetFileFlags();

// To be called once, before a book's first file.
void ResetConversionFlags();

// None in a list that is nested too deeply to have markers.
inline ListMarker* CurrentListMarker() { return ListLevel < kListLevels ? &ListMarkers[ListLevel] : nullptr; }

}  // namespace html2qim
