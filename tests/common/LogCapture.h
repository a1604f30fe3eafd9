// Collects the log lines written while it lives, to assert on messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Velmora::Tests {

// Registers a log sink for its own lifetime and keeps a copy of each line, to be searched by
// substring. It cannot be copied, because the sink holds this object's address.
class LogCapture {
 public:
  LogCapture() {
    m_id = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { Engine::Log::RemoveSink(m_id); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Counts lines, not occurrences: a line that holds the part twice adds one.
  int Count(std::string_view part) const {
    int n = 0;
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) ++n;
    return n;
  }
  bool Contains(std::string_view part) const { return Count(part) > 0; }

  std::vector<std::string> lines;

 private:
  int m_id = 0;
};

}  // namespace Velmora::Tests
