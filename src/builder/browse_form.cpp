#include "builder/browse_form.h"

#include <algorithm>
#include <utility>

#include <QHeaderView>
#include <QMdiArea>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "builder/display_text.h"

namespace tovrik::builder {

namespace {

constexpr int kHelpContext = 2230;
constexpr QSize kNormalSize(611, 326);
constexpr int kMinColumnUnit = 64;
constexpr int kRowPadding = 4;
// What a window that is too high for the frame leaves free below itself.
constexpr int kFrameMargin = 40;

class EntryGrid : public QTableView {
public:
    explicit EntryGrid(EntryTable& entries) {
        setModel(&entries);
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        setShowGrid(false);
        setAlternatingRowColors(true);
        setWordWrap(false);
        setTextElideMode(Qt::ElideMiddle);
        setTabKeyNavigation(false);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(fontMetrics().height());
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
        selectRow(0);
    }

protected:
    // A column that the user widens brings a scroll bar, which changes only the height.
    void resizeEvent(QResizeEvent* event) override {
        if (event->size().width() != event->oldSize().width()) {
            FitColumns();
        }
        QTableView::resizeEvent(event);
    }

private:
    // The name takes the width that the other columns leave.
    void FitColumns() {
        const int unit =
            std::max(kMinColumnUnit, fontMetrics().horizontalAdvance(" 00:00:00 PM   "));
        setColumnWidth(EntryTable::Name, std::max(unit, viewport()->width() - 4 * unit));
        setColumnWidth(EntryTable::Date, 2 * unit - unit / 2);
        setColumnWidth(EntryTable::Time, unit);
        setColumnWidth(EntryTable::Size, unit);
        setColumnWidth(EntryTable::Ratio, unit / 2);
    }
};

}  // namespace

TBrowseForm::TBrowseForm(const Services& services, std::unique_ptr<tFormstate> state)
    : BookForm(services, std::move(state), kHelpContext, kNormalSize),
      Entries(new EntryTable(State()->Engine, this)),
      Grid(new EntryGrid(*Entries)) {
    auto* content = new QVBoxLayout;
    content->addWidget(Grid);
    SetContent(content);
    Status().SetCaption("  " + IntToStrSep(Entries->rowCount({})) + " items in file " +
                        State()->Path());
    Grid->setFocus();
}

std::optional<std::string> TBrowseForm::SelectedEntry() const {
    const int row = Grid->currentIndex().row();
    std::string name = row >= 0 ? Entries->EntryName(row) : "";
    if (StripTrailingBlanks(name).empty()) {
        return std::nullopt;
    }
    return name;
}

void TBrowseForm::resizeEvent(QResizeEvent* event) {
    BookForm::resizeEvent(event);
    FormResize();
}

// A window higher than the frame, as cascading makes one at the frame's first size, would hide its
// status line below the frame's edge. The grid fits its columns to the width by itself.
void TBrowseForm::FormResize() {
    const QMdiArea* frame = mdiArea();
    if (frame == nullptr || isMaximized() || isMinimized()) {
        return;
    }
    if (const int clientHeight = frame->viewport()->height(); clientHeight < height()) {
        resize(width(), clientHeight - kFrameMargin);
    }
}

}  // namespace tovrik::builder
