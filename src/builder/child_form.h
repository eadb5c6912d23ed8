#pragma once

#include <string>

#include <QMdiSubWindow>

#include "ui/icons.h"

namespace tovrik::builder {

// A window inside the main window. It deletes itself once it is closed.
class ChildForm : public QMdiSubWindow {
public:
    QSize sizeHint() const override { return NormalSize; }

protected:
    // `normalSize` is its size while it is not maximised.
    ChildForm(const std::string& caption, Glyph glyph, int helpContext, QSize normalSize);

private:
    QSize NormalSize;
};

}  // namespace tovrik::builder
