/*
 * Provides a folder list and a drive box that steer each other, along with the file and folder
 * names they offer. SetDirectory is the centre: it rebuilds the whole tree for one folder and then
 * calls OnChange, whether the move came from a double click, the drive box or the owner. The owner
 * is expected to call ShowDriveOf from OnChange, as the drive box does not follow the list by
 * itself.
 */
#include "builder/folder_picker.h"

#include <utility>

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStorageInfo>

#include "platform/paths.h"
#include "ui/conversions.h"
#include "ui/icons.h"

namespace tovrik::builder {

namespace {

constexpr int kIndentation = 8;
constexpr int kDriveNameLength = 8;

// `folder` must end in a slash, since the names are appended to it directly. Names with a leading
// dot count as hidden.
std::vector<std::string> VisibleNames(const std::string& folder,
                                      bool (*isOfKind)(const std::string&)) {
    std::vector<std::string> names = ListFolder(folder);
    std::erase_if(names, [&](const std::string& name) {
        return name.starts_with('.') || !isOfKind(folder + name);
    });
    return names;
}

QTreeWidgetItem* AddFolder(QTreeWidgetItem* parent, const std::string& name,
                           const std::string& path, const QIcon& icon) {
    auto* item = new QTreeWidgetItem({ToQString(name)});
    item->setIcon(0, icon);
    // The path is kept as raw bytes beside the label, so opening the item does not depend on
    // converting displayed text back.
    item->setData(0, Qt::UserRole, QByteArray::fromStdString(path));
    parent->addChild(item);
    return item;
}

// Each with a closing slash, and each before those that lie inside it.
QStringList Drives() {
    QStringList drives{"/", QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const bool isMemory = volume.fileSystemType().contains("tmpfs");
        if (!isMemory && DirectoryExists(ToString(volume.rootPath()))) {
            drives.append(volume.rootPath());
        }
    }
    for (QString& drive : drives) {
        // Slashes are added before duplicates are removed, or "/home" and "/home/" would both
        // stay.
        if (!drive.endsWith('/')) {
            drive += '/';
        }
    }
    drives.removeDuplicates();
    // Sorting puts a prefix before anything longer, such as "/" before "/home/", and ShowDriveOf
    // relies on it.
    drives.sort();
    return drives;
}

}  // namespace

std::vector<std::string> VisibleFiles(const std::string& folder) {
    return VisibleNames(folder, FileExists);
}

std::vector<std::string> VisibleFolders(const std::string& folder) {
    return VisibleNames(folder, DirectoryExists);
}

DirectoryListBox::DirectoryListBox() {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(kIndentation);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemActivated, this, [this](const QTreeWidgetItem* item) {
        // toStdString makes a copy, which is needed because SetDirectory deletes this item when it
        // clears the tree.
        SetDirectory(item->data(0, Qt::UserRole).toByteArray().toStdString());
    });
}

void DirectoryListBox::SetDirectory(std::string path) {
    FDirectory = std::move(path);
    clear();

    const QIcon openIcon = MakeIcon(Glyph::Open);
    QTreeWidgetItem* current = AddFolder(invisibleRootItem(), "/", "/", openIcon);
    // One item for each folder on the way, nested in the one before. For "/a/b/" the first round
    // finds the slash at 2 and adds "a" with "/a/", the second finds it at 4 and adds "b" with
    // "/a/b/"; start is then 5, the length, and the walk ends. It depends on the closing slash to
    // end there.
    for (std::size_t start = 1; start < FDirectory.size();) {
        const std::size_t slash = FDirectory.find('/', start);
        current = AddFolder(current, FDirectory.substr(start, slash - start),
                            FDirectory.substr(0, slash + 1), openIcon);
        start = slash + 1;
    }
    const QIcon closedIcon = MakeIcon(Glyph::Folder);
    for (const std::string& name : VisibleFolders(FDirectory)) {
        AddFolder(current, name, FDirectory + name + '/', closedIcon);
    }
    // Needed after each rebuild, as the user has no means of unfolding items.
    expandAll();
    setCurrentItem(current);

    // Called last, so that the handler sees the new directory and a finished tree.
    if (OnChange) {
        OnChange();
    }
}

// Enter opens a folder here; it must not go on to press a dialog's OK.
void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
    // The base class goes first because it activates the current item; accepting the event
    // afterwards stops it from reaching the dialog.
    QTreeWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
    }
}

// Nothing here folds, so no arrows suggest it.
void DirectoryListBox::drawBranches(QPainter* /*painter*/, const QRect& /*area*/,
                                    const QModelIndex& /*index*/) const {}

DriveComboBox::DriveComboBox(DirectoryListBox& list) {
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kDriveNameLength);
    for (const QString& drive : Drives()) {
        addItem(MakeIcon(Glyph::Drive), drive);
    }
    // textActivated reports only the user's choices, so setCurrentIndex in ShowDriveOf does not
    // send the list to the drive's root.
    connect(this, &QComboBox::textActivated, &list,
            [&list](const QString& drive) { list.SetDirectory(ToString(drive)); });
}

void DriveComboBox::ShowDriveOf(const std::string& path) {
    // Searches from the end to find the deepest match: with "/", "/home/" and "/media/", the path
    // "/home/docs/" stops at "/home/". Index 0 needs no test, as the root begins every absolute
    // path.
    int index = count() - 1;
    while (index > 0 && !ToQString(path).startsWith(itemText(index))) {
        --index;
    }
    setCurrentIndex(index);
}

}  // namespace tovrik::builder
