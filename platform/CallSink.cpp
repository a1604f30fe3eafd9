/*
 * Builds sinks that tag each call with a fixed record type, and formats times for those records.
 */
#include "platform/CallSink.h"

#include <ctime>

#include "engine/core/EventLog.h"

namespace Velmora::Platform {

CallSink EventLogSink(std::string type) {
  return [type = std::move(type)](nlohmann::json call) { Engine::EventLog::Record(type, std::move(call)); };
}

std::string UtcText(Engine::Clock::TimePoint time) {
  const std::time_t seconds = static_cast<std::time_t>(Engine::Clock::ToUnixSeconds(time));
  std::tm parts{};
  // Splits the time as UTC, not local time, which is what makes the literal Z in the format true.
  gmtime_r(&seconds, &parts);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace Velmora::Platform
