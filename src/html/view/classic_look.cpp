/*
 * Builds the look that form controls get in place of the desktop's: a palette made from page
 * colours and a style layered over Qt's "Windows" style. The style answers a few measurements and
 * one hint itself and passes the rest to its base. The two functions share no state, so either may
 * be called first.
 */
#include "html/view/classic_look.h"

#include <QProxyStyle>

#include "html/view/qt_types.h"

namespace tovrik::html {
namespace {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle("Windows") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
                return 13;
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                return 12;
            case PM_ScrollBarExtent:
                return 16;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override {
        return hint == SH_LineEdit_PasswordCharacter
                   ? '*'
                   : QProxyStyle::styleHint(hint, option, widget, details);
    }
};

}  // namespace

QPalette ClassicPalette() {
    const QColor text = PageColor(clBtnText);
    const QColor face = PageColor(clBtnFace);
    const QColor light = PageColor(clBtnHighlight);
    const QColor shadow = PageColor(clBtnShadow);
    // Qt takes these as window text, button, light, dark, mid, text, bright text, base and window,
    // in that order.
    QPalette palette(text, face, light, shadow, shadow, text, light, PageColor(clWindow), face);
    // A role that is not set by name would still be taken from the theme.
    for (int index = 0; index < QPalette::NColorRoles; ++index) {
        const auto role = static_cast<QPalette::ColorRole>(index);
        // Without a colour group, setColor writes to all of them, so disabled and inactive
        // controls look like active ones.
        palette.setColor(role, palette.color(role));
    }
    palette.setColor(QPalette::Highlight, PageColor(clNavy));
    palette.setColor(QPalette::HighlightedText, PageColor(clWhite));
    return palette;
}

// The caller owns the style. QWidget::setStyle does not take it over, so it must outlive the
// widgets that use it.
std::unique_ptr<QStyle> MakeClassicStyle() {
    return std::make_unique<ClassicStyle>();
}

}  // namespace tovrik::html
