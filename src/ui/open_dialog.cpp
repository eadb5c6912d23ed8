#include "ui/open_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>

#include "platform/paths.h"
#include "ui/conversions.h"
#include "ui/icons.h"

namespace tovrik {

namespace {

// Qt wants "label (patterns)", and is told to show only the label.
QStringList NameFilters(std::string_view filter) {
    QStringList parts = ToQString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters.append(parts[i] + " (" + parts[i + 1].replace(';', ' ') + ')');
    }
    return filters;
}

// Qt selects each folder that a typed path passes through, and may fail to let go of it. The dialog
// would then take that folder instead of the file. With nothing selected it takes the text.
void PreferTypedName(QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    auto* list = dialog.findChild<QListView*>("listView");
    QObject::connect(name, &QLineEdit::textChanged, list, [name, list] {
        if (name->hasFocus()) {
            list->clearSelection();
        }
    });
}

// Qt guesses short widths for the name, size, type and date of a file, and cuts real ones short.
// Each column fits what it shows, and the list scrolls sideways where they do not fit together.
void FitDetailColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (details == nullptr) {
        return;
    }
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
}

}  // namespace

std::optional<std::string> OpenDialog::Execute(QWidget* parent) const {
    QFileDialog dialog(parent);
    // The desktops' own dialogs match patterns by case, and have no room for a Help button.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontConfirmOverwrite);
    dialog.setWindowTitle(ToQString(Title));
    dialog.setDirectory(ToQString(CurrentDirectory()));
    dialog.setNameFilters(NameFilters(Filter));
    dialog.setFileMode(Choice == FileChoice::OpenExisting ? QFileDialog::ExistingFile
                                                          : QFileDialog::AnyFile);
    const bool creating = Choice == FileChoice::Create;
    dialog.setAcceptMode(creating ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    PreferTypedName(dialog);
    FitDetailColumns(dialog);

    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    buttons->button(creating ? QDialogButtonBox::Save : QDialogButtonBox::Open)
        ->setIcon(MakeIcon(Glyph::Ok));
    buttons->button(QDialogButtonBox::Cancel)->setIcon(MakeIcon(Glyph::Cancel));
    if (HelpSystem != nullptr) {
        SetHelpContext(dialog, HelpContext);
        buttons->addButton(HelpSystem->MakeHelpButton(HelpContext), QDialogButtonBox::HelpRole);
    }

    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return FullPath(ToString(dialog.selectedFiles().value(0)));
}

}  // namespace tovrik
