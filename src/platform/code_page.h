#pragma once

// Page text is Windows-1252, one byte a character. Everything around it is UTF-8.

#include <string>
#include <string_view>

namespace tovrik {

// The five bytes that the code page leaves free stand for the controls of the same number.
char16_t PageCharToUnicode(char c);

std::string PageTextToUtf8(std::string_view text);

// What the text is read as. In an HTML source the '<', '>' and quotes of a plain form (below) are
// written as character references, so that they read as text and not as markup.
enum class Markup { None, Html };

// Well-formed UTF-8 is converted, without its byte order mark. A character that the code page lacks
// takes its plain form when it has one ("->" for a right arrow, "<=" for less or equal), vanishes
// when it has no visible form (a zero-width space), and becomes '?' otherwise. Anything that is not
// UTF-8 is taken to be page text already.
std::string ToPageText(std::string bytes, Markup markup = Markup::None);
// Gives back the characters of the references that ToPageText writes in an HTML source, for text
// in which references are not expanded, such as that of a TEXTAREA.
std::string ReadPlainFormReferences(std::string text);

// Lower case for accented letters too.
char LowerPageChar(char c);

}  // namespace tovrik
