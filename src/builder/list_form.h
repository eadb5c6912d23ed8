#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "builder/book_form.h"
#include "builder/book_list.h"
#include "builder/folder_picker.h"
#include "builder/name_list_box.h"

namespace tovrik::builder {

// The window in which the author puts together the list of a new book, or changes that of an old
// one. Its pickers start in the book's folder.
class TListForm : public BookForm {
public:
    // `list` is of the same state.
    TListForm(const Services& services, std::unique_ptr<tFormstate> state, BookList list);

    const BookList& List() const { return FList; }

private:
    QLayout* MakeLayout();
    QLayout* MakeButtons();

    void DirectoryChange();
    void Include(const std::vector<std::string>& fileNames);
    void Exclude(const std::vector<std::string>& names);
    void ShowChange(std::size_t count, std::string_view verb);

    BookList FList;
    NameListBox* BookListBox = new NameListBox;
    NameListBox* FileListBox = new NameListBox;
    DirectoryListBox* FolderListBox = new DirectoryListBox;
    DriveComboBox* DriveBox = new DriveComboBox(*FolderListBox);
};

}  // namespace tovrik::builder
