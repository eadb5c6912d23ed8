/*
 * Checks the texts for numbers, dates, times and ratios, with the locale passed in so that the
 * results do not depend on the host's own.
 */
#include "builder/display_text.h"

#include <gtest/gtest.h>

namespace tovrik::builder {
namespace {

// A packed DOS date and time: 16 years after 1980, month 3, day 5, then 9 hours and 5 minutes. The
// low five bits, which count seconds in twos, are zero.
constexpr DosTime kMarch5th1996At905 = (16U << 25) | (3 << 21) | (5 << 16) | (9 << 11) | (5 << 5);

TEST(DisplayTextTest, NumbersAreGroupedInThrees) {
    const std::pair<std::uint64_t, const char*> cases[] = {{0, "0"},
                                                           {999, "999"},
                                                           {1000, "1,000"},
                                                           {123456, "123,456"},
                                                           {4294967295, "4,294,967,295"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(IntToStrSep(value, QLocale::c()), text);
    }
    EXPECT_EQ(IntToStrSep(1234567, QLocale("de_DE")), "1.234.567");
}

TEST(DisplayTextTest, DatesLoseTheirWeekdayAndTimesTheirZone) {
    const QLocale english("en_US");
    EXPECT_EQ(DateText(kMarch5th1996At905, english).toStdString(), " March 5, 1996");
    EXPECT_EQ(TimeText(kMarch5th1996At905, english).toStdString(), " 9:05:00 AM");
    EXPECT_EQ(TimeText(kMarch5th1996At905, QLocale("de_DE")).toStdString(), "09:05:00");
    // With all bits set the month is 15 and the hour 31, so there is nothing valid to show.
    EXPECT_TRUE(DateText(0xFFFFFFFF, english).isEmpty());
    EXPECT_TRUE(TimeText(0xFFFFFFFF, english).isEmpty());
}

TEST(DisplayTextTest, RatiosAreTruncatedAndNeitherOverflowNorDivideByZero) {
    EXPECT_EQ(RatioText(2, 3), "66%");
    // Multiplying by 100 first gives 200,000,000,000, which does not fit in 32 bits.
    EXPECT_EQ(RatioText(2000000000, 4000000000), "50%");
    EXPECT_EQ(RatioText(0, 0), "100%");
}

}  // namespace
}  // namespace tovrik::builder
