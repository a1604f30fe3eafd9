/*
 * Converts between UTC calendar text and Unix seconds through a day count, checking the text's
 * shape at fixed positions before its ranges.
 */
#include "app/automation/UtcTime.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

namespace Velmora::App {

namespace {
// Tests each character first, because from_chars alone would accept a minus sign or stop early at
// a non-digit.
bool ReadDigits(std::string_view text, size_t at, size_t count, int& out) {
  if (at + count > text.size()) return false;
  for (size_t i = at; i < at + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + at, text.data() + at + count, out);
  return true;
}
}  // namespace

std::optional<long long> ParseUtcTime(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS with an optional trailing Z; a date alone means midnight.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The length test comes before the direct indexing of positions 4 and 7.
  if (!ReadDigits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
      text[7] != '-' || !ReadDigits(text, 8, 2, day))
    return std::nullopt;
  size_t end = 10;
  if (text.size() > 10) {
    if ((text[10] != 'T' && text[10] != ' ') || text.size() < 19 || !ReadDigits(text, 11, 2, hour) || text[13] != ':' ||
        !ReadDigits(text, 14, 2, minute) || text[16] != ':' || !ReadDigits(text, 17, 2, second))
      return std::nullopt;
    end = 19;
  }
  // A date alone cannot carry a Z: "2025-03-01Z" has already failed at position 10 above.
  if (end < text.size() && text[end] == 'Z') ++end;
  if (end != text.size()) return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses dates such as February 30; a leap second written as 60 is refused too.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const auto days = sys_days(date).time_since_epoch().count();
  // 1970-01-02T01:00:00 gives 1 * 86400 + 3600 = 90000.
  return static_cast<long long>(days) * 86400 + hour * 3600 + minute * 60 + second;
}

std::string FormatUtcTime(long long unixSeconds) {
  using namespace std::chrono;
  long long days = unixSeconds / 86400;
  long long rest = unixSeconds % 86400;
  // Division truncates toward zero, so -1 gives day 0 and rest -1; the shift makes that day -1 and
  // 86399, or 1969-12-31T23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const year_month_day date{sys_days(std::chrono::days(days))};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), rest / 3600,
                     rest % 3600 / 60, rest % 60);
}

}  // namespace Velmora::App
