/*
 * Shows the list of files to publish beside pickers for adding to it. A change of folder refills
 * the file list and moves the drive box; the buttons pass names to Include or Exclude, which alter
 * FList and then redraw through ShowChange. FList is the real list, and BookListBox only mirrors
 * its names, so any change has to end in ShowChange.
 */
#include "builder/list_form.h"

#include <utility>

#include <QGridLayout>
#include <QToolButton>

#include "builder/display_text.h"
#include "ui/controls.h"
#include "ui/guard.h"

namespace tovrik::builder {

namespace {

constexpr int kHelpContext = 2210;
constexpr QSize kNormalSize(609, 340);
constexpr int kPickerWidth = 150;
constexpr int kMargin = 8;

QFont BookListFont() {
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

}  // namespace

TListForm::TListForm(const Services& services, std::unique_ptr<tFormstate> state, BookList list)
    : BookForm(services, std::move(state), kHelpContext, kNormalSize), FList(std::move(list)) {
    BookListBox->setFont(BookListFont());
    BookListBox->SetNames(FList.Names());
    // Set before SetDirectory, whose callback fills the file list and picks the drive for the
    // book's own folder.
    FolderListBox->OnChange = [this] { DirectoryChange(); };
    FolderListBox->SetDirectory(State()->Dir);
    SetContent(MakeLayout());
    BookListBox->setFocus();
}

// The book's list takes all the width that the pickers leave; in a narrow window they share it.
QLayout* TListForm::MakeLayout() {
    QLabel* listTitle = MakeLabel("&Items to be PUBLISHED <-------------- ", BookListBox);
    listTitle->setWordWrap(true);
    QLabel* pickerTitle = MakeLabel("  Select files, dirs. or drives to add to the EBK file ");
    pickerTitle->setWordWrap(true);
    for (QWidget* picker : std::initializer_list<QWidget*>{FileListBox, DriveBox, FolderListBox}) {
        picker->setMaximumWidth(kPickerWidth);
        // Ignored makes the layout disregard the width that a picker would like, so a long path
        // cannot push the window wider. The vertical policy is kept as it was.
        picker->setSizePolicy(QSizePolicy::Ignored, picker->sizePolicy().verticalPolicy());
    }

    auto* grid = new QGridLayout;
    grid->setContentsMargins(kMargin, kMargin, kMargin, 0);
    grid->setSpacing(kMargin);
    grid->addWidget(listTitle, 0, 0);
    grid->addWidget(pickerTitle, 0, 1, 1, 3);
    // Spans both rows, as do the buttons and the file list, because the drive box and the folder
    // list share the last column.
    grid->addWidget(BookListBox, 1, 0, 2, 1);
    grid->addLayout(MakeButtons(), 1, 1, 2, 1);
    grid->addWidget(FileListBox, 1, 2, 2, 1);
    grid->addWidget(DriveBox, 1, 3);
    grid->addWidget(FolderListBox, 2, 3);
    // The three columns grow alike until the pickers reach kPickerWidth; what is left over then
    // goes to column 0. The buttons in column 1 keep their own width.
    for (const int column : {0, 2, 3}) {
        grid->setColumnStretch(column, 1);
    }
    // Spare height goes to the folder list's row, not to the drive box above it.
    grid->setRowStretch(2, 1);
    return grid;
}

QLayout* TListForm::MakeButtons() {
    auto* column = new QVBoxLayout;
    // Buttons stack in the order of the calls. Each handler runs on a click, long after this
    // method has returned, so it captures only `this` and reads the names at that moment.
    const auto add = [&](const char* caption, const char* hint, Handler onClick) {
        auto* button = new QToolButton;
        button->setText(caption);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        SetHint(*button, hint);
        connect(button, &QToolButton::clicked, Guarded(Program.User, std::move(onClick)));
        column->addWidget(button);
    };
    add("<", "Add marked files to list", [this] { Include(FileListBox->SelectedNames()); });
    add("<<", "Add all files in directory", [this] { Include(FileListBox->Names()); });
    column->addSpacing(kMargin);
    add(">", "Remove marked files from list", [this] { Exclude(BookListBox->SelectedNames()); });
    add(">>", "Remove all files from list", [this] { Exclude(BookListBox->Names()); });
    column->addStretch();
    return column;
}

void TListForm::DirectoryChange() {
    // The file list holds bare names from the current folder. Include joins them with that same
    // folder, so the two must change together.
    FileListBox->SetNames(VisibleFiles(FolderListBox->Directory()));
    DriveBox->ShowDriveOf(FolderListBox->Directory());
}

void TListForm::Include(const std::vector<std::string>& fileNames) {
    const BookList::Inclusion inclusion = FList.Include(FolderListBox->Directory(), fileNames);
    // Redrawn before the error is shown, so that the list behind the message already holds what
    // was added.
    ShowChange(inclusion.Added, "added");
    // Clears the marks so that the next "<" does not offer the same files again.
    FileListBox->clearSelection();
    if (!inclusion.Refused.empty()) {
        std::string text =
            "A book takes a backslash for a folder separator, so these files were "
            "left off the list:\n";
        for (const std::string& path : inclusion.Refused) {
            text += '\n' + path;
        }
        Program.User.ShowError(text);
    }
}

void TListForm::Exclude(const std::vector<std::string>& names) {
    // The argument is evaluated first, so ShowChange already sees the shortened list.
    ShowChange(FList.Exclude(names), "removed");
}

void TListForm::ShowChange(std::size_t count, std::string_view verb) {
    BookListBox->SetNames(FList.Names());
    // Gives, for example, "3 items added, total to publish = 1,204" in a locale that groups with
    // commas. The count is what FList reports as changed, which need not be the number of names
    // marked.
    Status().SetCaption("  " + IntToStrSep(count) + " items " + std::string(verb) +
                        ", total to publish = " + IntToStrSep(FList.Items().size()));
}

}  // namespace tovrik::builder
