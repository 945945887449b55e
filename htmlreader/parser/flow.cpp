#include "htmlreader/parser/flow.h"

#include <utility>

#include "htmlreader/lexer/inline_stack.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/parser/parsing.h"
#include "htmlreader/parser/repairs.h"
#include "htmlreader/tree/tree_editing.h"

namespace html2qim {

bool DeferBehindReopened(Flow& flow, NodePtr& token) {
    if (!flow.reopenDue || token->implied) return false;
    flow.reopenDue = false;
    return !HasModel(flow.element, ModelMixed) && ScheduleInlineReopen(flow.lexer, token) > 0;
}

void AppendFlowText(Flow& flow, NodePtr text) {
    AppendChild(flow.element, std::move(text));
    flow.mode = ModeMixed;
}

bool PrepareForChild(Flow& flow, NodePtr& tag, bool isInline) {
    if (isInline && DeferBehindReopened(flow, tag)) return false;
    if (!isInline) flow.reopenDue = true;
    flow.mode = isInline ? ModeMixed : ModeSkipSpace;
    return true;
}

void EncloseInParagraph(Flow& flow, NodePtr text, ContentMode mode) {
    NodePtr paragraph = HandDownToImplied(flow.lexer, flow.element, std::move(text), "p");
    if (paragraph) ParseChild(flow.lexer, flow.element, std::move(paragraph), mode);
}

bool IsReadAsLineBreak(const DocNode& endTag) { return endTag.tagDef == TagBr || endTag.tagDef == TagP; }

NodePtr ReadEndTagAsLineBreak(Flow& flow, NodePtr endTag) {
    if (endTag->tagDef == TagBr) {
        endTag->kind = NodeStartTag;
        return endTag;
    }
    ConvertElementTag(flow.lexer, *endTag, TagBr);
    AppendChild(flow.element, std::move(endTag));
    return MakeImpliedElement(flow.lexer, "br");
}

}  // namespace html2qim
