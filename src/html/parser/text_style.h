#pragma once

#include <vector>

#include "html/document/attributes.h"
#include "html/document/page_content.h"

namespace tovrik::html {

// Preformatted text has a smaller scale of font sizes, and heeds fewer tags.
enum class TextKind { Flowing, Preformatted };

// How the text at the parser's place looks and where it leads: a stack of fonts, the style bits on
// top of it, and the open link. Pages nest their tags at will, so nothing here is matched up: an
// end tag takes the top font or clears its bit, whatever opened it.
class TextStyle {
public:
    // The page must outlive this object.
    explicit TextStyle(PageContent& page);

    // The run for text from here on.
    TFontObj CurrentRun();
    // The run that opens a block, which ends any subscript or superscript.
    TFontObj FirstRun();
    // The same in the page's first font and without a link.
    TFontObj BodyRun();

    // Applies a tag if it is one that sets the look of text, and returns whether a new run is due.
    bool ApplyTag(THtmlSymbol sym, const TAttributeList& attributes, TextKind kind);

    // Fails, and leaves the top font to be changed in its place, when the stack is full.
    bool PushNewFont();
    // Fails at the first font.
    bool PopFont();
    TMyFont& TopFont() { return FontStack.back(); }
    void MakeFixed();
    void MakeHeading(int level);

    // Without a target the link keeps that of a link that is still open.
    const TUrlTarget& OpenLink(const TAttribute& href, const TAttribute* target);
    void CloseLink();

    FontStyle StyleBits;

private:
    bool ApplyFlowingTag(THtmlSymbol sym);
    bool ParseFontTag(THtmlSymbol sym, const TAttributeList& attributes, TextKind kind);
    bool StepFontSize(THtmlSymbol sym);
    TFontObj MakeRun(TMyFont font, const TUrlTarget* link);

    PageContent& Page;
    std::vector<TMyFont> FontStack;
    ScriptState Script = ScriptState::Normal;
    int BaseFontSize = 3;
    const TUrlTarget* CurrentLink = nullptr;
};

}  // namespace tovrik::html
