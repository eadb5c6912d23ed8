/*
 * Checks the conversion between time_t and the packed 32-bit DOS time, which counts years from
 * 1980 and seconds in twos.
 */
#include "platform/dos_time.h"

#include <gtest/gtest.h>

namespace tovrik {
namespace {

TEST(DosTime, IsLocalTimeInStepsOfTwoSeconds) {
    std::tm local{.tm_sec = 59,
                  .tm_min = 4,
                  .tm_hour = 9,
                  .tm_mday = 5,
                  .tm_mon = 6,
                  .tm_year = 96,
                  .tm_isdst = -1};
    const std::time_t moment = std::mktime(&local);
    // The upper half holds 16 years, month 7 and day 5, the lower half 9 hours, 4 minutes and 29
    // pairs of seconds.
    EXPECT_EQ(ToDosTime(moment), 0x20E5489DU);
    EXPECT_EQ(FromDosTime(0x20E5489D), moment - 1);
    EXPECT_EQ(SplitDosTime(0x20E5489D), (DosTimeFields{1996, 7, 5, 9, 4, 58}));
}

TEST(DosTime, KeepsItsOrderPast2044AndIsClampedAtBothEnds) {
    // From 2044 on the top bit is set, so the values must compare as unsigned.
    EXPECT_LT(ToDosTime(2'000'000'000), ToDosTime(3'000'000'000));
    for (const std::time_t early : {INT64_MIN, std::time_t{0}, std::time_t{315'000'000}}) {
        EXPECT_EQ(SplitDosTime(ToDosTime(early)), (DosTimeFields{1980, 1, 1, 0, 0, 0}));
    }
    for (const std::time_t late : {std::time_t{4'360'000'000}, INT64_MAX}) {
        EXPECT_EQ(SplitDosTime(ToDosTime(late)), (DosTimeFields{2107, 12, 31, 23, 59, 58}));
    }
}

}  // namespace
}  // namespace tovrik
