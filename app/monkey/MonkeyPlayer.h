// The monkey's fingers: after every frame it goes on with the gesture under
// way or draws the next one. Most gestures aim at what can be worked right now
// (the event system's interactable targets: buttons, and scene objects with
// pointer handlers); the rest are taps and drags anywhere, back presses, idle
// spells and, rarely, the app sent to the background and back. Every draw
// comes from its own seeded random numbers, and gestures are counted in
// frames, so one seed plays the same game every time.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "app/monkey/MonkeyRandom.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Velmora::App {

struct MonkeyWeights {
  // Sets the weight named as in the fields ("targetTap", "back", ...); false for an unknown name.
  bool Set(const std::string& name, double weight);
  std::string Describe() const;

  double targetTap = 50.0;   // tap something that takes a press
  double targetDrag = 12.0;  // drag from something that takes a drag (or a press)
  double looseTap = 12.0;    // tap anywhere
  double looseDrag = 6.0;    // drag anywhere
  double back = 2.5;         // the back key
  double idle = 6.0;         // do nothing for a while
  double pause = 0.5;        // the app goes to the background and comes back
  double type = 20.0;        // type into a text field that has the keyboard (only then)
};

struct MonkeyInputCounts {
  int targetTaps = 0;
  int targetDrags = 0;
  int looseTaps = 0;
  int looseDrags = 0;
  int backPresses = 0;
  int pauses = 0;
  int typings = 0;
  bool operator==(const MonkeyInputCounts&) const = default;
};

class MonkeyPlayer {
 public:
  explicit MonkeyPlayer(std::uint64_t seed, MonkeyWeights weights = {});

  // After a frame: pushes what the fingers do before the next one.
  void AfterFrame(Engine::World& world);
  // Forgets the gesture under way (a new launch starts with nothing held).
  void Reset();
  const MonkeyInputCounts& Counts() const { return m_counts; }

 private:
  enum class Kind { Down, Move, Up, Back, PauseAndResume, Text, Key };
  struct Planned {
    int frame = 0;
    Kind kind = Kind::Down;
    Engine::Vector2 at{0.0F, 0.0F};
    std::string text;
    Engine::KeyCode key = Engine::KeyCode::None;
  };
  void Draw(Engine::World& world);
  void PlanTap(Engine::Vector2 at);
  void PlanDrag(Engine::Vector2 from);
  void PlanTyping();
  void Play(Engine::World& world, const Planned& planned);
  Engine::Vector2 AnyPoint();

  MonkeyRandom m_random;
  MonkeyWeights m_weights;
  MonkeyInputCounts m_counts;
  std::deque<Planned> m_plan;
  int m_frame = 0;
  int m_restUntil = 0;
};

}  // namespace Velmora::App
