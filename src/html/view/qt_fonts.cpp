/*
 * Turns a family, a size and a style into a typeface whose glyphs and advances are looked up once
 * for all 256 characters of the page's code page. Measuring and painting then use the same tables
 * of whole pixels. QtFonts keeps each typeface it makes, and Shared hands the same QtFonts to
 * everyone as long as someone holds it.
 */
#include "html/view/qt_fonts.h"

#include <algorithm>

#include <QtMath>

#include "platform/code_page.h"
#include "platform/mul_div.h"

namespace tovrik::html {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kMaxPoints = 1000;

bool IsInvisible(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::SoftHyphen;
}

QString PageCharacters() {
    QString characters;
    for (int code = 0; code < 256; ++code) {
        const QChar c = PageCharToUnicode(static_cast<char>(code));
        // A no-break space takes the glyph and the width of a plain one, whatever the font has for
        // it.
        characters += c == QChar::Nbsp ? QChar(QChar::Space) : c;
    }
    return characters;
}

}  // namespace

QtTypeface::QtTypeface(const std::string& family, int points, FontStyle style)
    : WidgetFont(QString::fromStdString(family)) {
    // 12 points become 12 * 96 / 72 = 16 pixels.
    WidgetFont.setPixelSize(static_cast<int>(MulDiv(points, kPixelsPerInch, kPointsPerInch)));
    WidgetFont.setBold(style.Bold);
    WidgetFont.setItalic(style.Italic);
    // Kerning would make a width depend on the neighbouring character, which a table of one
    // advance per character cannot express.
    WidgetFont.setKerning(false);
    WidgetFont.setHintingPreference(QFont::PreferFullHinting);

    // Looking for other fonts to fill the gaps of this one would take longer than all the rest.
    QFont alone = WidgetFont;
    alone.setStyleStrategy(QFont::NoFontMerging);
    RawFont = QRawFont::fromFont(alone);

    // Rounded up, so that the tallest and deepest strokes stay within TextHeight.
    Descent = qCeil(RawFont.descent());
    TextHeight = qCeil(RawFont.ascent()) + Descent;
    FontHeight = TextHeight + std::max(0, qRound(RawFont.leading()));
    if (style.Underline) {
        UnderlineTop = std::max(1, qRound(RawFont.underlinePosition()));
        UnderlineThickness = std::max(1, qRound(RawFont.lineThickness()));
    }
    MeasureCharacters();
}

void QtTypeface::MeasureCharacters() {
    const QString characters = PageCharacters();
    QList<quint32> glyphs = RawFont.glyphIndexesForString(characters);
    // Fewer glyphs may come back than were asked for. Padding with zeros keeps the index of '?'
    // and the loop below within the list.
    glyphs.resize(characters.size());
    const quint32 substitute = glyphs['?'];
    // Glyph 0 stands for a character that the font lacks. It is shown as a question mark, since
    // DrawGlyphs skips 0 altogether.
    std::ranges::replace(glyphs, kNoGlyph, substitute);

    const QList<QPointF> advances = RawFont.advancesForGlyphIndexes(glyphs);
    for (qsizetype code = 0; code < advances.size(); ++code) {
        if (!IsInvisible(characters[code])) {
            Glyphs[code] = glyphs[code];
            Advances[code] = static_cast<std::uint16_t>(std::max(0, qRound(advances[code].x())));
        }
    }
}

std::shared_ptr<QtFonts> QtFonts::Shared() {
    // A weak pointer does not keep the fonts alive, so they go with their last holder, and a later
    // call makes new ones.
    static std::weak_ptr<QtFonts> current;
    std::shared_ptr<QtFonts> fonts = current.lock();
    if (!fonts) {
        fonts = std::make_shared<QtFonts>();
        current = fonts;
    }
    return fonts;
}

const QtTypeface& QtFonts::Font(const std::string& name, int points, FontStyle style) {
    const std::string& family = Families.Resolve(name);
    points = std::clamp(points, 1, kMaxPoints);
    // The size is clamped before it goes into the key, so 0 and 1 share one entry, as do 1000 and
    // 5000. The tie only refers to its parts, which spares a copy of the family on each lookup.
    const auto key = std::tie(family, points, style);
    if (const auto known = Faces.find(key); known != Faces.end()) {
        return known->second;
    }
    // A map does not move its entries when it grows, so references given out earlier stay valid.
    return Faces.try_emplace(key, family, points, style).first->second;
}

}  // namespace tovrik::html
