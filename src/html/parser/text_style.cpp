/*
 * Keeps the look of text while tags go by, and makes the run that describes it. ApplyTag changes
 * the state and says whether the look may differ; the caller then asks for a run, which MakeRun
 * puts together from a font, the style bits, the script state and a link. Runs point into the
 * page's fonts and links instead of holding copies. Size, face and colour live on the font stack,
 * so an end tag brings back the earlier ones by popping.
 */
#include "html/parser/text_style.h"

#include <algorithm>
#include <array>

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

// Counts the page's own font at the bottom, which leaves room for 24 nested ones.
constexpr std::size_t kMaxFonts = 25;
// A longer name is ignored, not shortened.
constexpr std::size_t kMaxFaceLength = 50;
constexpr std::uint8_t kFixedSize = 10;

// Points for SIZE=1 to SIZE=7.
using Sizes = std::array<std::uint8_t, 7>;
// Indexed by size - 1: SIZE=3 is 12 points in flowing text and 10 in preformatted text.
// StepFontSize also walks this table, so it must stay in ascending order.
constexpr Sizes kNormalSizes = {8, 10, 12, 14, 18, 24, 36};
constexpr Sizes kPreSizes = {7, 8, 10, 12, 15, 20, 30};
// By level; level 0 is a heading without a valid number.
constexpr Sizes kHeadingSizes = {12, 24, 18, 15, 12, 10, 8};

struct StyleTag {
    THtmlSymbol Start;
    THtmlSymbol End;
    bool FontStyle::*Bit;
};

constexpr StyleTag kStyleTags[] = {
    {SymB, SymBEnd, &FontStyle::Bold},         {SymStrong, SymStrongEnd, &FontStyle::Bold},
    {SymI, SymIEnd, &FontStyle::Italic},       {SymEm, SymEmEnd, &FontStyle::Italic},
    {SymCite, SymCiteEnd, &FontStyle::Italic}, {SymVar, SymVarEnd, &FontStyle::Italic},
    {SymU, SymUEnd, &FontStyle::Underline},
};

// A size with a sign counts from the base size.
int SizeFrom(const TAttribute& size, int base) {
    // The value is clamped before the base is added, so a huge number cannot overflow. With a
    // sign, 2 on base 3 gives 5, and -9 becomes -7, then -4, and ends as 1.
    constexpr int kLargest = std::tuple_size_v<Sizes>;
    const std::string& text = size.AttrText;
    const bool relative = text.size() >= 2 && (text[0] == '+' || text[0] == '-');
    return std::clamp(std::clamp(size.AttrValue, -kLargest, kLargest) + (relative ? base : 0), 1,
                      kLargest);
}

}  // namespace

// The first font is never popped, so TopFont() and FontStack.front() have something to return at
// any time.
TextStyle::TextStyle(PageContent& page) : Page(page), FontStack{{page.Defaults.FontColor}} {}

TFontObj TextStyle::CurrentRun() {
    return MakeRun(TopFont(), CurrentLink);
}

TFontObj TextStyle::FirstRun() {
    Script = ScriptState::Normal;
    return CurrentRun();
}

// The open link is left out of this run but stays open, so a later CurrentRun leads to it again.
// The style bits still apply.
TFontObj TextStyle::BodyRun() {
    Script = ScriptState::Normal;
    return MakeRun(FontStack.front(), nullptr);
}

// The font is a copy, so neither the style bits nor the smaller script size reach the stack. A 12
// point font gives a 9 point subscript; 10 points round down to 7.
TFontObj TextStyle::MakeRun(TMyFont font, const TUrlTarget* link) {
    font.Style = {font.Style.Bold || StyleBits.Bold, font.Style.Italic || StyleBits.Italic,
                  font.Style.Underline || StyleBits.Underline};
    if (Script != ScriptState::Normal) {
        font.NormalSize = static_cast<std::uint8_t>(font.NormalSize * 3 / 4);
    }
    // A link with an empty address stays open in CurrentLink, but its text leads nowhere.
    return {.SScript = Script,
            .TheFont = font,
            .Face = &Page.Fonts.TypefaceOf(font),
            .UrlTarget = link != nullptr && !link->Url.empty() ? link : nullptr};
}

bool TextStyle::ApplyTag(THtmlSymbol sym, const TAttributeList& attributes, TextKind kind) {
    for (const StyleTag& tag : kStyleTags) {
        if (sym == tag.Start || sym == tag.End) {
            StyleBits.*tag.Bit = sym == tag.Start;
            return true;
        }
    }
    if (sym == SymFont || sym == SymBaseFont) {
        return ParseFontTag(sym, attributes, kind);
    }
    if (sym == SymFontEnd) {
        PopFont();
        return true;
    }
    // In preformatted text these tags are ignored along with their end tags, so none of them pops
    // a font that it did not push.
    return kind == TextKind::Flowing && ApplyFlowingTag(sym);
}

