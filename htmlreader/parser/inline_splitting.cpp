#include "htmlreader/parser/inline_splitting.h"

#include <utility>

#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/parser/depth_limit.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {
namespace {

bool IsDivision(const DocNode& tag) { return tag.tagDef == TagCenter || tag.tagDef == TagDiv; }

// Ends the element's first half, and makes its second.
NodePtr CutElement(MarkupLexer& lexer, DocNode& element, ContentMode mode) {
    if (mode != ModePre) TrimEdgeSpaces(lexer, element);
    if (MayCopyMarkup(lexer, StartTagSize(element))) return CopyNode(lexer, element);
    return MakeImpliedElement(lexer, element.name);
}

DocNode& GoOnInside(MarkupLexer& lexer, DocNode& element, NodePtr division, ContentMode mode) {
    // The division lies around the heading for as long as that is open.
    ++lexer.openElements;
    if (!element.firstChild) {
        InsertAsParent(element, std::move(division));
        return element;
    }
    DocNode& parent = InsertAfter(element, std::move(division));
    return AppendChild(parent, CutElement(lexer, element, mode));
}

DocNode& GoOnBehind(MarkupLexer& lexer, DocNode& element, NodePtr divider, ContentMode mode) {
    if (!element.firstChild) {
        InsertBefore(element, std::move(divider));
        return element;
    }
    DocNode& before = InsertAfter(element, std::move(divider));
    return InsertAfter(before, CutElement(lexer, element, mode));
}

}  // namespace

bool SplitsElement(const DocNode& tag, const DocNode& element) {
    if (HasModel(element, ModelHeading)) return tag.tagDef == TagHr || IsDivision(tag);
    return element.tagDef == TagDt && tag.tagDef == TagHr;
}

DocNode& SplitElement(MarkupLexer& lexer, DocNode& element, NodePtr tag, ContentMode mode) {
    if (tag->kind == NodeEndTag || !HasRoomFor(lexer, *tag)) {
        Discard(lexer, element, std::move(tag));
        return element;
    }
    Warn(lexer, element, *tag, Warning::NotAllowedIn);
    if (IsDivision(*tag)) return GoOnInside(lexer, element, std::move(tag), mode);
    if (element.tagDef != TagDt) return GoOnBehind(lexer, element, std::move(tag), mode);

    NodePtr definition = MakeImpliedElement(lexer, "dd");
    AppendChild(*definition, std::move(tag));
    return GoOnBehind(lexer, element, std::move(definition), mode);
}

}  // namespace html2qim
