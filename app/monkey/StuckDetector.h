// Tells a game that has stopped moving on from one that is merely busy.
//
// A visible step is a change of the scene, of which objects are shown (one
// appears, hides or goes away), of any text on screen, of whether a button
// can be pressed, or of the saved values (through `savedState`). Motion alone
// is not a step: a loading icon that spins forever, characters that fall
// without end or a looping idle animation move every frame and still go
// nowhere. The stretch without a step is counted in unscaled frame time, so a
// time scale of 0 (the exit panel freezes scaled time) hides nothing: the
// panel itself is a step when it opens, and one left frozen with no way out
// is stuck like any other.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/World.h"

namespace Velmora::App {

struct StuckState {
  std::string scene;
  double seconds = 0.0;    // without a visible step
  int frame = 0;           // the world's frame count when it was seen
  float timeScale = 1.0F;  // at that moment
  std::string Describe() const;
};

class StuckDetector {
 public:
  // Frames between two looks at the world.
  static constexpr int kSampleFrames = 15;

  explicit StuckDetector(double limitSeconds, std::function<std::uint64_t()> savedState = {});

  // After a frame. Once stuck, it stays stuck.
  void AfterFrame(Engine::World& world);
  const std::optional<StuckState>& Stuck() const { return m_stuck; }
  // How long the world has gone without a visible step, as of the last look.
  double StillSeconds() const { return m_still; }
  // A new world (a new launch): the clock starts again.
  void Restart();

  // A hash of what a player sees change (see above).
  static std::uint64_t Fingerprint(const Engine::World& world);

 private:
  double m_limit;
  std::function<std::uint64_t()> m_savedState;
  std::optional<std::uint64_t> m_last;
  double m_still = 0.0;
  double m_unsampled = 0.0;
  int m_frames = 0;
  std::optional<StuckState> m_stuck;
};

}  // namespace Velmora::App
