/*
 * Turns pushed input events into a JSON script that can be replayed. Start hooks a listener that
 * stamps each event with the world's frame count, and ToScript turns the gaps between stamps into
 * wait steps, with StepFor shaping the events in between. Stop unhooks the listener and keeps the
 * last frame count, so ToScript and Write work both during a recording and after it.
 */
#include "app/automation/Recorder.h"

#include <fmt/format.h>

#include <fstream>
#include <string>

#include "app/automation/KeyNames.h"
#include "app/automation/UtcTime.h"

namespace Velmora::App {

namespace {
// The shortest decimal that reads back as the same float, so the file stays
// short and the replay pushes exactly the recorded point.
double Exact(float value) { return std::stod(fmt::format("{}", value)); }

nlohmann::ordered_json Step(const char* action, const char* field, nlohmann::ordered_json value) {
  nlohmann::ordered_json step;
  step["do"] = action;
  step[field] = std::move(value);
  return step;
}

nlohmann::ordered_json StepFor(const Engine::InputEvent& event) {
  using Kind = Engine::InputEvent::Kind;
  // Two numbers in braces become the JSON array [x, y].
  const nlohmann::ordered_json at = {Exact(event.position.x), Exact(event.position.y)};
  switch (event.kind) {
    case Kind::PointerDown:
      return Step("press", "at", at);
    case Kind::PointerMove:
      return Step("move", "at", at);
    case Kind::PointerUp:
      return Step("release", "at", at);
    case Kind::KeyDown:
      return Step("keyDown", "key", KeyName(event.key));
    case Kind::KeyUp:
      return Step("keyUp", "key", KeyName(event.key));
    case Kind::Text:
      return Step("type", "text", event.text);
  }
  return nlohmann::ordered_json::object();
}
}  // namespace

// The listener holds this recorder's address, so it must be unhooked before the recorder dies.
// That needs a world that is still alive, or an earlier Stop.
Recorder::~Recorder() { Stop(); }

void Recorder::Stop() {
  if (m_world != nullptr && m_listener != 0)
    if (auto* input = m_world->FindSystem<Engine::Input>()) input->RemovePushListener(m_listener);
  m_listener = 0;
  // Read while m_world is still set. A second Stop finds it null and keeps the frame stored by the
  // first.
  m_endFrame = m_world != nullptr ? m_world->GetTime().frameCount : m_endFrame;
  m_world = nullptr;
}

void Recorder::Start(Engine::World& world, Header header) {
  m_world = &world;
  m_header = std::move(header);
  m_startFrame = world.GetTime().frameCount;
  m_listener = world.GetSystem<Engine::Input>().AddPushListener([this](const Engine::InputEvent& event) {
    m_entries.push_back({m_world->GetTime().frameCount, event});
  });
}

nlohmann::ordered_json Recorder::ToScript() const {
  nlohmann::ordered_json script;
  script["note"] = "recorded input; replay with velmora --headless --script FILE";
  script["seed"] = m_header.seed;
  script["scene"] = m_header.scene;
  script["screen"] = {m_header.screenWidth, m_header.screenHeight};
  if (m_header.clockUnixSeconds) script["clock"] = FormatUtcTime(*m_header.clockUnixSeconds);
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  int frame = m_startFrame;
  // Adds a wait only for a positive gap, so events of one frame follow each other directly. With a
  // start at 0, events at 3, 3 and 5 and the end at 9, the waits are 3, 2 and 4.
  const auto waitUntil = [&](int target) {
    if (target > frame) steps.push_back(Step("wait", "frames", target - frame));
    frame = std::max(frame, target);
  };
  for (const Entry& entry : m_entries) {
    waitUntil(entry.frame);
    steps.push_back(StepFor(entry.event));
  }
  waitUntil(m_world != nullptr ? m_world->GetTime().frameCount : m_endFrame);
  script["steps"] = steps;
  return script;
}

bool Recorder::Write(const std::string& path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  // One step a line: a long recording stays readable and diffable.
  const nlohmann::ordered_json script = ToScript();
  file << "{\n";
  for (const auto& [key, value] : script.items())
    if (key != "steps") file << "  \"" << key << "\": " << value.dump() << ",\n";
  file << "  \"steps\": [";
  const auto& steps = script["steps"];
  for (size_t i = 0; i < steps.size(); ++i) file << (i == 0 ? "\n    " : ",\n    ") << steps[i].dump();
  file << (steps.empty() ? "]\n}\n" : "\n  ]\n}\n");
  // Closing flushes the buffer, so a write that fails only at the end still shows in the state
  // returned below.
  file.close();
  return static_cast<bool>(file);
}

}  // namespace Velmora::App
