#include "builder/child_form.h"

#include <QMenu>

#include "ui/conversions.h"
#include "ui/help.h"

namespace tovrik::builder {

ChildForm::ChildForm(const std::string& caption, Glyph glyph, int helpContext, QSize normalSize)
    : NormalSize(normalSize) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ToQString(caption));
    setWindowIcon(MakeIcon(glyph));
    SetHelpContext(*this, helpContext);

    // Ctrl+F4 belongs to the File menu; claimed twice, it would do nothing.
    for (QAction* action : systemMenu()->actions()) {
        action->setShortcuts(QList<QKeySequence>());
    }
}

}  // namespace tovrik::builder
