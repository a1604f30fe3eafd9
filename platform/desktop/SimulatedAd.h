// One full-screen ad of the desktop SDK, as a state machine driven by frames
// (unscaled seconds, so that it runs while the game's time scale is 0) and by
// the player's close button. A rewarded ad counts down and succeeds when the
// count runs out; closing it before fails. A plaque ad is closable at once and
// ends with success when closed. What it looks like is the view's business.
#pragma once

#include <optional>
#include <string>

#include "platform/PublisherSdk.h"
#include "platform/desktop/DesktopSettings.h"

namespace Velmora::Platform {

enum class SimulatedAdState {
  CountingDown,  // a rewarded ad playing; closing now is a failure
  Open,          // a plaque ad waiting to be closed
  Finished       // over; the outcome is known
};

class SimulatedAd {
 public:
  // `kind` is Rewarded or Plaque; `countdownSeconds` counts for a rewarded ad only.
  SimulatedAd(std::string position, AdKind kind, float countdownSeconds, bool playAgain);

  void Advance(float unscaledSeconds);
  // The close button; nothing once finished.
  void Close();

  SimulatedAdState State() const { return m_state; }
  bool IsFinished() const { return m_state == SimulatedAdState::Finished; }
  // Set once finished.
  const std::optional<AdCompletion>& Outcome() const { return m_outcome; }
  const std::string& Position() const { return m_position; }
  AdKind Kind() const { return m_kind; }
  float SecondsLeft() const { return m_secondsLeft; }
  // What the countdown label shows: whole seconds, rounded up.
  int SecondsShown() const;

 private:
  void Finish(AdResult result);

  std::string m_position;
  AdKind m_kind = AdKind::Plaque;
  float m_secondsLeft = 0.0F;
  bool m_playAgain = false;
  SimulatedAdState m_state = SimulatedAdState::Open;
  std::optional<AdCompletion> m_outcome;
};

}  // namespace Velmora::Platform
