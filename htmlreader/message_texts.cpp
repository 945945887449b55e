/*
 * Maps report codes to fixed text templates. The overloads are told apart by the enum's type, so
 * one enumerator name can stand in several enums. The switches have no default, which lets a
 * compiler warn about an enumerator without a text; a value outside the enum ends in an empty
 * view. The views point at string literals, so they stay valid for the whole run and nobody frees
 * them.
 */
#include "htmlreader/message_texts.h"

namespace html2qim {

std::string_view MessageText(EntityProblem code) {
    switch (code) {
        case EntityProblem::MissingSemicolon: return "Warning: entity \"$v\" doesn't end in ';'";
        case EntityProblem::UnknownEntity: return "Warning: unescaped & or unknown entity \"$v\"";
        case EntityProblem::UnescapedAmpersand: return "Warning: unescaped & which should be written as &amp;";
    }
    return {};
}

// What `$v` stands for depends on the code: in `MissingAttribute` and `RepeatedAttribute` it is
// the attribute's name, in `UnknownValue` and `ProprietaryValue` its value. The report has to
// carry the one that the wording expects.
std::string_view MessageText(AttrProblem code) {
    switch (code) {
        case AttrProblem::UnknownAttribute: return "Warning: unknown attribute \"$v\"";
        case AttrProblem::MissingAttribute: return "Warning: $N lacks \"$v\" attribute";
        case AttrProblem::MissingValue: return "Warning: $N attribute \"$v\" lacks value";
        case AttrProblem::UnknownValue: return "Warning: $N unknown attribute value \"$v\"";
        case AttrProblem::MissingEndOfTag: return "Error: $N missing '>' for end of tag";
        case AttrProblem::ProprietaryValue: return "Warning: $N proprietary attribute value \"$v\"";
        case AttrProblem::RepeatedAttribute: return "Warning: $N repeated attribute \"$v\"";
        case AttrProblem::ServerSideImageMap: return "Warning: $N should use client-side image map";
        case AttrProblem::XmlAttribute: return "Warning: $N has XML attribute \"$v\"";
        case AttrProblem::UnexpectedQuote: return "Warning: $N unexpected or duplicate quote mark";
        case AttrProblem::IdAndNameDiffer: return "Warning: $N id and name attribute value mismatch";
        case AttrProblem::EndOfFile: return "Warning: end of file while parsing attributes";
    }
    return {};
}

// A lower-case `$e` or `$n` gives a bare name, so the text adds the brackets; the upper-case
// letters give a label that brings its own. With the node label "</i>" and the element "b",
// `ReplacingEndTag` reads "replacing unexpected </i> by </b>".
std::string_view MessageText(Warning code) {
    switch (code) {
        // `ReadRawContent` reports this with an element but no node, so the text can name only the
        // element.
        case Warning::MissingEndTag: return "Warning: missing </$e>";
        case Warning::MissingEndTagBefore: return "Warning: missing </$e> before $N";
        case Warning::DiscardingUnexpected: return "Warning: discarding unexpected $N";
        case Warning::NestedEmphasis: return "Warning: nested emphasis $N";
        case Warning::ReplacingEndTag: return "Warning: replacing unexpected $N by </$e>";
        case Warning::NotAllowedIn: return "Warning: $N isn't allowed in <$e> elements";
        case Warning::MissingStartTag: return "Warning: missing <$n>";
        // `$i` brings its own leading space and is empty without an element, so no space stands
        // before it: "b" inside "p" gives "unexpected </b> in <p>", and otherwise "unexpected
        // </b>".
        case Warning::UnexpectedEndTag: return "Warning: unexpected </$n>$i";
        case Warning::UsingBrInstead: return "Warning: using <br> in place of $N";
        case Warning::InsertingImplicit: return "Warning: inserting implicit <$n>";
        case Warning::InsertingTitle: return "Warning: inserting missing 'title' element";
        case Warning::CannotBeNested: return "Warning: $N can't be nested";
        // A placeholder is one letter long, so this is `$o` followed by "element". `$o` brings its
        // trailing space, which gives "replacing obsolete element" or just "replacing element".
        case Warning::ReplacingElement: return "Warning: replacing $oelement $E by $N";
        case Warning::NotApproved: return "Warning: $N is not approved by W3C";
        case Warning::TrimmingEmpty: return "Warning: trimming empty $E";
        case Warning::MeantAsEndTag: return "Warning: <$n> is probably intended as </$n>";
        case Warning::ShouldNotBeNested: return "Warning: $E shouldn't be nested";
        case Warning::OutsideNoFrames: return "Warning: $N not inside 'noframes' element";
        case Warning::ContentAfterBody: return "Warning: content occurs after end of body";
        case Warning::DoctypeMismatch: return "Warning: html doctype doesn't match content";
        case Warning::AdjacentHyphens: return "Warning: adjacent hyphens within comment";
        case Warning::ExpectingCommentEnd: return "Warning: expecting -- or >";
        case Warning::HyphensInXmlComment: return "Warning: XML comments can't contain --";
        case Warning::EndTagInRawContent: return "Warning: '<' + '/' + letter not allowed here";
        case Warning::NamespaceMismatch: return "Warning: html namespace doesn't match content";
        case Warning::DoctypeAfterElements: return "Warning: <!DOCTYPE> isn't allowed after elements";
        case Warning::MalformedDoctype: return "Warning: expected \"html PUBLIC\" or \"html SYSTEM\"";
        case Warning::UnexpectedEndOfFile: return "Warning: unexpected end of file$E";
        case Warning::DoctypeKeywordCase: return "Warning: SYSTEM, PUBLIC, W3C, DTD, EN must be upper case";
        case Warning::TooManyElements: return "Warning: too many $n elements$i";
    }
    return {};
}

std::string_view MessageText(MarkupError code) {
    switch (code) {
        // Borrows the text of the `Warning` of the same name, "Warning:" included, so a change
        // there changes this report too.
        case MarkupError::UnexpectedEndTag: return MessageText(Warning::UnexpectedEndTag);
        case MarkupError::MissingQuoteMark: return "Error: missing quotemark for attribute value";
        case MarkupError::RepeatedFrameset: return "Error: repeated FRAMESET element";
        case MarkupError::UnknownElement: return "Error: $N is not recognized!";
    }
    return {};
}

// Only `WindowsCode` has a text. Other kinds give an empty view, which a caller has to expect.
std::string_view MessageText(BadCharKind kind) {
    return kind == BadCharKind::WindowsCode ? "Warning: replacing illegal character code $v" : "";
}

}  // namespace html2qim
