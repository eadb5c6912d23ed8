# tovrik_library(NAME SOURCES file... [DEPENDS target...])
# One folder of src/. Its headers are included by their path below src/.
function(tovrik_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
endfunction()

# tovrik_test(NAME [GUI] SOURCES file... DEPENDS target...)
# The tests of one folder, each run with a home, a runtime folder and a temporary folder of its
# own. GUI tests run inside a QApplication that needs no display.
function(tovrik_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "GUI" "" "SOURCES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS} test_support)
    if(arg_GUI)
        target_link_libraries(${name} PRIVATE gui_test_main)
    else()
        target_link_libraries(${name} PRIVATE test_main)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
