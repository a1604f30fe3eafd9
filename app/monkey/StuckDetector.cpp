/*
 * Decides that play has stalled when a hash of the screen and the saved values stays the same for
 * too long. AfterFrame samples at intervals, adds up the time between equal samples and starts
 * again from zero at a change. Once stuck, it keeps the first finding and ignores later frames;
 * Restart clears the timing but not that finding.
 */
#include "app/monkey/StuckDetector.h"

#include <fmt/format.h>

#include "app/automation/TextReaders.h"
#include "engine/ui/Selectable.h"

namespace Velmora::App {

namespace {

class Fnv {
 public:
  void Add(std::string_view text) {
    for (const char c : text) Byte(static_cast<unsigned char>(c));
    Byte(0xFFU);  // ends the field, so "ab"+"c" differs from "a"+"bc"
  }
  void Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(value >> (8 * i)));
  }
  std::uint64_t Value() const { return m_hash; }

 private:
  void Byte(unsigned char b) {
    m_hash ^= b;
    m_hash *= 0x100000001b3ULL;
  }
  std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string StuckState::Describe() const {
  std::string text =
      fmt::format("scene '{}' showed no visible step for {:.1f} s (until frame {})", scene, seconds, frame);
  if (timeScale == 0.0F) text += ", with the time scale at 0";
  return text;
}

StuckDetector::StuckDetector(double limitSeconds, std::function<std::uint64_t()> savedState)
    : m_limit(limitSeconds), m_savedState(std::move(savedState)) {}

void StuckDetector::Restart() {
  m_last.reset();
  m_still = 0.0;
  m_unsampled = 0.0;
  m_frames = 0;
}

// Covers the scene and each active object's name, text and interactable state. Positions are left
// out, so a looping animation does not pass for progress.
std::uint64_t StuckDetector::Fingerprint(const Engine::World& world) {
  Fnv hash;
  hash.Add(world.ActiveSceneName());
  for (const auto& object : world.Objects()) {
    if (object->IsDestroyed() || object->IsDestroyPending() || !object->ActiveInHierarchy()) continue;
    hash.Add(object->Name());
    if (auto text = TextReaders::Read(*object)) hash.Add(*text);
    if (const auto* selectable = object->GetComponent<Engine::Selectable>())
      hash.Add(selectable->IsInteractable() ? "interactable" : "not interactable");
  }
  return hash.Value();
}

void StuckDetector::AfterFrame(Engine::World& world) {
  if (m_stuck) return;
  // Unscaled time, so a game paused at time scale 0 still counts as standing still.
  m_unsampled += world.GetTime().unscaledDeltaTime;
  // The first frame after a restart is sampled at once, to give later samples something to compare
  // with.
  if (++m_frames % kSampleFrames != 0 && m_last) return;
  std::uint64_t now = Fingerprint(world);
  if (m_savedState) now ^= m_savedState() * 0x9E3779B97F4A7C15ULL;
  if (m_last && *m_last == now) {
    // Adds all the time since the last sample, not just this frame's.
    m_still += m_unsampled;
  } else {
    m_still = 0.0;
    m_last = now;
  }
  m_unsampled = 0.0;
  if (m_still >= m_limit)
    m_stuck = StuckState{world.ActiveSceneName(), m_still, world.GetTime().frameCount, world.GetTime().timeScale};
}

}  // namespace Velmora::App
