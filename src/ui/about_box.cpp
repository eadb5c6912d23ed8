/*
 * Builds a dialog of fixed size from a framed panel, with the picture beside the name and version,
 * and an OK button below. The constructor does all the work; showing the dialog is left to the
 * caller.
 */
#include "ui/about_box.h"

#include <string>

#include <QFrame>
#include <QVBoxLayout>

#include "ui/controls.h"
#include "ui/help.h"
#include "ui/product.h"

namespace tovrik {

namespace {

constexpr QSize kSize(363, 300);
constexpr QSize kPictureSize(128, 128);

QLabel* MakeBoldLabel(std::string_view text, int pixelSize) {
    QLabel* label = MakeLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

QFrame* MakeProductPanel(std::string_view productName) {
    QLabel* programIcon = MakeLabel();
    programIcon->setPixmap(MakeIcon(Glyph::Product).pixmap(kPictureSize));

    auto* texts = new QVBoxLayout;
    // This stretch and the one below share the spare height, which keeps the two lines together in
    // the middle.
    texts->addStretch();
    texts->addWidget(MakeBoldLabel(productName, 19));
    texts->addWidget(MakeBoldLabel(std::string("Version ").append(kProductVersion), 12));
    texts->addStretch();

    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::StyledPanel);
    panel->setBackgroundRole(QPalette::Base);
    // Without this the panel would not paint its Base colour and the dialog's background would
    // show.
    panel->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(panel);
    row->addWidget(programIcon, 0, Qt::AlignCenter);
    row->addLayout(texts);
    return panel;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent, std::string_view productName, int helpContext)
    : QDialog(parent) {
    setWindowTitle("About");
    SetHelpContext(*this, helpContext);

    auto* column = new QVBoxLayout(this);
    column->addWidget(MakeProductPanel(productName), 1);
    column->addWidget(MakeOkButton(*this), 0, Qt::AlignCenter);
    // Larger fonts or a long name can push the size beyond 363 by 300. The size must be settled
    // before centring, which reads it.
    setFixedSize(kSize.expandedTo(minimumSizeHint()));
    CenterOnScreen(*this);
}

}  // namespace tovrik
