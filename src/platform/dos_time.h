#pragma once

// A book records its files as a DOS directory would.

#include <cstdint>
#include <ctime>

#include "platform/file_system.h"

namespace tovrik {

// Local time in steps of two seconds: the date in the high half, the time in the low one. A later
// moment is a greater number.
using DosTime = std::uint32_t;

// Moments before 1980 or after 2107 become the first or the last that fits.
DosTime ToDosTime(std::time_t moment);
std::time_t FromDosTime(DosTime stamp);

// Months and days count from 1. A stranger's stamp need not be a date of the calendar.
struct DosTimeFields {
    int Year;
    int Month;
    int Day;
    int Hour;
    int Minute;
    int Second;

    bool operator==(const DosTimeFields&) const = default;
};

DosTimeFields SplitDosTime(DosTime stamp);

constexpr std::uint16_t kDosReadOnly = 0x01;
constexpr std::uint16_t kDosDirectory = 0x10;
constexpr std::uint16_t kDosArchive = 0x20;

std::uint16_t DosAttributes(const FileStatus& status);

}  // namespace tovrik
