/*
 * Walks the tree and prints each node in a manner that fits its kind: text, asides, field values,
 * preformatted content, empty elements, inline elements or blocks. `PrintTree` makes that choice,
 * and the element printers call it again for their children, handing down the mode and the
 * indentation. Output gathers in the shared pending line, which gets its indentation only when it
 * is written. A printer must therefore flush what is pending with the old indentation before its
 * content uses another, and an end tag often stays pending for whoever ends the line.
 */
#include "htmlreader/output/html_printer.h"

#include "htmlreader/output/aside_printer.h"
#include "htmlreader/output/output_line.h"
#include "htmlreader/output/slide_writer.h"
#include "htmlreader/output/tag_printer.h"
#include "htmlreader/output/xml_parser.h"
#include "htmlreader/parser/preformatted_parser.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {
namespace {

// Looks at direct children only; a block deeper inside an inline child does not count.
bool HasBlockChild(const DocNode& node) {
    const DocNode* child = node.firstChild;
    while (child && !HasModel(*child, ModelBlock)) child = child->next;
    return child != nullptr;
}

bool IsPrintedUnescaped(const DocNode& node) { return node.tagDef == TagStyle || node.tagDef == TagScript; }

// The reader takes the text of a script or style as it stands, so it is printed unescaped wherever it is.
PrintMode ChildrenMode(PrintMode mode, const DocNode& node) {
    return IsPrintedUnescaped(node) ? mode | PrintModeCData : mode;
}

bool IsPreformatted(const DocNode& node) { return node.tagDef && node.tagDef->parser == ParsePreformatted; }

bool HasTagsOnOwnLines(const DocNode& node) {
    // The title is excepted so that no line ends are put around its text, while noframes is
    // included whatever its content model says.
    return HasModel(node, ModelDocStructure | ModelHeadContent) ? node.tagDef != TagTitle : node.tagDef == TagNoframes;
}

// A tag that is left out would take its attributes with it.
bool OmitsStartTag(const DocNode& node) {
    return OptHideEndtags && HasModel(node, ModelStartTagOptional) && node.attrs.empty();
}

bool OmitsEndTag(const DocNode& node) { return OptHideEndtags && HasModel(node, ModelEndTagOptional); }

// The last sibling gets no blank line, so none appears just before the parent's end tag.
bool WantsBlankLineAfter(const DocNode& node) {
    return !OptIndent && !OptHideEndtags && node.next &&
           HasModel(node, ModelBlock | ModelListItem | ModelDefItem | ModelTablePart);
}

void PrintChildren(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    for (const DocNode* child = node.firstChild; child; child = child->next) {
        PrintTree(sink, mode, indent, lexer, child);
    }
}

void PrintEmptyElement(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    const TagDef* tag = node.tagDef;
    // An inline element stays on the line of the text around it, where a line end could show up as
    // a space. The others start on a new line.
    if (!HasModel(node, ModelInline)) FlushLine(sink, indent);
    // Within a run of br elements no break is added: the previous br has already ended its line,
    // and a second line end would print an empty one.
    if (OptBreakBeforeBr && tag == TagBr && node.prev && node.prev->tagDef != TagBr) PrintLineEnd(sink, indent);

    // Under the clean option a wbr becomes a plain space, at which the line can be read as
    // breakable.
    if (OptClean && tag == TagWbr) PutLineChar(' ');
    else PrintStartTag(sink, mode, indent, lexer, node);
    if (NeedsEndTagWhenEmpty(lexer, node) && !OmitsEndTag(node)) PrintEndTag(node);

    if (tag == TagParam || tag == TagArea) FlushLine(sink, indent);
    else if (tag == TagBr || tag == TagHr) PrintLineEnd(sink, indent);
}

// Inside preformatted text every element is printed as it stands, with no line end or space of the printer's own.
void PrintFlowingElement(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer,
                         const DocNode& node) {
    PrintStartTag(sink, mode, indent, lexer, node);
    // Leaves before the children and the end tag, since an element that is empty by definition has
    // neither.
    if (IsEmptyElement(node) && !NeedsEndTagWhenEmpty(lexer, node)) return;
    PrintSwallowedLineEnd(sink, indent, lexer, node);
    PrintChildren(sink, ChildrenMode(mode, node), indent, lexer, node);
    PrintEndTag(node);
}

// Indentation would change the content, so the whole element stands at the margin.
void PrintVerbatimElement(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer,
                          const DocNode& node) {
    const PrintMode contentMode = mode | PrintModePre | PrintModeNoWrap;
    // Writes the text before the element with the indentation that belongs to it; from here on
    // everything is written with none.
    FlushLine(sink, indent);
    PrintStartTag(sink, contentMode, 0, lexer, node);
    // HTML parsers drop a line end that directly follows the start tag of preformatted text, so
    // this one does not become content.
    PrintLineEnd(sink, 0);
    PrintChildren(sink, ChildrenMode(contentMode, node), 0, lexer, node);
    // A line end before the end tag would become part of preformatted text.
    if (!IsPreformatted(node)) FlushLine(sink, 0);
    PrintEndTag(node);
    PrintLineEnd(sink, 0);
    // The line is empty by now, so this second line end prints a blank line before the next
    // sibling.
    if (!OptIndent && node.next) PrintLineEnd(sink, 0);
}

bool EdgeHasSpace(const MarkupLexer& lexer, const DocNode* text, bool atEnd) {
    if (!text || text->kind != NodeText) return false;
    const std::string_view bytes = TextOf(lexer, *text);
    return atEnd ? bytes.ends_with(' ') || bytes.ends_with(static_cast<char>(kNoBreakSpace)) : bytes.starts_with(' ');
}

// The HTML parsers trim a space from each edge of a field's value, and so does an XML reader where it does not keep
// white space as it stands.
bool ReaderTrimsValue(const DocNode& node) { return !OptOutputXml || !IsInXmlWhiteSpaceKept(node); }

// The field's value is its text as it stands, so the text is neither indented nor wrapped. An edge that has a space
// that the reader trims gets another.
void PrintFieldValue(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    const PrintMode valueMode = mode | PrintModePre | PrintModeNoWrap;
    // Indentation is written as spaces before each output line. In a value that runs over several
    // lines those spaces would become part of the value, so such a field is printed at the margin.
    const bool atMargin = HoldsLineEnd(lexer, node);
    const size_t lineIndent = atMargin ? 0 : indent;
    const bool trimmed = ReaderTrimsValue(node);
    PrintStartTag(sink, valueMode, lineIndent, lexer, node);
    // Unclosed, the start tag would take the text after it for the value.
    if (PrintsClosedTag(lexer, node)) return;
    PrintSwallowedLineEnd(sink, lineIndent, lexer, node);
    // A value of one space and `a` is printed with two spaces, and the reader's trimming brings
    // back the one.
    if (trimmed && EdgeHasSpace(lexer, node.firstChild, false)) PutLineChar(' ');
    PrintChildren(sink, valueMode, lineIndent, lexer, node);
    if (trimmed && EdgeHasSpace(lexer, node.lastChild, true)) PutLineChar(' ');
    PrintEndTag(node);
    // Ends the line here so that what follows is not written at the margin with it. Inside
    // preformatted text the line end is left out, because there it would be content.
    if (atMargin && !(mode & PrintModePre)) FlushLine(sink, 0);
}

void PrintInlineElement(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer,
                        const DocNode& node) {
    // With the clean option neither tag is printed, only the children. For nobr the mode carries
    // on the effect of the tag, so its text still does not wrap.
    if (OptClean && node.tagDef == TagFont) return PrintChildren(sink, mode, indent, lexer, node);
    if (OptClean && node.tagDef == TagNobr) return PrintChildren(sink, mode | PrintModeNoWrap, indent, lexer, node);

    PrintStartTag(sink, mode, indent, lexer, node);
    if (ShouldIndentContent(node)) {
        FlushLine(sink, indent);
        PrintChildren(sink, mode, Deeper(indent), lexer, node);
        // The line still pending is content, so it is written one step further in. The end tag
        // follows on a fresh line and gets the indentation of whoever ends that.
        FlushLine(sink, Deeper(indent));
    } else {
        PrintChildren(sink, mode, indent, lexer, node);
    }
    PrintEndTag(node);
}

void OpenBlock(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    FlushLine(sink, indent);
    // The flush above has left the line empty, so this prints a blank line between siblings.
    if (OptSmartIndent && node.prev) PrintLineEnd(sink, indent);
    if (OmitsStartTag(node)) return;
    PrintStartTag(sink, mode, indent, lexer, node);
    if (ShouldIndentContent(node)) FlushLine(sink, indent);
    else if (HasTagsOnOwnLines(node)) PrintLineEnd(sink, indent);
}

void CloseBlock(OutputSink& sink, size_t indent, const DocNode& node) {
    const bool endTagOnOwnLine = ShouldIndentContent(node) || (HasTagsOnOwnLines(node) && !OptHideEndtags);
    // What is pending belongs to the content, hence the deeper indentation; the end tag then
    // starts a line of its own.
    if (endTagOnOwnLine) FlushLine(sink, OptIndent ? Deeper(indent) : indent);
    if (!OmitsEndTag(node)) PrintEndTag(node);
    // With the end tag omitted and the content already flushed, a line end here would print an
    // unwanted blank line. If the content was not flushed, it is still pending and has to be ended
    // even without a tag.
    if (!OmitsEndTag(node) || !endTagOnOwnLine) PrintLineEnd(sink, indent);
    if (WantsBlankLineAfter(node)) PrintLineEnd(sink, indent);
}

void PrintBlockElement(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    // Opening and closing use the block's own indentation, and only the content uses this one.
    const size_t contentIndent = ShouldIndentContent(node) ? Deeper(indent) : indent;
    OpenBlock(sink, mode, indent, lexer, node);
    if (OptSplit && IsBeingCutIntoSlides(node)) PrintSlide(sink, mode, contentIndent, lexer);
    else PrintBlockContent(sink, mode, contentIndent, lexer, node.firstChild, nullptr);
    CloseBlock(sink, indent, node);
}

}  // namespace

