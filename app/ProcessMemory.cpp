#include "app/ProcessMemory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace Velmora::App {

namespace {

// The number of a "Name:   1234 kB" line, in KiB; 0 when the line is missing or says something else.
long long Field(std::string_view status, std::string_view name) {
  for (std::size_t at = 0; at < status.size();) {
    std::size_t end = status.find('\n', at);
    if (end == std::string_view::npos) end = status.size();
    std::string_view line = status.substr(at, end - at);
    at = end + 1;
    if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':') continue;
    line.remove_prefix(name.size() + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    long long value = 0;
    const auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (ec != std::errc() || value < 0) return 0;
    if (std::string_view(rest, static_cast<std::size_t>(line.data() + line.size() - rest)) != " kB") return 0;
    return value;
  }
  return 0;
}

}  // namespace

ProcessMemory ProcessMemory::Parse(std::string_view status) {
  // The kernel brings its high-water mark up to date a little behind the resident count, so the peak
  // is never taken below what is resident now.
  const long long resident = Field(status, "VmRSS");
  return ProcessMemory{resident, std::max(resident, Field(status, "VmHWM"))};
}

ProcessMemory ProcessMemory::Now() {
  std::ifstream file("/proc/self/status", std::ios::binary);
  const std::string status((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Parse(status);
}

}  // namespace Velmora::App
