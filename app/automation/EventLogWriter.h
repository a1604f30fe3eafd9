// Writes the event log to a file, one JSON object a line:
//   {"frame": 12, "time": 0.2, "type": "sdk", "data": {"op": "ShowRewardedAd", "position": "skin"}}
// Each line is flushed as it is written, so a run that crashes keeps its log.
// It also turns log lines into "log" records ({"level", "message"}).
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"

namespace Velmora::App {

class EventLogWriter {
 public:
  EventLogWriter() = default;
  ~EventLogWriter();
  EventLogWriter(const EventLogWriter&) = delete;
  EventLogWriter& operator=(const EventLogWriter&) = delete;

  // False when the file cannot be created.
  bool Open(const std::string& path);
  static nlohmann::ordered_json ToJson(const Engine::EventRecord& record);

 private:
  std::unique_ptr<std::ofstream> m_file;
  int m_sink = 0;
};

// While alive, every log line is also an event record of type "log".
class LogLinesToEventLog {
 public:
  LogLinesToEventLog();
  ~LogLinesToEventLog();
  LogLinesToEventLog(const LogLinesToEventLog&) = delete;
  LogLinesToEventLog& operator=(const LogLinesToEventLog&) = delete;

 private:
  int m_sink = 0;
};

}  // namespace Velmora::App