// The order of the tests matters. A textarea is caught before the test for preformatted mode, so
// its value keeps its special handling even there. That test in turn precedes the ones for empty,
// verbatim, inline and block elements, because their printers add line ends that would change
// preformatted text.
void PrintTree(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode* node) {
    if (!node) return;
    if (node->kind == NodeText) PrintTextRange(sink, mode, indent, TextOf(lexer, *node));
    else if (node->kind == NodeRoot) PrintChildren(sink, mode, indent, lexer, *node);
    else if (node->kind == NodeDoctype || IsAsideNode(*node)) PrintAside(sink, mode, indent, lexer, *node);
    else if (node->tagDef == TagTextarea) PrintFieldValue(sink, mode, indent, lexer, *node);
    else if (mode & PrintModePre) PrintFlowingElement(sink, mode, indent, lexer, *node);
    else if (IsEmptyElement(*node)) PrintEmptyElement(sink, mode, indent, lexer, *node);
    else if (IsPreformatted(*node) || IsPrintedUnescaped(*node)) PrintVerbatimElement(sink, mode, indent, lexer, *node);
    else if (HasModel(*node, ModelInline)) PrintInlineElement(sink, mode, indent, lexer, *node);
    else PrintBlockElement(sink, mode, indent, lexer, *node);
}

