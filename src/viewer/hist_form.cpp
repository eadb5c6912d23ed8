#include "viewer/hist_form.h"

#include <algorithm>

#include <QBoxLayout>
#include <QStringListModel>

#include "ui/controls.h"
#include "ui/conversions.h"
#include "ui/help.h"

namespace tovrik::viewer {
namespace {

constexpr QSize kInitialSize(444, 337);

QStringList ToQStringList(const std::vector<std::string>& items) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) {
        lines.append(ToQString(item));
    }
    return lines;
}

// A book may have a hundred thousand entries, so the list measures one item only, the one with the
// most characters, and gives every item its size. The font has a fixed pitch, and so that item is
// the widest: a long address is shown whole, and the list scrolls.
class PickListModel : public QStringListModel {
public:
    PickListModel(const QStringList& lines, QObject* parent) : QStringListModel(lines, parent) {}

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::SizeHintRole && ItemSize.isValid()) {
            return ItemSize;
        }
        return QStringListModel::data(index, role);
    }

    void MeasureItems(const QListView& view) {
        const QStringList lines = stringList();
        const auto longest =
            std::ranges::max_element(lines, {}, [](const QString& line) { return line.size(); });
        if (longest == lines.end()) {
            return;
        }
        QStyleOptionViewItem option;
        option.initFrom(&view);
        ItemSize =
            view.itemDelegate()->sizeHint(option, index(static_cast<int>(longest - lines.begin())));
        // The style lays the text out for no device in particular, and may come out narrower.
        ItemSize.setWidth(
            std::max(ItemSize.width(),
                     view.fontMetrics().horizontalAdvance(*longest) + ItemTextMargins(view)));
    }

private:
    QSize ItemSize;
};

QLayout* MakeButtonRow(QDialog& dialog) {
    QPushButton* okButton = MakeOkButton(dialog);
    okButton->setText("&Goto");
    SetHint(*okButton, "Go to the highlighted page");
    QPushButton* cancelButton = MakeCancelButton(dialog);
    SetHint(*cancelButton, "Close form, stay on current page");

    auto* row = new QHBoxLayout;
    row->addWidget(okButton, 1, Qt::AlignCenter);
    row->addWidget(cancelButton, 1, Qt::AlignCenter);
    return row;
}

}  // namespace

THistForm::THistForm(QWidget* parent, const PickList& list) : QDialog(parent) {
    setWindowTitle(ToQString(list.Caption));
    SetHelpContext(*this, list.HelpContext);

    ListBox->setFont(QFont("Courier New", font().pointSize()));
    ListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox->setUniformItemSizes(true);
    ListBox->setTextElideMode(Qt::ElideNone);
    auto* model = new PickListModel(ToQStringList(list.Items), this);
    model->MeasureItems(*ListBox);
    ListBox->setModel(model);
    ListBox->setCurrentIndex(ListBox->model()->index(list.Highlighted, 0));
    connect(ListBox, &QListView::doubleClicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(ListBox);
    column->addLayout(MakeButtonRow(*this));
    ListBox->setFocus();
    resize(std::max(kInitialSize.width(), FitCaption(*this)), kInitialSize.height());
}

std::optional<int> THistForm::SelIndex() const {
    const QModelIndexList highlighted = ListBox->selectionModel()->selectedIndexes();
    return highlighted.isEmpty() ? std::nullopt : std::optional(highlighted.front().row());
}

}  // namespace tovrik::viewer
