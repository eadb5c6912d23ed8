#pragma once

#include <initializer_list>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/guard.h"

namespace tovrik {

// One row of a menu's table. The caption "-" makes a separator.
struct MenuItem {
    const char* Caption = "-";
    // Such as "Ctrl+O", or empty.
    const char* Shortcut = "";
    int HelpContext = 0;
    // For the status panel.
    const char* Hint = "";
    Handler OnClick;
};

// Fills a menu bar, which owns all that is made. Every handler runs under a guard.
class MenuMaker {
public:
    // The prompts must outlive the bar.
    MenuMaker(QMenuBar& bar, Prompts& prompts);

    // Starts a menu; the items that follow go into it.
    QMenu* AddMenu(const char* caption, int helpContext, const char* hint);

    // The second form is for an item that changes later.
    void AddItems(std::initializer_list<MenuItem> items);
    QAction* AddItem(const MenuItem& item);

private:
    QMenuBar& Bar;
    Prompts& User;
    QMenu* Menu = nullptr;
};

}  // namespace tovrik
