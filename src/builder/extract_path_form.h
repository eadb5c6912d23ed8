#pragma once

#include <string>

#include <QDialog>
#include <QLineEdit>

#include "builder/folder_picker.h"
#include "ui/help.h"

namespace tovrik::builder {

// Asks where entries are to be extracted to. The folder need not exist yet.
class TSetExtractPathForm : public QDialog {
public:
    TSetExtractPathForm(QWidget* parent, Help& help, const std::string& extractPath);

    std::string Path() const;

private:
    void MakeLayout(Help& help);
    void EditExtractPathChange();
    void DirectoryChange();

    QLineEdit* EditExtractPath = new QLineEdit;
    DirectoryListBox* FolderListBox = new DirectoryListBox;
    DriveComboBox* DriveBox = new DriveComboBox(*FolderListBox);
    // While the lists follow the text, the text must not follow them.
    bool FollowingText = false;
};

}  // namespace tovrik::builder
