/*
 * Builds one row of controls from left to right, each call appending at the right end of the same
 * layout. The layout's own spacing is zero, so buttons touch unless AddGap comes between them.
 * Callbacks are wrapped with the panel's prompts before they are connected.
 */
#include "viewer/speed_panel.h"

#include <utility>

#include "ui/controls.h"

namespace tovrik::viewer {
namespace {

constexpr int kHeight = 30;
constexpr QSize kButtonSize(28, 28);
constexpr QSize kIconSize(24, 24);
constexpr int kMargin = 3;
constexpr int kGap = 6;
// From the left edge of the address box to the right edge of the window.
constexpr int kLeastAddressRoom = 200;

}  // namespace

SpeedPanel::SpeedPanel(Prompts& user) : User(user) {
    // The 28 pixels of a button and the margin of 1 above and below it.
    setMinimumHeight(kHeight);
    Row->setContentsMargins(kMargin, 1, kMargin, 1);
    Row->setSpacing(0);
}

QToolButton* SpeedPanel::AddButton(Glyph glyph, std::string_view hint, Handler onClick) {
    // Made without a parent: adding it to the row makes the panel its owner.
    auto* button = new QToolButton;
    button->setIcon(MakeIcon(glyph));
    button->setIconSize(kIconSize);
    button->setFixedSize(kButtonSize);
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, for example in the address box.
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(*button, hint);
    connect(button, &QToolButton::clicked, this, Guarded(User, std::move(onClick)));
    Row->addWidget(button);
    return button;
}

void SpeedPanel::AddGap() {
    Row->addSpacing(kGap);
}

QLineEdit* SpeedPanel::AddAddressBox(Handler onEnter) {
    QLabel* label = MakeLabel("Go to:");
    label->setContentsMargins(kGap, 0, kGap, 0);
    SetHint(*label, "Go to specific page reference");
    auto* box = new QLineEdit;
    // The row's right margin is part of the room, so the box itself needs 200 - 3 = 197.
    box->setMinimumWidth(kLeastAddressRoom - kMargin);
    connect(box, &QLineEdit::returnPressed, this, Guarded(User, std::move(onEnter)));
    Row->addWidget(label);
    Row->addWidget(box);
    return box;
}

}  // namespace tovrik::viewer
