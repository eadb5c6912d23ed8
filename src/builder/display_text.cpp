/*
 * Turns sizes, packed lengths and DOS stamps into text for the user. Both stamp functions split
 * the stamp, let the locale format it and pad a one-digit start with a blank; RatioText passes its
 * result through IntToStrSep.
 */
#include "builder/display_text.h"

#include <QDate>
#include <QTime>

#include "ui/conversions.h"

namespace tovrik::builder {

namespace {

constexpr std::size_t kGroupSize = 3;
constexpr qsizetype kMaxDateLength = 20;

// A mark at position 1 means that one digit stands before it: "9:05:00" gains a blank, "12:05:00"
// does not.
QString PadSingleDigit(const QString& text, QChar endOfNumber) {
    return text.indexOf(endOfNumber) == 1 ? ' ' + text : text;
}

}  // namespace

std::string IntToStrSep(std::uint64_t value, const QLocale& locale) {
    const std::string named = ToString(locale.groupSeparator());
    const std::string separator = named.empty() ? "," : named;
    std::string text = std::to_string(value);
    // Works from the right, so an insertion never shifts the places still to come: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (std::size_t end = text.size(); end > kGroupSize; end -= kGroupSize) {
        text.insert(end - kGroupSize, separator);
    }
    return text;
}

std::string_view StripTrailingBlanks(std::string_view text) {
    // For nothing but blanks the search gives npos, which wraps to 0 and leaves an empty view.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

QString DateText(DosTime stamp, const QLocale& locale) {
    const DosTimeFields fields = SplitDosTime(stamp);
    const QDate date(fields.Year, fields.Month, fields.Day);
    const QString text = PadSingleDigit(locale.toString(date, QLocale::LongFormat), ' ');
    // Without a comma indexOf gives -1, so the text is kept from its start.
    return text.mid(text.indexOf(',') + 1, kMaxDateLength);
}

QString TimeText(DosTime stamp, const QLocale& locale) {
    const DosTimeFields fields = SplitDosTime(stamp);
    // A stamp knows no time zone, which is what "t" would show.
    const QString format = locale.timeFormat(QLocale::LongFormat).remove("(t)").remove('t');
    const QTime time(fields.Hour, fields.Minute, fields.Second);
    return PadSingleDigit(locale.toString(time, format.trimmed()), ':');
}

std::string RatioText(std::uint32_t stored, std::uint32_t size) {
    constexpr std::uint64_t kWhole = 100;
    // The 64-bit factor keeps the product from overflowing 32 bits. Division rounds down: 2 of 3
    // bytes give 66%.
    return IntToStrSep(size == 0 ? kWhole : stored * kWhole / size) + '%';
}

}  // namespace tovrik::builder
