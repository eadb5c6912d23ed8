#pragma once

#include <memory>
#include <string>

#include "builder/services.h"
#include "engine/engine.h"

namespace tovrik::builder {

enum class BookMode { New, Existing };

// One open book. Its engine writes the ".$$$" file beside the book, and holds the lock on it that
// keeps a second window or program away.
class tFormstate {
public:
    // `path` is absolute. A new book whose name is free reserves it with an empty file; a file that
    // has the name is left alone. Throws EInOutError.
    tFormstate(const Services& services, const std::string& path, BookMode mode);
    // Leaves nothing behind of a book that was not published.
    ~tFormstate();
    tFormstate(const tFormstate&) = delete;
    tFormstate& operator=(const tFormstate&) = delete;

    std::string Path() const { return Dir + FileName; }

    // Whether the book may be updated and freshened.
    bool IsOwnedBy(const std::string& ownerName) const;

    // With a closing slash.
    const std::string Dir;
    const std::string FileName;
    const BookMode Mode;
    // Whether closing would lose changes to the list.
    bool Modified = false;
    tTVRKengine Engine;

private:
    FileSystem& Files;
    std::unique_ptr<File> Reservation;
};

// Starts a book under the chosen name with the extension ".EBK". Asks first if there is such a
// file, and returns null for No. Throws EInOutError.
std::unique_ptr<tFormstate> NewBook(const Services& services, const std::string& chosenPath);

// Tells the user if the book is damaged. Throws EInOutError.
std::unique_ptr<tFormstate> OpenBook(const Services& services, const std::string& path);

}  // namespace tovrik::builder
