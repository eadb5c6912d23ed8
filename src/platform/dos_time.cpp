/*
 * Converts between Unix time and DOS stamps in local time, and maps a file's status to DOS
 * attributes. A stamp holds the date in its upper 16 bits and the time in its lower 16, with
 * seconds halved, so an odd second comes back one lower.
 */
#include "platform/dos_time.h"

#include <algorithm>

namespace tovrik {
namespace {

constexpr int kFirstYear = 1980;
// The year has seven bits: 1980 + 127.
constexpr int kLastYear = 2107;
constexpr int kTmFirstYear = 1900;

// Nothing is masked, so each field must be in range already. The time 10:30:45 gives 10 << 11 | 30
// << 5 | 22, or 0x53D6, and reads back as 10:30:44.
DosTime JoinDosTime(const DosTimeFields& fields) {
    const DosTime date = (fields.Year - kFirstYear) << 9 | fields.Month << 5 | fields.Day;
    const DosTime time = fields.Hour << 11 | fields.Minute << 5 | fields.Second / 2;
    return date << 16 | time;
}

}  // namespace

DosTime ToDosTime(std::time_t moment) {
    // Far beyond both ends, but within what localtime_r can always convert.
    moment = std::clamp<std::time_t>(moment, 0, std::time_t{1} << 33);
    std::tm local{};
    localtime_r(&moment, &local);
    const int year = local.tm_year + kTmFirstYear;
    if (year < kFirstYear) {
        return JoinDosTime({kFirstYear, 1, 1, 0, 0, 0});
    }
    if (year > kLastYear) {
        return JoinDosTime({kLastYear, 12, 31, 23, 59, 59});
    }
    return JoinDosTime(
        {year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

std::time_t FromDosTime(DosTime stamp) {
    const DosTimeFields fields = SplitDosTime(stamp);
    // mktime carries fields that are out of range, so a stamp of 0, with month and day 0, falls on
    // the last day of November 1979. With tm_isdst at -1 it works out daylight saving itself.
    std::tm local{.tm_sec = fields.Second,
                  .tm_min = fields.Minute,
                  .tm_hour = fields.Hour,
                  .tm_mday = fields.Day,
                  .tm_mon = fields.Month - 1,
                  .tm_year = fields.Year - kTmFirstYear,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

DosTimeFields SplitDosTime(DosTime stamp) {
    const auto bits = [stamp](int first, int count) {
        return static_cast<int>(stamp >> first & ((1U << count) - 1));
    };
    return {.Year = kFirstYear + bits(25, 7),
            .Month = bits(21, 4),
            .Day = bits(16, 5),
            .Hour = bits(11, 5),
            .Minute = bits(5, 6),
            .Second = 2 * bits(0, 5)};
}

std::uint16_t DosAttributes(const FileStatus& status) {
    // Any kind other than a folder gets the archive bit.
    const std::uint16_t kind = status.Kind == FileKind::Folder ? kDosDirectory : kDosArchive;
    return status.IsReadOnly() ? kind | kDosReadOnly : kind;
}

}  // namespace tovrik
