#pragma once

#include <string>

#include "builder/services.h"
#include "engine/book_files.h"

namespace tovrik::builder {

// Puts `output`, which is complete and on the disk, in the place of `book`. The old book, unless
// it is missing or empty, becomes the backup first. At every moment the book's name holds the whole
// old book or the whole new one.
//
// Throws EInOutError if the book is not replaced; it and its backup are then as they were. Trouble
// once the new book is in place is only shown to the user, with what it left behind.
void ReplaceBook(const Services& services, const std::string& book, const std::string& output);

}  // namespace tovrik::builder
