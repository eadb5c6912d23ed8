/*
 * Lets the user type a folder or pick one, and keeps the text, the folder list and the drive box
 * in step. Typing moves the list through EditExtractPathChange, and a move of the list comes back
 * through DirectoryChange, which updates the drive box and, unless typing caused the move, the
 * text. Path() returns just what the text holds.
 */
#include "builder/extract_path_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QScopedValueRollback>

#include "platform/paths.h"
#include "ui/controls.h"
#include "ui/conversions.h"

namespace tovrik::builder {

namespace {

constexpr int kHelpContext = 2000;
constexpr QSize kSize(453, 257);

}  // namespace

TSetExtractPathForm::TSetExtractPathForm(QWidget* parent, Help& help,
                                         const std::string& extractPath)
    : QDialog(parent) {
    setWindowTitle("Extract Path");
    SetHelpContext(*this, kHelpContext);
    MakeLayout(help);
    resize(kSize);

    // Connected before the first SetDirectory, so that the drive box is right from the start.
    FolderListBox->OnChange = [this] { DirectoryChange(); };
    connect(EditExtractPath, &QLineEdit::textEdited, this, [this] { EditExtractPathChange(); });
    FolderListBox->SetDirectory(CurrentDirectory());
    // Must follow SetDirectory, whose callback has just put the current directory into the text.
    EditExtractPath->setText(ToQString(extractPath));
    // setText does not emit textEdited, so the lists have to be taken to the given path by hand.
    EditExtractPathChange();
    EditExtractPath->selectAll();
    EditExtractPath->setFocus();
}

std::string TSetExtractPathForm::Path() const {
    return ToString(EditExtractPath->text());
}

void TSetExtractPathForm::MakeLayout(Help& help) {
    QLabel* title = MakeLabel("&ExtractPath:", EditExtractPath);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* bevel = new QFrame;
    bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(EditExtractPath, 1, 0, 1, 2);
    grid->addWidget(FolderListBox, 2, 0);
    grid->addWidget(DriveBox, 2, 1, Qt::AlignTop);
    grid->addWidget(bevel, 0, 2, 3, 1);
    grid->setColumnStretch(0, 1);

    QPushButton* okBtn = MakeOkButton(*this);
    okBtn->setText("&OK");
    QPushButton* cancelBtn = MakeCancelButton(*this);
    cancelBtn->setText("&Cancel");
    grid->addLayout(MakeButtonColumn({okBtn, cancelBtn, help.MakeHelpButton(kHelpContext)}), 0, 3,
                    3, 1);
}

// Text that is no folder, or not yet one, leaves the lists where they are.
void TSetExtractPathForm::EditExtractPathChange() {
    if (DirectoryExists(Path())) {
        // SetDirectory calls back before it returns. Without the guard, DirectoryChange would
        // overwrite the text under the user's cursor, for example adding a slash after each folder
        // name typed.
        const QScopedValueRollback guard(FollowingText, true);
        // The list needs a path with a closing slash.
        FolderListBox->SetDirectory(FullPath(Path() + '/'));
    }
}

void TSetExtractPathForm::DirectoryChange() {
    DriveBox->ShowDriveOf(FolderListBox->Directory());
    if (!FollowingText) {
        EditExtractPath->setText(ToQString(FolderListBox->Directory()));
    }
}

}  // namespace tovrik::builder
