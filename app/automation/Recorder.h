// Records the pointer and key input of a session, frame by frame, as a
// script of raw input steps ("press", "move", "release", "keyDown", "keyUp")
// between "wait" steps, with the seed, first scene, screen size and calendar
// clock of the session in its header. Played with --script (headless), it
// feeds the same events before the same frames, so a run with the fixed
// frame time ends in the same state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Velmora::App {

class Recorder {
 public:
  struct Header {
    unsigned long long seed = 0;
    std::string scene;
    int screenWidth = 0;
    int screenHeight = 0;
    std::optional<long long> clockUnixSeconds;
  };

  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Starts listening to the world's input (before its first frame).
  void Start(Engine::World& world, Header header);
  // The recording so far, as a script ending with a wait up to the current frame.
  nlohmann::ordered_json ToScript() const;
  // Writes ToScript() to the file; false when it cannot be written.
  bool Write(const std::string& path) const;
  // Stops listening and lets go of the world (before the world goes away).
  void Stop();

 private:
  struct Entry {
    int frame = 0;  // frames completed when the event was pushed
    Engine::InputEvent event;
  };
  Engine::World* m_world = nullptr;
  int m_listener = 0;
  int m_startFrame = 0;
  int m_endFrame = 0;
  Header m_header;
  std::vector<Entry> m_entries;
};

}  // namespace Velmora::App
