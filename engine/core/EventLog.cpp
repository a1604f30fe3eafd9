/*
 * Stamps each record with the current world's frame and time, keeps it if history is on, and
 * passes it to the sinks.
 */
#include "engine/core/EventLog.h"

#include <utility>

#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
struct State {
  std::vector<std::pair<int, EventLog::Sink>> sinks;
  int nextId = 1;
  bool keepHistory = false;
  std::vector<EventRecord> history;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

void EventLog::Record(std::string_view type, nlohmann::json data) {
  EventRecord record{std::string(type), std::move(data), 0, 0.0F};
  if (World* world = World::CurrentOrNull()) {
    record.frame = world->GetTime().frameCount;
    record.time = world->GetTime().time;
  }
  auto& s = S();
  // Stored before the sinks run, so a sink reading History() already finds this record.
  if (s.keepHistory) s.history.push_back(record);
  // Looping over a copy lets a sink add or remove sinks; one removed midway still gets this
  // record, and one added waits for the next.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(record);
}

int EventLog::AddSink(Sink sink) {
  S().sinks.emplace_back(S().nextId, std::move(sink));
  return S().nextId++;
}

void EventLog::RemoveSink(int id) {
  std::erase_if(S().sinks, [id](const auto& e) { return e.first == id; });
}

void EventLog::SetKeepHistory(bool keep) { S().keepHistory = keep; }
const std::vector<EventRecord>& EventLog::History() { return S().history; }
void EventLog::ClearHistory() { S().history.clear(); }

}  // namespace Velmora::Engine