void PrintBlockContent(OutputSink& sink, PrintMode mode, size_t indent, const MarkupLexer& lexer, const DocNode* first,
                       const DocNode* end) {
    // `end` must be null or a sibling reached from `first`; otherwise the loop runs past the last
    // child. If both are the same node, nothing is printed.
    for (const DocNode* node = first; node != end; node = node->next) {
        // Excluding the first node also makes sure that there is a `prev` to look at. After text,
        // the first line end finishes the text's line and the second leaves a blank one before the
        // block.
        if (!OptIndent && node != first && node->prev->kind == NodeText && HasModel(*node, ModelBlock)) {
            PrintLineEnd(sink, indent);
            PrintLineEnd(sink, indent);
        }
        PrintTree(sink, mode, indent, lexer, node);
    }
}

bool ShouldIndentContent(const DocNode& node) {
    if (!OptIndent) return false;
    if (OptSmartIndent) {
        // With smart indentation, an element of this model that holds only text or inline children
        // stays compact, and one with a block among its children is indented.
        if (node.firstChild && HasModel(node, ModelNoIndent)) return HasBlockChild(node);
        if (HasModel(node, ModelHeading) || node.tagDef == TagP || node.tagDef == TagTitle) return false;
    }
    // Inline elements are not indented, since that would put white space into running text; form
    // fields, object-like elements and map are the exceptions.
    return HasModel(node, ModelFormField | ModelObjectLike) || node.tagDef == TagMap || !HasModel(node, ModelInline);
}

}  // namespace html2qim
