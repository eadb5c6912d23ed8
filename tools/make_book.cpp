// Makes a book of a folder, for the sample book, tests and benchmarks.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "tools/folder_book.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_book FOLDER BOOK [COMMENT_LINE...]\n";
        return EXIT_FAILURE;
    }
    try {
        tovrik::PublishFolder(argv[1], argv[2], {argv + 3, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "make_book: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
