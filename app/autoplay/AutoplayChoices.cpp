/*
 * Turns one random roll into the way a video ends, and names each ending for printed text.
 */
#include "app/autoplay/AutoplayChoices.h"

namespace Velmora::App {

const char* ToString(AdAnswer answer) {
  switch (answer) {
    case AdAnswer::Watched:
      return "watched";
    case AdAnswer::Failed:
      return "failed";
    case AdAnswer::NotReady:
    default:
      return "not ready";
  }
}

AdAnswer AutoplayChoices::NextAd() {
  // A single roll is cut into bands: with the default shares, below 0.1 is not ready, below 0.25
  // failed, the rest watched.
  const double roll = m_random.Unit();
  if (roll < m_shares.adNotReady) return AdAnswer::NotReady;
  if (roll < m_shares.adNotReady + m_shares.adFailed) return AdAnswer::Failed;
  return AdAnswer::Watched;
}

}  // namespace Velmora::App
