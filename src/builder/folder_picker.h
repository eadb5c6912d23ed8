#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QTreeWidget>

namespace tovrik::builder {

// The names in a folder that a picker offers, in order: regular files or folders, none hidden.
std::vector<std::string> VisibleFiles(const std::string& folder);
std::vector<std::string> VisibleFolders(const std::string& folder);

// One folder, below the folders that lead to it and above those that it holds. A double click or
// Enter goes to another. Paths are absolute and end in a slash.
class DirectoryListBox : public QTreeWidget {
public:
    DirectoryListBox();

    const std::string& Directory() const { return FDirectory; }
    void SetDirectory(std::string path);

    // After every SetDirectory.
    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& area,
                      const QModelIndex& index) const override;

private:
    std::string FDirectory;
};

// The root, the home folder and the mounted volumes. Choosing one takes the list there.
class DriveComboBox : public QComboBox {
public:
    explicit DriveComboBox(DirectoryListBox& list);

    // Shows the drive that a folder is on.
    void ShowDriveOf(const std::string& path);
};

}  // namespace tovrik::builder
