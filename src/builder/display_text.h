#pragma once

// Numbers and dates as the book windows show them, in the manner of the user's country.

#include <cstdint>
#include <string>
#include <string_view>

#include <QLocale>

#include "platform/dos_time.h"

namespace tovrik::builder {

// With a separator between every three digits.
std::string IntToStrSep(std::uint64_t value, const QLocale& locale = QLocale());

// Other white space stays.
std::string_view StripTrailingBlanks(std::string_view text);

// The long date without its weekday, and the time with its seconds. A blank stands in for a missing
// first digit. Both are empty for a stamp that means nothing.
QString DateText(DosTime stamp, const QLocale& locale = QLocale());
QString TimeText(DosTime stamp, const QLocale& locale = QLocale());

// The stored length as a share of the file's size. An empty file takes all of its size.
std::string RatioText(std::uint32_t stored, std::uint32_t size);

}  // namespace tovrik::builder
