#include "viewer/hist_form.h"

#include <algorithm>
#include <string_view>

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QLabel>

#include "ui/controls.h"
#include "ui/conversions.h"
#include "ui/help.h"

namespace tovrik::viewer {
namespace {

constexpr QSize kInitialSize(444, 337);

std::size_t Characters(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// A book may have a million entries, so the list makes the text of an item only when it is shown,
// and measures one item only, the one with the most characters, giving every item its size. The
// font has a fixed pitch, and so that item is the widest: a long address is shown whole, and the
// list scrolls.
class PickListModel : public QAbstractListModel {
public:
    // The items outlive the model.
    PickListModel(const std::vector<std::string>& items, QObject* parent)
        : QAbstractListModel(parent), Items(items) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(Items.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount({})) {
            return {};
        }
        if (role == Qt::SizeHintRole && ItemSize.isValid()) {
            return ItemSize;
        }
        if (role == Qt::DisplayRole) {
            return ToQString(Items[static_cast<std::size_t>(index.row())]);
        }
        return {};
    }

    void MeasureItems(const QListView& view) {
        const auto longest = std::ranges::max_element(Items, {}, Characters);
        if (longest == Items.end()) {
            return;
        }
        QStyleOptionViewItem option;
        option.initFrom(&view);
        ItemSize =
            view.itemDelegate()->sizeHint(option, index(static_cast<int>(longest - Items.begin())));
        // The style lays the text out for no device in particular, and may come out narrower.
        ItemSize.setWidth(std::max(
            ItemSize.width(),
            view.fontMetrics().horizontalAdvance(ToQString(*longest)) + ItemTextMargins(view)));
    }

private:
    const std::vector<std::string>& Items;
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
    auto* model = new PickListModel(list.Items, this);
    model->MeasureItems(*ListBox);
    ListBox->setModel(model);
    ListBox->setCurrentIndex(ListBox->model()->index(list.Highlighted, 0));
    connect(ListBox, &QListView::doubleClicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(ListBox);
    if (!list.Note.empty()) {
        auto* note = new QLabel(ToQString(list.Note));
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        column->addWidget(note);
    }
    column->addLayout(MakeButtonRow(*this));
    ListBox->setFocus();
    resize(std::max(kInitialSize.width(), FitCaption(*this)), kInitialSize.height());
}

std::optional<int> THistForm::SelIndex() const {
    const QModelIndexList highlighted = ListBox->selectionModel()->selectedIndexes();
    return highlighted.isEmpty() ? std::nullopt : std::optional(highlighted.front().row());
}

}  // namespace tovrik::viewer
