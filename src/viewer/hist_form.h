#pragma once

#include <optional>

#include <QDialog>
#include <QListView>

#include "viewer/reader_window.h"

namespace tovrik::viewer {

// The dialog of every pick list.
class THistForm : public QDialog {
public:
    // The list outlives the dialog.
    THistForm(QWidget* parent, const PickList& list);

    // The index of the highlighted item.
    std::optional<int> SelIndex() const;

private:
    QListView* ListBox = new QListView;
};

}  // namespace tovrik::viewer
