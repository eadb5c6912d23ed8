#pragma once

#include <cstdint>

namespace tovrik::html {

// What the tokenizer makes of tags, attribute names and everything between them.
// clang-format off
enum class THtmlSymbol : std::uint8_t {
    // Tags that have an end tag.
    SymHtml, SymHtmlEnd, SymHead, SymHeadEnd, SymTitle, SymTitleEnd, SymBody, SymBodyEnd,
    SymP, SymPEnd, SymHeading, SymHeadingEnd, SymCenter, SymCenterEnd, SymPre, SymPreEnd,
    SymAddress, SymAddressEnd, SymBlockquote, SymBlockquoteEnd,
    SymB, SymBEnd, SymStrong, SymStrongEnd, SymI, SymIEnd, SymEm, SymEmEnd, SymCite, SymCiteEnd,
    SymVar, SymVarEnd, SymU, SymUEnd, SymSub, SymSubEnd, SymSup, SymSupEnd,
    SymTt, SymTtEnd, SymCode, SymCodeEnd, SymKbd, SymKbdEnd, SymSamp, SymSampEnd,
    SymFont, SymFontEnd, SymBig, SymBigEnd, SymSmall, SymSmallEnd, SymA, SymAEnd, SymMap, SymMapEnd,
    SymOl, SymOlEnd, SymUl, SymUlEnd, SymDir, SymDirEnd, SymMenu, SymMenuEnd, SymDl, SymDlEnd,
    SymTable, SymTableEnd, SymTd, SymTdEnd, SymTh, SymThEnd, SymCaption, SymCaptionEnd,
    SymForm, SymFormEnd, SymTextArea, SymTextAreaEnd, SymSelect, SymSelectEnd,
    SymOption, SymOptionEnd, SymFrameSet, SymFrameSetEnd, SymNoFrames, SymNoFramesEnd,

    // Tags that have none.
    SymLi, SymDt, SymDd, SymBr, SymHr, SymImg, SymBase, SymTr, SymButton, SymInput, SymBaseFont,
    SymArea, SymFrame, SymPage,

    // Attributes.
    SymHref, SymName, SymSrc, SymAlt, SymAlign, SymVAlign, SymBgColor, SymLink, SymBackground,
    SymColSpan, SymRowSpan, SymBorder, SymBorderColor, SymCellPadding, SymCellSpacing, SymWidth,
    SymHeight, SymHSpace, SymStart, SymPlain, SymValue, SymType, SymCheckbox, SymRadio, SymMethod,
    SymAction, SymChecked, SymSize, SymMaxLength, SymCols, SymRows, SymMultiple, SymSelected,
    SymFace, SymColor, SymTransp, SymClear, SymIsMap, SymUseMap, SymShape, SymCoords, SymNoHref,
    SymTarget, SymNoResize, SymScrolling, SymOtherAttr,

    SymText,       // a run of text or an entity; also BODY's attribute TEXT
    SymOtherChar,  // a lone '>' or a control character
    SymOtherTag,
    SymEol,        // only inside a TEXTAREA
    SymEof,
};
// clang-format on

}  // namespace tovrik::html
