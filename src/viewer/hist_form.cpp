#include "viewer/hist_form.h"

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
    // A book may have a hundred thousand entries, and this spares measuring each of them.
    ListBox->setUniformItemSizes(true);
    // The end of a long address says the most.
    ListBox->setTextElideMode(Qt::ElideLeft);
    ListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox->setModel(new QStringListModel(ToQStringList(list.Items), this));
    ListBox->setCurrentIndex(ListBox->model()->index(list.Highlighted, 0));
    connect(ListBox, &QListView::doubleClicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(ListBox);
    column->addLayout(MakeButtonRow(*this));
    ListBox->setFocus();
    resize(kInitialSize);
}

std::optional<int> THistForm::SelIndex() const {
    const QModelIndexList highlighted = ListBox->selectionModel()->selectedIndexes();
    return highlighted.isEmpty() ? std::nullopt : std::optional(highlighted.front().row());
}

}  // namespace tovrik::viewer
