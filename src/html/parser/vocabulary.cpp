/*
 * Turns the names of tags, attributes and entities into symbols and characters. Tag and attribute
 * names are packed into 64-bit keys, at compile time for the tables, and Lookup finds them by
 * binary search whatever their case. Entities go another way: LookupEntity compares them as
 * written, since case tells their letters apart. Names that are not in a table give a default, not
 * an error.
 */
#include "html/parser/vocabulary.h"

#include <algorithm>
#include <cstdint>

#include "platform/text.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;
using enum TagAttributes;

// Five bits a letter make a name one number that sorts as the name does, whatever its case.
constexpr std::size_t kMaxNameLength = 12;

// Takes letters only, and no more than kMaxNameLength of them: beyond that the shift count would
// wrap around. Twelve letters take 60 of the 64 bits. The first letter goes highest, shifted by
// 55, so B is 2 << 55 and BR adds 18 << 50, which puts it behind B. Counting from 1 keeps a letter
// A apart from no letter, and an empty name gets key 0, which no word here has.
constexpr std::uint64_t KeyOf(std::string_view name) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        key |= static_cast<std::uint64_t>(UpperCase(name[i]) - 'A' + 1)
               << (5 * (kMaxNameLength - 1 - i));
    }
    return key;
}

// A row of a table. The constexpr constructor lets the key be worked out by the compiler, so the
// tables need no setup at run time and their order can be checked in the build.
template <typename Meaning>
struct Word {
    constexpr Word(std::string_view name, Meaning meaning) : Key(KeyOf(name)), Value(meaning) {}

    std::uint64_t Key;
    Meaning Value;
};

// Rows stand in alphabetical order. What a row leaves out takes the default of TagFacts. Kept
// makes the tokenizer read the attributes; a tag whose attributes are used must have it, or
// Attributes() still shows those of an earlier tag. Where the end symbol is SymOtherTag, as for
// BR, the end tag counts as an unknown one. H serves all headings, since their digit is not part
// of the name.
constexpr Word<TagFacts> kTags[] = {
    {"A", {SymA, SymAEnd, Kept}},
    {"ADDRESS", {SymAddress, SymAddressEnd}},
    {"AREA", {SymArea, SymOtherTag, Kept}},
    {"B", {SymB, SymBEnd}},
    {"BASE", {SymBase, SymOtherTag, Kept}},
    {"BASEFONT", {SymBaseFont, SymOtherTag, Kept}},
    {"BIG", {SymBig, SymBigEnd}},
    {"BLOCKQUOTE", {SymBlockquote, SymBlockquoteEnd}},
    {"BODY", {SymBody, SymBodyEnd, Kept}},
    {"BR", {SymBr, SymOtherTag, Kept}},
    {"BUTTON", {SymButton}},
    {"CAPTION", {SymCaption, SymCaptionEnd, Kept}},
    {"CENTER", {SymCenter, SymCenterEnd}},
    {"CITE", {SymCite, SymCiteEnd}},
    {"CODE", {SymCode, SymCodeEnd}},
    {"DD", {SymDd}},
    {"DIR", {SymDir, SymDirEnd}},
    {"DL", {SymDl, SymDlEnd}},
    {"DT", {SymDt}},
    {"EM", {SymEm, SymEmEnd}},
    {"FONT", {SymFont, SymFontEnd, Kept}},
    {"FORM", {SymForm, SymFormEnd, Kept}},
    {"FRAME", {SymFrame, SymOtherTag, Kept}},
    {"FRAMESET", {SymFrameSet, SymFrameSetEnd, Kept}},
    {"H", {SymHeading, SymHeadingEnd, Kept}},
    {"HEAD", {SymHead, SymHeadEnd}},
    {"HR", {SymHr, SymOtherTag, Kept}},
    {"HTML", {SymHtml, SymHtmlEnd}},
    {"I", {SymI, SymIEnd}},
    {"IMG", {SymImg, SymOtherTag, Kept}},
    {"INPUT", {SymInput, SymOtherTag, Kept}},
    {"KBD", {SymKbd, SymKbdEnd}},
    {"LI", {SymLi}},
    {"MAP", {SymMap, SymMapEnd, Kept}},
    {"MENU", {SymMenu, SymMenuEnd}},
    {"NOFRAMES", {SymNoFrames, SymNoFramesEnd}},
    {"OL", {SymOl, SymOlEnd, Kept}},
    {"OPTION", {SymOption, SymOptionEnd, Kept}},
    {"P", {SymP, SymPEnd, Kept}},
    {"PAGE", {SymPage}},
    {"PRE", {SymPre, SymPreEnd}},
    {"SAMP", {SymSamp, SymSampEnd}},
    {"SELECT", {SymSelect, SymSelectEnd, Kept}},
    {"SELECTED", {SymSelected}},
    {"SMALL", {SymSmall, SymSmallEnd}},
    {"STRONG", {SymStrong, SymStrongEnd}},
    {"SUB", {SymSub, SymSubEnd}},
    {"SUP", {SymSup, SymSupEnd}},
    {"TABLE", {SymTable, SymTableEnd, Kept}},
    {"TD", {SymTd, SymTdEnd, Kept}},
    {"TEXTAREA", {SymTextArea, SymTextAreaEnd, Kept}},
    {"TH", {SymTh, SymThEnd, Kept}},
    {"TITLE", {SymTitle, SymTitleEnd}},
    {"TR", {SymTr, SymOtherTag, Kept}},
    {"TT", {SymTt, SymTtEnd}},
    {"U", {SymU, SymUEnd}},
    {"UL", {SymUl, SymUlEnd, Kept}},
    {"VAR", {SymVar, SymVarEnd}},
};

