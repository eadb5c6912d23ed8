/*
 * Builds menus from tables of items: AddMenu sets the current menu, and AddItem appends to it with
 * shortcut, hint, help context and guarded handler. AddMenu must therefore come first, as Menu
 * starts out null.
 */
#include "ui/menus.h"

#include <string_view>

#include "ui/help.h"

namespace tovrik {

MenuMaker::MenuMaker(QMenuBar& bar, Prompts& prompts) : Bar(bar), User(prompts) {}

QMenu* MenuMaker::AddMenu(const char* caption, int helpContext, const char* hint) {
    Menu = Bar.addMenu(caption);
    Menu->menuAction()->setStatusTip(hint);
    SetHelpContext(*Menu, helpContext);
    return Menu;
}

void MenuMaker::AddItems(std::initializer_list<MenuItem> items) {
    for (const MenuItem& item : items) {
        AddItem(item);
    }
}

QAction* MenuMaker::AddItem(const MenuItem& item) {
    // Compares the text, since comparing the pointers would compare addresses.
    if (std::string_view(item.Caption) == "-") {
        return Menu->addSeparator();
    }
    QAction* action = Menu->addAction(item.Caption);
    // An empty string gives an empty key sequence, so no shortcut.
    action->setShortcut(QKeySequence(item.Shortcut));
    action->setStatusTip(item.Hint);
    SetHelpContext(*action, item.HelpContext);
    QObject::connect(action, &QAction::triggered, Guarded(User, item.OnClick));
    return action;
}

}  // namespace tovrik
