// Makes a book of a folder, for the sample book, tests and benchmarks.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paths.h"
#include "tools/folder_book.h"

namespace {

constexpr std::string_view kUsage =
    "usage: make_book [--owner NAME] FOLDER BOOK [COMMENT_LINE...]\n"
    "The book is signed by NAME. Without --owner it is signed by the owner that the builder\n"
    "would sign with here: the OwnerName of tovrikr.ini in the current folder, else the login\n"
    "name. Update and Freshen in the builder take only books of its own owner.\n";

}  // namespace

// Returns failure for wrong usage as well as for an exception, whose text goes to the error
// stream.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string owner;
    // The option counts only as the first argument; further on it is taken as a folder, a book or
    // a comment line.
    const bool hasOwner = !arguments.empty() && arguments[0] == "--owner";
    if (hasOwner && arguments.size() > 1) {
        owner = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    // A lone `--owner` is not erased above and leaves the owner empty, so it ends here, as does an
    // explicitly empty name.
    if ((hasOwner && owner.empty()) || arguments.size() < 2) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    try {
        if (!hasOwner) {
            owner = tovrik::BuilderOwnerName(tovrik::CurrentDirectory());
        }
        // At least two arguments are left here, so `begin() + 2` is valid; with exactly two the
        // comment is empty.
        tovrik::PublishFolder(arguments[0], arguments[1], {arguments.begin() + 2, arguments.end()},
                              owner);
    } catch (const std::exception& error) {
        std::cerr << "make_book: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
