/*
 * Prints an element's attributes into the pending output line. Server blocks are handed to
 * `PrintAside`; for an ordinary attribute `PrintAttr` writes the separator, the name and the
 * value. `WrappingOf` decides once per attribute how its value may be broken, and `PrintAttrValue`
 * then applies that to each character.
 */
#include "htmlreader/output/attr_printer.h"

#include <algorithm>
#include <string>

#include "htmlreader/char_classes.h"
#include "htmlreader/output/aside_printer.h"
#include "htmlreader/output/output_line.h"
#include "htmlreader/output/text_printer.h"
#include "htmlreader/output/utf8.h"
#include "htmlreader/output/xml_parser.h"
#include "htmlreader/tables/attributes.h"
#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"

namespace html2qim {
namespace {

bool OutputIsXml() { return OptInputXml || OptOutputXml; }

ValueWrapping WrappingOf(const AttrValue& attr) {
    // The test for a missing definition has to come before `noWrap` is read from it below.
    if (OutputIsXml() || !attr.attrDef) return ValueWrapping::Never;
    // Script attributes are settled here, so neither `OptWrapAttributes` nor `noWrap` has a say in
    // them.
    if (IsScriptAttrName(attr.name)) return OptWrapScriptLiterals ? ValueWrapping::AsScript : ValueWrapping::Never;
    return OptWrapAttributes && !attr.attrDef->noWrap ? ValueWrapping::AtSpaces : ValueWrapping::Never;
}

PrintMode ValueMode(std::string_view value, ValueWrapping wrapping) {
    PrintMode mode = PrintModeAttrValue;
    if (wrapping == ValueWrapping::Never) mode |= PrintModePre;
    if (value.starts_with("<%") || value.starts_with("<@") || value.starts_with("<?php")) mode |= PrintModeCData;
    return mode;
}

void PrintEqualsSign(OutputSink& sink, size_t indent) {
    PutLineChar('=');
    if (OptOutputXml) return;
    WrapIfFull(sink, indent);
    BreakOrSetWrapPoint(sink, indent);
}

// A mark equal to the enclosing one would end the value, so it is escaped; the other kind is
// escaped only under `OptQuoteMarks`. Without that option the apostrophe in "it's" stays plain
// between double quotes and is escaped between single ones.
void PrintQuoteMark(int c, char enclosingQuote) {
    if (c == enclosingQuote || OptQuoteMarks) PutLineString(c == '"' ? kEscapedQuote : kEscapedApostrophe);
    else PutLineChar(c);
}

// Runs before `c` is printed, so that a break falls in front of the space.
void WrapValueBefore(int c, OutputSink& sink, size_t indent, bool inStringLiteral) {
    if (LineIsFull(indent)) WrapPendingLine(sink, indent);
    else if (c == ' ') SetWrapPoint(inStringLiteral);
}

// The line is written later at the element's indentation, so the attribute's own step has to be part of it.
void StartAttrLine(OutputSink& sink, size_t indent) {
    PrintLineEnd(sink, indent);
    PutLineString(std::string(Deeper(0), ' '));
}

void SeparateAttr(OutputSink& sink, size_t indent) {
    WrapIfFull(sink, indent);
    BreakOrSetWrapPoint(sink, indent);
    PutLineChar(' ');
}

// XML demands a value, so the name serves as one: checked becomes checked="checked". Otherwise a
// boolean attribute, or one on a user-defined tag, stays bare, and the rest get an empty value, as
// in alt="".
void PrintMissingValue(OutputSink& sink, size_t indent, const DocNode& node, const AttrValue& attr) {
    if (OutputIsXml()) PrintAttrValue(sink, indent, attr.name, attr.quote, ValueWrapping::AtSpaces);
    else if (IsBooleanAttr(attr) || IsUserDefinedTag(node)) SetWrapPointUnlessFull(indent);
    else PrintAttrValue(sink, indent, "", attr.quote, ValueWrapping::AtSpaces);
}

void PrintServerBlock(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const AttrValue& attr) {
    PutLineChar(' ');
    // `PrintAttrs` calls this only after `IsServerBlock`; without an `aspNode` there has to be a
    // `phpNode`.
    PrintAside(sink, PrintModeNormal, indent, lexer, attr.aspNode ? *attr.aspNode : *attr.phpNode);
}

// An element that already has the attribute gets no second one, since XML forbids repeating it.
bool NeedsXmlSpaceAttr(const DocNode& node) {
    return OptOutputXml && OptAddXmlSpace && KeepsXmlWhiteSpace(node) && !FindNodeAttr(node, kXmlSpaceAttr);
}

}  // namespace

void PrintAttrs(OutputSink& sink, size_t indent, const MarkupLexer& lexer, const DocNode& node) {
    // The list holds the attributes last first, so it is walked backwards.
    std::for_each(node.attrs.rbegin(), node.attrs.rend(), [&](const AttrValue& attr) {
        if (IsServerBlock(attr)) PrintServerBlock(sink, indent, lexer, attr);
        else PrintAttr(sink, indent, node, attr);
    });
    if (NeedsXmlSpaceAttr(node)) PutLineString(" xml:space=\"preserve\"");
}

void PrintAttr(OutputSink& sink, size_t indent, const DocNode& node, const AttrValue& attr) {
    if (OptIndentAttributes) StartAttrLine(sink, indent);
    else SeparateAttr(sink, indent);
    PrintName(attr.name, OptUppercaseAttributes);
    WrapIfFull(sink, indent);
    if (attr.value) PrintAttrValue(sink, indent, *attr.value, attr.quote, WrappingOf(attr));
    else PrintMissingValue(sink, indent, node, attr);
}

void PrintAttrValue(OutputSink& sink, size_t indent, std::string_view value, char quote, ValueWrapping wrapping) {
    if (quote == 0) quote = '"';
    const PrintMode mode = ValueMode(value, wrapping);
    PrintEqualsSign(sink, indent);
    PutLineChar(quote);
    bool inStringLiteral = false;
    while (!value.empty()) {
        const int c = TakeCharacter(value);
        if (wrapping != ValueWrapping::Never) WrapValueBefore(c, sink, indent, inStringLiteral);
        // In onclick="say('a b')" the first apostrophe turns the flag on and the second turns it
        // off, so the space between them is marked as inside a string. The enclosing quote does
        // not toggle it.
        if (wrapping == ValueWrapping::AsScript && IsQuoteMark(c) && c != quote) inStringLiteral = !inStringLiteral;

        if (IsQuoteMark(c)) PrintQuoteMark(c, quote);
        else if (c == '\n') PrintLineEnd(sink, indent);
        else PrintEscapedChar(c, mode);
    }
    PutLineChar(quote);
}

}  // namespace html2qim
