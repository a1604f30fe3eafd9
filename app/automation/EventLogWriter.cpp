#include "app/automation/EventLogWriter.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Velmora::App {

EventLogWriter::~EventLogWriter() {
  if (m_sink != 0) Engine::EventLog::RemoveSink(m_sink);
}

bool EventLogWriter::Open(const std::string& path) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*file) return false;
  m_file = std::move(file);
  if (m_sink == 0)
    m_sink = Engine::EventLog::AddSink([this](const Engine::EventRecord& record) {
      // Replace bad UTF-8 rather than throw from the middle of a frame.
      *m_file << ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
      m_file->flush();
    });
  return true;
}

nlohmann::ordered_json EventLogWriter::ToJson(const Engine::EventRecord& record) {
  // Game time to the microsecond keeps the lines short and the same between runs.
  const double time = std::round(static_cast<double>(record.time) * 1e6) / 1e6;
  nlohmann::ordered_json line;
  line["frame"] = record.frame;
  line["time"] = time;
  line["type"] = record.type;
  line["data"] = record.data;
  return line;
}

LogLinesToEventLog::LogLinesToEventLog() {
  m_sink = Engine::Log::AddSink([](Engine::LogLevel level, std::string_view message) {
    Engine::EventLog::Record("log", {{"level", Engine::Log::LevelName(level)}, {"message", std::string(message)}});
  });
}

LogLinesToEventLog::~LogLinesToEventLog() { Engine::Log::RemoveSink(m_sink); }

}  // namespace Velmora::App
