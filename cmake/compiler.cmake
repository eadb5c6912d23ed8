set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor
    -Woverloaded-virtual -Wno-missing-field-initializers -Werror)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 sees overlapping copies inside std::string where there are none (its bug 105651).
    add_compile_options(-Wno-restrict)
endif()

if(TOVRIK_SANITIZE)
    add_compile_options(
        -O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # The leak checker guesses where the thread storage of a library loaded later lies from the
    # bytes before it, and when the heap puts that storage 16 bytes into a page it guesses wild and
    # crashes as the program ends. The only such library is libjpeg, which Qt's JPEG plugin loads:
    # loaded with the program, it keeps its thread storage beside the program's, where nothing is
    # guessed.
    find_library(TOVRIK_JPEG_LIBRARY NAMES libjpeg.so.62 REQUIRED)
    add_link_options("SHELL:-Wl,--push-state,--no-as-needed ${TOVRIK_JPEG_LIBRARY} -Wl,--pop-state")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The instrumentation makes GCC lose track of what std::optional has initialised.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

if(TOVRIK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
