/*
 * Scans the start of an HTML file for frame sets and stops at the first tag that belongs to body
 * content. ParseFrameFile collects the title and base on the way and passes each outermost set to
 * ParseFrameSet, which reports to the receiver and calls itself for nested sets. HasFrameSet reads
 * the file separately and only answers whether a set comes first.
 */
#include "html/parser/frame_parser.h"

#include <algorithm>

#include "html/parser/elements.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

// No frame set counts after one of these.
bool EndsHead(THtmlSymbol sym) {
    constexpr THtmlSymbol kBodyContent[] = {
        SymBody, SymP,       SymHeading,    SymHr,  SymOl,  SymUl,    SymDir,  SymMenu,
        SymDl,   SymAddress, SymBlockquote, SymPre, SymImg, SymTable, SymForm, SymEof};
    return std::ranges::find(kBodyContent, sym) != std::end(kBodyContent);
}

// Both leave the end tag of the set current, or the end of the source.

void SkipFrameSet(Tokenizer& tokens) {
    for (int open = 1; open > 0 && tokens.CurSym() != SymEof;) {
        tokens.NextToken();
        open += tokens.CurSym() == SymFrameSet ? 1 : 0;
        open -= tokens.CurSym() == SymFrameSetEnd ? 1 : 0;
    }
}

void ParseFrameSet(Tokenizer& tokens, FrameSetReceiver& frameSet, const DocumentHead& head,
                   int depth) {
    frameSet.SetDims(tokens.Attributes());
    // Here open counts this set plus those flattened into it. At the depth limit a nested FRAMESET
    // raises it to 2, its frames go to this receiver, and its end tag brings it back to 1. A
    // nested call leaves its own end tag current, and the NextToken below steps over that tag
    // uncounted.
    for (int open = 1; open > 0 && tokens.CurSym() != SymEof;) {
        tokens.NextToken();
        const THtmlSymbol sym = tokens.CurSym();
        if (sym == SymFrame) {
            frameSet.AddFrame(tokens.Attributes(), head);
        } else if (sym == SymNoFrames) {
            SkipElement(tokens, SymNoFramesEnd);
        } else if (sym == SymFrameSetEnd) {
            --open;
        } else if (sym != SymFrameSet) {
            continue;
        } else if (depth == kMaxNesting) {
            ++open;
        } else if (FrameSetReceiver* nested = frameSet.AddFrameSet()) {
            ParseFrameSet(tokens, *nested, head, depth + 1);
        } else {
            SkipFrameSet(tokens);
        }
    }
    frameSet.Parsed(head);
}

}  // namespace

FrameScan ParseFrameFile(FrameSetReceiver& frameSet, const std::string& path) {
    const PageSource source = ReadSourceFile(path, Markup::Html);
    Tokenizer tokens(source);
    FrameScan scan;
    // The loop has no step of its own, so every branch must move on or change the current token.
    // End tags left by ParseFrameSet and SkipElement are passed by the last branch.
    for (tokens.NextToken(); !EndsHead(tokens.CurSym());) {
        if (tokens.CurSym() == SymTitle) {
            ParseTitle(tokens, scan.Head);
        } else if (tokens.CurSym() == SymBase) {
            ParseBaseTag(tokens, scan.Head);
        } else if (tokens.CurSym() == SymFrameSet) {
            ParseFrameSet(tokens, frameSet, scan.Head, 1);
            scan.HasFrames = true;
        } else if (tokens.CurSym() == SymNoFrames) {
            SkipElement(tokens, SymNoFramesEnd);
        } else {
            tokens.NextToken();
        }
    }
    return scan;
}

bool HasFrameSet(const std::string& path) {
    const PageSource source = ReadSourceFile(path, Markup::Html);
    Tokenizer tokens(source);
    do {
        tokens.NextToken();
    } while (tokens.CurSym() != SymFrameSet && !EndsHead(tokens.CurSym()));
    return tokens.CurSym() == SymFrameSet;
}

}  // namespace tovrik::html
