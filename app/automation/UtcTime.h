// Calendar times as scripts write them: "2025-03-01T08:30:00Z" (UTC).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::App {

// Seconds since the Unix epoch, or nothing for text that is not such a time.
std::optional<long long> ParseUtcTime(std::string_view text);
std::string FormatUtcTime(long long unixSeconds);

}  // namespace Velmora::App
