#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <QFont>
#include <QRawFont>

#include "html/document/typeface.h"
#include "html/view/font_families.h"

namespace tovrik::html {

// Points become pixels at this rate on every screen, and a pixel has this size on paper.
constexpr int kPixelsPerInch = 96;

// Text is painted glyph by glyph at the places that the advances give, never shaped, so it is as
// wide as it was measured on every device and at every scale.
class QtTypeface : public Typeface {
public:
    // Characters that show nothing and take no room: the controls and the soft hyphen.
    static constexpr quint32 kNoGlyph = 0;

    QtTypeface(const std::string& family, int points, FontStyle style);

    quint32 Glyph(char c) const { return Glyphs[static_cast<unsigned char>(c)]; }

    QFont WidgetFont;
    QRawFont RawFont;
    // Below the baseline. It has no thickness unless the font is underlined.
    int UnderlineTop = 0;
    int UnderlineThickness = 0;

private:
    void MeasureCharacters();

    std::array<quint32, 256> Glyphs{};
};

class QtFonts : public FontSource {
public:
    // The one source of all who hold it. It must go before the application does.
    static std::shared_ptr<QtFonts> Shared();

    const QtTypeface& Font(const std::string& name, int points, FontStyle style) override;

private:
    FontFamilies Families;
    // By installed family, so that a page cannot add to them by inventing names.
    std::map<std::tuple<std::string, int, FontStyle>, QtTypeface, std::less<>> Faces;
};

}  // namespace tovrik::html
