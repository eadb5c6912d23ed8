#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QTableView>

#include "builder/book_form.h"
#include "builder/entry_table.h"

namespace tovrik::builder {

// The entries of an existing book, with their dates, sizes and ratios.
class TBrowseForm : public BookForm {
public:
    TBrowseForm(const Services& services, std::unique_ptr<tFormstate> state);

    // Nothing in an empty book, and for an entry without a name.
    std::optional<std::string> SelectedEntry() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormResize();

    EntryTable* Entries;
    QTableView* Grid;
};

}  // namespace tovrik::builder
