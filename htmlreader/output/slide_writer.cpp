#include "htmlreader/output/slide_writer.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/output/console_texts.h"
#include "htmlreader/output/html_printer.h"
#include "htmlreader/output/output_line.h"
#include "htmlreader/output/scoped_value.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"
#include "htmlreader/tree/outline.h"
#include "htmlreader/tree/tree_editing.h"
#include "platform/files.h"

namespace html2qim {
namespace {

constexpr int kFirstSlide = 1;
constexpr int kBlendTransition = -1;
constexpr int kLastRevealTransition = 23;
constexpr double kTransitionSeconds = 3.0;

const DocNode* SlideBody = nullptr;
const DocNode* SlideContent = nullptr;  // the current slide's first node; none when the body is used up
int SlideCount = 0;
int SlideNumber = 0;

std::string SlideFileName(int number) { return "slide" + FormatDecimal(number) + ".html"; }

// The heading that begins the next slide, or none.
const DocNode* EndOfSlide() {
    const DocNode* node = SlideContent ? SlideContent->next : nullptr;
    while (node && node->tagDef != TagH2) node = node->next;
    return node;
}

// As "%g" does, but with a full stop in every locale.
std::string FormatDuration(double seconds) {
    constexpr int kDigits = 6;
    constexpr size_t kLongest = sizeof "-1.23456e+308";
    std::array<char, kLongest> text{};
    char* const begin = text.data();
    return {begin, std::to_chars(begin, begin + text.size(), seconds, std::chars_format::general, kDigits).ptr};
}

std::string TransitionText(int transition, double duration) {
    const std::string seconds = FormatDuration(duration);
    if (transition < 0 || transition > kLastRevealTransition) return "blendTrans(Duration=" + seconds + ')';
    return "revealTrans(Duration=" + seconds + ",Transition=" + FormatDecimal(transition) + ')';
}

void PutLink(int number, std::string_view label) {
    PutLineString("<a href=\"" + SlideFileName(number) + "\">");
    PutLineString(label);
    PutLineString("</a>");
}

void PrintOwnLine(OutputSink& sink, size_t indent, std::string_view text) {
    PutLineString(text);
    FlushLine(sink, indent);
}

void PrintRule(OutputSink& sink, size_t indent) {
    PutLineChar('<');
    PrintName("hr", OptUppercaseTags);
    PutLineString(OptOutputXml ? " />" : ">");
    if (OptIndent) FlushLine(sink, indent);
}

bool WriteCurrentSlide(const MarkupLexer& lexer, const DocNode& root) {
    File file = OpenForWriting(SlideFileName(SlideNumber));
    if (!file) return false;
    OutputSink sink{.file = file.get()};
    PrintTree(sink, PrintModeNormal, 0, lexer, &root);
    PrintLineEnd(sink, 0);
    return CloseFile(std::move(file)).complete;
}

void DeleteSlidesFrom(int number) {
    while (DeleteFileA(SlideFileName(number))) ++number;
}

}  // namespace

bool WriteSlides(MarkupLexer& lexer, DocNode& root) {
    const DocNode* body = FindBodyElement(root);
    if (!body || body->tagDef != TagBody) {
        SayNoBodyForSlides(lexer.errOut);
        return false;
    }
    const ScopedValue cutting(SlideBody, body);
    SlideCount = CountSlides(*body);
    SlideContent = body->firstChild;
    AddTransitionMeta(lexer, root, kBlendTransition, kTransitionSeconds);

    bool allWritten = true;
    for (SlideNumber = kFirstSlide; SlideNumber <= SlideCount; ++SlideNumber) {
        if (!WriteCurrentSlide(lexer, root)) allWritten = false;
        SlideContent = EndOfSlide();
    }
    DeleteSlidesFrom(SlideCount + 1);
    return allWritten;
}

int CountSlides(const DocNode& body) {
    int count = 1;
    for (const DocNode* child = body.firstChild; child; child = child->next) {
        if (child->tagDef == TagH2) ++count;
    }
    return count;
}

void AddTransitionMeta(MarkupLexer& lexer, DocNode& root, int transition, double duration) {
    DocNode* head = GetHeadElement(root);
    if (!head) return;
    NodePtr meta = MakeImpliedElement(lexer, "meta");
    AppendNodeAttr(*meta, "http-equiv", "Page-Enter");
    AppendNodeAttr(*meta, "content", TransitionText(transition, duration));
    PrependChild(*head, std::move(meta));
}

bool IsBeingCutIntoSlides(const DocNode& node) { return &node == SlideBody; }

void PrintSlide(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer) {
    const int target = SlideNumber < SlideCount ? SlideNumber + 1 : kFirstSlide;
    PrintOwnLine(sink, indent, "<div onclick=\"document.location='" + SlideFileName(target) + "'\">");
    if (SlideContent && SlideContent->tagDef == TagH2) {
        PrintSlideNavigation(sink, indent);
        PrintRule(sink, indent);
    }
    PrintBlockContent(sink, mode, OptIndent ? Deeper(indent) : indent, lexer, SlideContent, EndOfSlide());
    FlushLine(sink, indent);
    PrintOwnLine(sink, indent, "<br clear=\"all\">");
    PrintRule(sink, indent);
    PrintSlideNavigation(sink, indent);
    PrintOwnLine(sink, indent, "</div>");
}

void PrintSlideNavigation(OutputSink& sink, size_t indent) {
    const bool hasNext = SlideNumber < SlideCount;
    FlushLine(sink, indent);
    PutLineString("<center><small>");
    if (SlideNumber > kFirstSlide) {
        PutLink(SlideNumber - 1, "previous");
        PrintOwnLine(sink, indent, " | ");
        PutLink(kFirstSlide, "start");
        PrintOwnLine(sink, indent, hasNext ? " | " : "");
    }
    if (hasNext) PutLink(SlideNumber + 1, "next");
    PrintOwnLine(sink, indent, "</small></center>");
}

}  // namespace html2qim
