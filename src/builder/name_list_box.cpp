/*
 * Shows a vector of byte strings through a list model, converting a name to a QString when the
 * view asks for its row. SetNames replaces the whole vector, so row numbers and the vector's
 * indexes agree; SelectedNames relies on that to turn selected rows back into the original
 * strings. Tooltip events are handled here, and other viewport events go on to QListView.
 */
#include "builder/name_list_box.h"

#include <algorithm>
#include <utility>

#include <QAbstractListModel>
#include <QHelpEvent>
#include <QToolTip>

#include "ui/controls.h"
#include "ui/conversions.h"

namespace tovrik::builder {

class NameListBox::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::string>& Names() const { return FNames; }

    void SetNames(std::vector<std::string> names) {
        // The reset makes the view drop indexes that would otherwise point at rows of the old
        // vector.
        beginResetModel();
        FNames = std::move(names);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(FNames.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? ToQString(FNames[index.row()]) : QVariant();
    }

private:
    std::vector<std::string> FNames;
};

NameListBox::NameListBox() : Rows(new Model(this)) {
    setModel(Rows);
    setSelectionMode(ExtendedSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideMiddle);
}

const std::vector<std::string>& NameListBox::Names() const {
    return Rows->Names();
}

void NameListBox::SetNames(std::vector<std::string> names) {
    Rows->SetNames(std::move(names));
}

bool NameListBox::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QListView::viewportEvent(event);
    }
    const auto& help = static_cast<const QHelpEvent&>(*event);
    // Away from the rows this index is invalid and the name empty, so a tip still showing is
    // hidden.
    const QModelIndex row = indexAt(help.pos());
    const QString name = row.data().toString();
    // As the row is drawn: no wider than the list, with the style's margin on each side.
    const int width = std::min(visualRect(row).width(), viewport()->width() - 2 * spacing());
    const int room = width - ItemTextMargins(*this);
    if (row.isValid() && fontMetrics().elidedText(name, textElideMode(), room) != name) {
        QToolTip::showText(help.globalPos(), name, viewport(), visualRect(row));
    } else {
        QToolTip::hideText();
    }
    return true;
}

std::vector<std::string> NameListBox::SelectedNames() const {
    std::vector<std::string> names;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        // Both ends of a range are inclusive: rows 2 to 4 copy from begin + 2 up to begin + 5,
        // three names. The ranges come in the selection's order, which need not be that of the
        // rows.
        names.insert(names.end(), Names().begin() + range.top(),
                     Names().begin() + range.bottom() + 1);
    }
    return names;
}

}  // namespace tovrik::builder
