#pragma once

// Page text is Windows-1252, one byte a character. Everything around it is UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovrik {

// The five bytes that the code page leaves free stand for the controls of the same number.
char16_t PageCharToUnicode(char c);

std::string PageTextToUtf8(std::string_view text);

// Which bytes of a page text came from plain forms (below). Where markup is read, those are read as
// the character that they stand for would be: as text, never as markup or white space.
class PlainFormMarks {
public:
    bool Any() const { return !Words.empty(); }
    bool At(std::size_t at) const;
    // The first marked byte at `from` or after it; SIZE_MAX when there is none.
    std::size_t NextFrom(std::size_t from) const;
    void Mark(std::size_t begin, std::size_t end);

private:
    static constexpr std::size_t kWordBits = 64;
    std::vector<std::uint64_t> Words;  // nothing past their end is marked
};

struct MarkedPageText {
    std::string Text;
    PlainFormMarks PlainForms;
};

// Whether bytes are all of a text, or only its start.
enum class Extent { Whole, Start };

// Well-formed UTF-8 is converted, without its byte order mark. A character that the code page lacks
// takes its plain form when it has one ("->" for a right arrow, "<=" for less or equal), vanishes
// when it has no visible form (a zero-width space), and becomes '?' otherwise. Anything that is not
// UTF-8 is taken to be page text already. Of the start of a text, a character that the end cuts is
// left out rather than taken for a fault.
std::string ToPageText(std::string bytes, Extent extent = Extent::Whole);
// The same, for a source in which markup is read.
MarkedPageText ToMarkedPageText(std::string bytes, Extent extent = Extent::Whole);

// Lower case for accented letters too.
char LowerPageChar(char c);

}  // namespace tovrik