bool TextStyle::ApplyFlowingTag(THtmlSymbol sym) {
    switch (sym) {
        case SymSub:
        case SymSup:
            Script = sym == SymSub ? ScriptState::Subscript : ScriptState::Superscript;
            return true;
        case SymSubEnd:
        case SymSupEnd:
            Script = ScriptState::Normal;
            return true;
        case SymTt:
        case SymCode:
        case SymKbd:
        case SymSamp:
            // With a full stack the top font belongs to an outer tag, so it is not made fixed.
            if (!PushNewFont()) {
                return false;
            }
            MakeFixed();
            return true;
        case SymBig:
        case SymSmall:
            return StepFontSize(sym);
        case SymTtEnd:
        case SymCodeEnd:
        case SymKbdEnd:
        case SymSampEnd:
        case SymBigEnd:
        case SymSmallEnd:
            PopFont();
            return true;
        default:
            return false;
    }
}

// Works on a copy of the top font, which replaces the pushed one at the end. A signed size counts
// from BaseFontSize and not from the font around it, so two nested FONT tags of SIZE=+1 both give
// size 4.
bool TextStyle::ParseFontTag(THtmlSymbol sym, const TAttributeList& attributes, TextKind kind) {
    TMyFont font = TopFont();
    bool changed = false;
    for (const TAttribute& attribute : attributes) {
        const std::string& text = attribute.AttrText;
        if (attribute.AttrSym == SymSize) {
            const int size = SizeFrom(attribute, BaseFontSize);
            BaseFontSize = sym == SymBaseFont ? size : BaseFontSize;
            font.NormalSize = (kind == TextKind::Preformatted ? kPreSizes : kNormalSizes)[size - 1];
            changed = true;
        } else if (sym == SymFont && attribute.AttrSym == SymColor) {
            // A colour that cannot be read leaves the font's own and asks for no new run.
            const std::optional<TColor> color = ColorFromString(text);
            font.Color = color.value_or(font.Color);
            changed = changed || color;
        } else if (sym == SymFont && attribute.AttrSym == SymFace && !text.empty() &&
                   text.size() <= kMaxFaceLength) {
            font.Face = Page.Fonts.AddFace(attribute.Utf8Text());
            changed = true;
        }
    }

    // Pushed even when nothing changed, for the end tag to pop.
    if (!PushNewFont()) {
        return false;
    }
    TopFont() = font;
    return changed;
}

bool TextStyle::StepFontSize(THtmlSymbol sym) {
    // A size that is not in the table, such as the 15 points of a level 3 heading, is not stepped.
    // The push comes last in the tests, so a refused step leaves the stack as it was. From 12
    // points, BIG gives 14 and SMALL 10.
    const auto* size = std::ranges::find(kNormalSizes, TopFont().NormalSize);
    const auto* last = sym == SymBig ? &kNormalSizes.back() : &kNormalSizes.front();
    if (size == kNormalSizes.end() || size == last || !PushNewFont()) {
        return false;
    }
    TopFont().NormalSize = sym == SymBig ? size[1] : size[-1];
    return true;
}

// The new font starts as a copy of the top one. A reference from TopFont() must not be kept across
// this call, since the vector may move its fonts.
bool TextStyle::PushNewFont() {
    if (FontStack.size() == kMaxFonts) {
        return false;
    }
    FontStack.push_back(FontStack.back());
    return true;
}

bool TextStyle::PopFont() {
    if (FontStack.size() == 1) {
        return false;
    }
    FontStack.pop_back();
    return true;
}

void TextStyle::MakeFixed() {
    TMyFont& font = TopFont();
    font.Face = TMyFont::kDefaultFace;
    font.Fixed = true;
    font.NormalSize = kFixedSize;
}

// Changes the top font in place, so a caller that wants the old one back pushes first. Levels run
// from 0 to 6; at() throws beyond that.
void TextStyle::MakeHeading(int level) {
    TMyFont& font = TopFont();
    font.NormalSize = kHeadingSizes.at(level);
    font.Style.Bold = font.Style.Bold || level > 0;
}

const TUrlTarget& TextStyle::OpenLink(const TAttribute& href, const TAttribute* target) {
    TUrlTarget link{href.Utf8Text()};
    if (target != nullptr) {
        link.Target = target->Utf8Text();
    } else if (CurrentLink != nullptr) {
        link.Target = CurrentLink->Target;
    }
    // CurrentLink and the runs point at elements of Links, so that container must not move them as
    // it grows. The old link's target is read above, before CurrentLink changes.
    CurrentLink = &Page.Links.emplace_back(std::move(link));

    PushNewFont();
    TopFont().Style.Underline = true;
    TopFont().Color = Page.Defaults.HotSpotColor;
    return *CurrentLink;
}

void TextStyle::CloseLink() {
    // An end tag with no open link must not pop a font that belongs to another tag.
    if (CurrentLink != nullptr) {
        CurrentLink = nullptr;
        PopFont();
    }
}

}  // namespace tovrik::html