// Also in alphabetical order. The longest names have 11 letters, one below the limit of the key. A
// symbol may have a second use elsewhere: TEXT gives SymText, which the tokenizer also gives for a
// run of text, and SELECTED is in both tables.
constexpr Word<THtmlSymbol> kAttributes[] = {
    {"ACTION", SymAction},
    {"ALIGN", SymAlign},
    {"ALT", SymAlt},
    {"BACKGROUND", SymBackground},
    {"BGCOLOR", SymBgColor},
    {"BORDER", SymBorder},
    {"BORDERCOLOR", SymBorderColor},
    {"CELLPADDING", SymCellPadding},
    {"CELLSPACING", SymCellSpacing},
    {"CHECKBOX", SymCheckbox},
    {"CHECKED", SymChecked},
    {"CLEAR", SymClear},
    {"COLOR", SymColor},
    {"COLS", SymCols},
    {"COLSPAN", SymColSpan},
    {"COORDS", SymCoords},
    {"FACE", SymFace},
    {"HEIGHT", SymHeight},
    {"HREF", SymHref},
    {"HSPACE", SymHSpace},
    {"ISMAP", SymIsMap},
    {"LINK", SymLink},
    {"MAXLENGTH", SymMaxLength},
    {"METHOD", SymMethod},
    {"MULTIPLE", SymMultiple},
    {"NAME", SymName},
    {"NOHREF", SymNoHref},
    {"NORESIZE", SymNoResize},
    {"PLAIN", SymPlain},
    {"RADIO", SymRadio},
    {"ROWS", SymRows},
    {"ROWSPAN", SymRowSpan},
    {"SCROLLING", SymScrolling},
    {"SELECTED", SymSelected},
    {"SHAPE", SymShape},
    {"SIZE", SymSize},
    {"SRC", SymSrc},
    {"START", SymStart},
    {"TARGET", SymTarget},
    {"TEXT", SymText},
    {"TRANSP", SymTransp},
    {"TYPE", SymType},
    {"USEMAP", SymUseMap},
    {"VALIGN", SymVAlign},
    {"VALUE", SymValue},
    {"WIDTH", SymWidth},
};

// Binary search would miss words in a table out of order, so a misplaced row stops the build. Two
// rows with one name would pass, and the first of them would be found.
static_assert(std::ranges::is_sorted(kTags, {}, &Word<TagFacts>::Key));
static_assert(std::ranges::is_sorted(kAttributes, {}, &Word<THtmlSymbol>::Key));

// Lower case only, so "&AMP;" is left as text.
constexpr std::pair<std::string_view, char> kSignEntities[] = {
    {"amp", '&'},     {"lt", '<'},      {"gt", '>'},     {"quot", '"'},
    {"nbsp", '\xA0'}, {"copy", '\xA9'}, {"reg", '\xAE'},
};

// The letters from kFirstLetter on. The two signs among them have no names.
constexpr int kFirstLetter = 192;
// The place in the list is the character code less 192, so no entry may be added, dropped or
// moved. The "*" and "/" hold the places of 215 and 247; the tokenizer asks for letters only and
// so does not reach them.
constexpr std::string_view kLetterEntities[] = {
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig", "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",  "*",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN", "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig", "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc", "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",  "/",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn", "yuml",
};

template <typename Meaning, std::size_t kCount>
Meaning Lookup(const Word<Meaning> (&words)[kCount], std::string_view name, Meaning unknown) {
    // This must come before KeyOf, which cannot take a longer name.
    if (name.size() > kMaxNameLength) {
        return unknown;
    }
    const std::uint64_t key = KeyOf(name);
    const auto* word = std::ranges::lower_bound(words, key, {}, &Word<Meaning>::Key);
    // The search gives the first key that is not smaller, which may be another word or the end of
    // the table, so the end is ruled out before the key is read.
    return word != std::end(words) && word->Key == key ? word->Value : unknown;
}

}  // namespace

TagFacts LookupTag(std::string_view name) {
    // An empty name, as from a '<' with a blank behind it, ends here as an unknown tag too.
    return Lookup(kTags, name, TagFacts());
}

THtmlSymbol LookupAttribute(std::string_view name) {
    return Lookup(kAttributes, name, SymOtherAttr);
}

std::optional<char> LookupEntity(std::string_view name) {
    for (const auto& [entity, sign] : kSignEntities) {
        if (entity == name) {
            return sign;
        }
    }
    const auto* letter = std::ranges::find(kLetterEntities, name);
    if (letter == std::end(kLetterEntities)) {
        return std::nullopt;
    }
    // "eacute" is at place 41 and gives 233. The last place, 63, gives 255, so the code fits one
    // byte.
    return static_cast<char>(kFirstLetter + (letter - kLetterEntities));
}

}  // namespace tovrik::html
