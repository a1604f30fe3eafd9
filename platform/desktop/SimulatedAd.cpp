/*
 * Moves an ad from its starting state to Finished, by time or by the close button, and stores the
 * outcome in the same step.
 */
#include "platform/desktop/SimulatedAd.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Platform {

SimulatedAd::SimulatedAd(std::string position, AdKind kind, float countdownSeconds, bool playAgain)
    : m_position(std::move(position)),
      m_kind(kind),
      m_secondsLeft(kind == AdKind::Rewarded ? std::max(countdownSeconds, 0.0F) : 0.0F),
      m_playAgain(playAgain),
      m_state(kind == AdKind::Rewarded ? SimulatedAdState::CountingDown : SimulatedAdState::Open) {}

void SimulatedAd::Advance(float unscaledSeconds) {
  if (m_state != SimulatedAdState::CountingDown) return;
  // A negative step counts as 0, so the count never rises. A rewarded ad that starts at 0 finishes
  // on its first Advance, and closing it before that still fails.
  m_secondsLeft = std::max(m_secondsLeft - std::max(unscaledSeconds, 0.0F), 0.0F);
  if (m_secondsLeft <= 0.0F) Finish(AdResult::Success);
}

void SimulatedAd::Close() {
  switch (m_state) {
    case SimulatedAdState::CountingDown:
      Finish(AdResult::Failed);
      break;
    case SimulatedAdState::Open:
      Finish(AdResult::Success);
      break;
    case SimulatedAdState::Finished:
      break;
  }
}

// Rounding up shows 5 for 4.2 seconds left, and 0 only once nothing is left.
int SimulatedAd::SecondsShown() const { return static_cast<int>(std::ceil(m_secondsLeft)); }

void SimulatedAd::Finish(AdResult result) {
  m_state = SimulatedAdState::Finished;
  m_outcome = AdCompletion{result, m_playAgain};
}

}  // namespace Velmora::Platform
