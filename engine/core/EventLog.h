// The event log: what happened in a run, as typed records (scene loads, log
// lines, publisher SDK and native bridge calls, haptics, sounds, saves,
// script steps). Modules record; the automation driver writes the records to
// a file as JSON lines and scripts expect on them.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

struct EventRecord {
  std::string type;     // "scene", "log", "sdk", "bridge", "haptic", "sound", "save", "notification", "step"
  nlohmann::json data;  // the event's arguments
  int frame = 0;
  float time = 0.0F;  // game time (scaled) when it was recorded
};

class EventLog {
 public:
  using Sink = std::function<void(const EventRecord&)>;
  // Adds frame and game time from the current world, if any, and tells every sink.
  static void Record(std::string_view type, nlohmann::json data = nlohmann::json::object());
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Keeps the records of the run in memory (for tests and script expectations).
  static void SetKeepHistory(bool keep);
  static const std::vector<EventRecord>& History();
  static void ClearHistory();
};

}  // namespace Velmora::Engine
