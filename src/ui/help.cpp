/*
 * Finds the help topic that fits where the user is, and shows it in a window made on first use.
 * Context numbers are stored on Qt objects as a dynamic property, and a lookup climbs from an
 * object through its parents. An event filter on the application turns F1 into such a lookup, then
 * into ShowContext, which Help buttons call too. The QApplication must exist before a Help is
 * made.
 */
#include "ui/help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/paths.h"
#include "platform/programs.h"
#include "platform/whole_file.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/help_window.h"

namespace tovrik {

namespace {

constexpr const char* kContextProperty = "helpContext";

// Zero for none.
int InheritedContext(const QObject* object) {
    // An object without the property reads as 0, so the climb goes on to its parent; the nearest
    // number wins.
    for (; object != nullptr; object = object->parent()) {
        if (const int context = object->property(kContextProperty).toInt(); context != 0) {
            return context;
        }
    }
    return 0;
}

int ContextOfHelpKey(const QObject* receiver) {
    // Key events go to the menu, not to its items. A highlighted item without a number still gets
    // its menu's, as the menu is its parent.
    const auto* menu = qobject_cast<const QMenu*>(receiver);
    const bool onItem = menu != nullptr && menu->activeAction() != nullptr;
    return InheritedContext(onItem ? menu->activeAction() : receiver);
}

bool IsHelpKey(const QEvent& event) {
    return event.type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent&>(event).key() == Qt::Key_F1;
}

// Beside the program where it was built, else where it is installed: share/tovrik beside its bin.
std::string HelpFilePath(const std::string& fileName) {
    const std::string folder = FolderOf(ProgramPath());
    const std::string beside = folder + fileName;
    const std::string installed = folder + "../share/tovrik/" + fileName;
    // When neither file exists the path beside the program is returned, so that is the one the
    // read then fails on.
    return !FileExists(beside) && FileExists(installed) ? installed : beside;
}

// An open popup grabs mouse and keyboard, which would keep them from the help window. Submenus are
// popups too, hence the loop.
void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

}  // namespace

void SetHelpContext(QObject& object, int context) {
    object.setProperty(kContextProperty, context);
}

int FocusedHelpContext(int fallback) {
    const QWidget* focused = QApplication::focusWidget();
    const int context =
        InheritedContext(focused != nullptr ? focused : QApplication::activeWindow());
    return context != 0 ? context : fallback;
}

Help::Help(std::string_view fileName, QWidget& mainWindow, Prompts& prompts)
    : FileName(fileName), MainWindow(mainWindow), User(prompts) {
    QCoreApplication::instance()->installEventFilter(this);
}

void Help::ShowContext(int context) {
    // A modal dialog blocks every window but its own children.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal != nullptr ? modal : &MainWindow;
    // A window cannot serve under another owner, so it is made anew. Deleting it clears the
    // QPointer, which sends the code below into building the next one.
    if (Window != nullptr && Window->parentWidget() != owner) {
        delete Window;
    }
    RunGuarded(User, [&] {
        // If reading or parsing throws, Window stays null and the next request tries the file
        // again.
        if (Window == nullptr) {
            Window = new HelpWindow(owner, ParseHelpFile(ReadWholeFile(HelpFilePath(FileName))));
        }
        Window->ShowContext(context);
        Present(*Window);
    });
}

QPushButton* Help::MakeHelpButton(int context) {
    QPushButton* button = MakeButton(Glyph::Help, "&Help");
    connect(button, &QPushButton::clicked, this, [this, context] { ShowContext(context); });
    return button;
}

bool Help::eventFilter(QObject* watched, QEvent* event) {
    const int context = IsHelpKey(*event) ? ContextOfHelpKey(watched) : 0;
    // F1 goes on to its receiver when no context is found, or when the help window is already
    // active.
    if (context == 0 || (Window != nullptr && Window->isActiveWindow())) {
        return false;
    }
    CloseMenus();
    ShowContext(context);
    return true;
}

}  // namespace tovrik
