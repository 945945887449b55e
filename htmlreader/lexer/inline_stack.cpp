/*
 * Re-opening runs in two stages that share `insertPos` and `deferredNode`. Scheduling charges the
 * copies to a budget and sets `insertPos` to the base. Each call of `NextReopenedInline` then
 * builds one start tag and moves up the stack, and the call after the last one gives the deferred
 * token. The entries stay on the stack throughout, so a later schedule can copy them again.
 */
#include "htmlreader/lexer/inline_stack.h"

#include <algorithm>
#include <utility>

#include "htmlreader/tables/tags.h"
#include "htmlreader/tree/node_attrs.h"

namespace html2qim {
namespace {

// Only fonts can come near this; the bound keeps every search of the stack short.
constexpr size_t kMaxInlineEntries = 256;

// 256 KiB, on top of which the budget grows by one byte for each byte read.
constexpr uint64_t kCopiedMarkupAlwaysAllowed = 1 << 18;

bool BelongsOnStack(const DocNode& element) {
    return HasModel(element, ModelInline) && !HasModel(element, ModelObjectLike);
}

// Returns the tag that was popped, or none from an empty stack.
const TagDef* PopEntry(MarkupLexer& lexer) {
    if (lexer.inlineStack.empty()) return nullptr;
    const TagDef* tag = lexer.inlineStack.back().tagDef;
    lexer.inlineStack.pop_back();
    // An empty `insertPos` compares less than any size, so only a position that the pop has left
    // past the end is cleared.
    if (lexer.insertPos >= lexer.inlineStack.size()) lexer.insertPos.reset();
    return tag;
}

}  // namespace

void PushInlineElement(MarkupLexer& lexer, const DocNode& element) {
    // A re-opened element comes back as implied while its entry is still here, so pushing it would
    // double the entry.
    if (element.implied || !BelongsOnStack(element) || lexer.inlineStack.size() >= kMaxInlineEntries) return;
    if (element.tagDef != TagFont && IsInlineOnStack(lexer, element)) return;
    lexer.inlineStack.push_back({element.tagDef, element.name, CopyAttrList(element.attrs), StartTagSize(element)});
}

void PopInlineElement(MarkupLexer& lexer, const DocNode* element) {
    if (element && !BelongsOnStack(*element)) return;
    const bool downToAnchor = element && element->tagDef == TagA;
    const TagDef* popped = PopEntry(lexer);
    while (downToAnchor && popped && popped != TagA) popped = PopEntry(lexer);
}

void PopInlineElementsAboveBase(MarkupLexer& lexer) {
    while (lexer.inlineStack.size() > lexer.inlineBase) PopEntry(lexer);
}

bool IsInlineOnStack(const MarkupLexer& lexer, const DocNode& element) {
    return std::ranges::find(lexer.inlineStack, element.tagDef, &InlineEntry::tagDef) != lexer.inlineStack.end();
}

size_t ScheduleInlineReopen(MarkupLexer& lexer) {
    const size_t depth = lexer.inlineStack.size();
    if (depth <= lexer.inlineBase) return 0;
    size_t size = 0;
    // With base 1 and three entries, entries 1 and 2 are charged, `insertPos` becomes 1 and the
    // result is 2.
    for (size_t entry = lexer.inlineBase; entry < depth; ++entry) size += lexer.inlineStack[entry].tagSize;
    if (!MayCopyMarkup(lexer, size)) return 0;
    lexer.insertPos = lexer.inlineBase;
    return depth - lexer.inlineBase;
}

size_t ScheduleInlineReopen(MarkupLexer& lexer, NodePtr& token) {
    const size_t count = ScheduleInlineReopen(lexer);
    // At 0 the caller keeps its token, since no re-opening will follow that could bring it back.
    if (count > 0) lexer.deferredNode = std::move(token);
    return count;
}

void CancelInlineReopen(MarkupLexer& lexer) {
    lexer.insertPos.reset();
    lexer.deferredNode.reset();
}

NodePtr NextReopenedInline(MarkupLexer& lexer) {
    // Moving the token out leaves `deferredNode` empty, which ends the pending state.
    if (!lexer.insertPos) return std::move(lexer.deferredNode);
    if (!lexer.deferredNode) MarkPosition(lexer);

    const InlineEntry& entry = lexer.inlineStack[*lexer.insertPos];
    NodePtr element = CreateNode(NodeStartTag);
    element->implied = true;
    element->textStart = element->textEnd = lexer.textStart;
    element->name = entry.name;
    element->tagDef = entry.tagDef;
    element->attrs = CopyAttrList(entry.attrs);
    if (++*lexer.insertPos == lexer.inlineStack.size()) lexer.insertPos.reset();
    return element;
}

size_t StartTagSize(const DocNode& element) {
    size_t size = element.name.size() + std::string_view("<>").size();
    for (const AttrValue& attr : element.attrs) {
        // An anchor whose href is one letter counts 1 + 2 for name and brackets, then 4 + 1 + 4,
        // so 12.
        size += attr.name.size() + ValueOf(attr).size() + std::string_view(" =\"\"").size();
    }
    return size;
}

bool MayCopyMarkup(MarkupLexer& lexer, size_t size) {
    if (lexer.copiedMarkup + size > kCopiedMarkupAlwaysAllowed + lexer.source->bytesRead) return false;
    lexer.copiedMarkup += size;
    return true;
}

}  // namespace html2qim
