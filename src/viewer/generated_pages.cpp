/*
 * Builds small HTML pages as text and writes each to the file that the caller names. WriteLines
 * joins the lines in memory and writes them in one call; names enter a page through Quoted.
 */
#include "viewer/generated_pages.h"

#include <initializer_list>

#include "platform/whole_file.h"

namespace tovrik::viewer {
namespace {

// Puts the name in double quotes and escapes the characters that would end the quotes or start
// markup: a<b"c becomes "a&lt;b&quot;c". The result serves as running text and as an attribute
// value.
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        switch (c) {
            case '&':
                quoted += "&amp;";
                break;
            case '<':
                quoted += "&lt;";
                break;
            case '>':
                quoted += "&gt;";
                break;
            case '"':
                quoted += "&quot;";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + '"';
}

void WriteLines(const std::string& fileName, std::initializer_list<std::string> lines) {
    std::string page;
    for (const std::string& line : lines) {
        page += line + "\r\n";
    }
    WriteWholeFile(fileName, page);
}

}  // namespace

void WriteErrorPage(const std::string& fileName, std::string_view failure, std::string_view name) {
    WriteLines(fileName, {"<HTML>", "<TITLE>*** ERROR MESSAGE ***</TITLE>", "<H2>Error!</H2>",
                          "<P>" + std::string(failure) + ' ' + Quoted(name) + '.', "</HTML>"});
}

void WriteImagePage(const std::string& fileName, std::string_view imageName) {
    WriteLines(fileName,
               {"<HTML>", "<TITLE>View Image</TITLE>",
                "<P><img src=" + Quoted(imageName) + R"(align="left" hspace="0"></P>)", "</HTML>"});
}

}  // namespace tovrik::viewer
