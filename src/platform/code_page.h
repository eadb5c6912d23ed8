#pragma once

// Page text is Windows-1252, one byte a character. Everything around it is UTF-8.

#include <string>
#include <string_view>

namespace tovrik {

// The five bytes that the code page leaves free stand for the controls of the same number.
char16_t PageCharToUnicode(char c);

std::string PageTextToUtf8(std::string_view text);

// Well-formed UTF-8 is converted, without its byte order mark and with '?' for what the code page
// lacks. Anything else is taken to be page text already.
std::string ToPageText(std::string bytes);

// Lower case for accented letters too.
char LowerPageChar(char c);

}  // namespace tovrik
