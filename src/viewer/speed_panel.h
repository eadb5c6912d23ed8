#pragma once

#include <string_view>

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "ui/guard.h"
#include "ui/icons.h"

namespace tovrik::viewer {

// The strip of tool buttons and the address box. Every handler runs under a guard.
class SpeedPanel : public QWidget {
public:
    // The prompts must outlive the panel.
    explicit SpeedPanel(Prompts& user);

    // Each goes to the right of those before it.
    QToolButton* AddButton(Glyph glyph, std::string_view hint, Handler onClick);
    void AddGap();
    QLineEdit* AddAddressBox(Handler onEnter);

private:
    Prompts& User;
    QHBoxLayout* Row = new QHBoxLayout(this);
};

}  // namespace tovrik::viewer
