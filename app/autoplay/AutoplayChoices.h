// The autoplay's seeded decisions: on a result screen whether to take the
// relation boost and whether to claim the coins or decline them, on the gift
// and fake-reward screens whether to try for the reward, and how each video
// the autoplay asks for ends (watched, failed, not ready). One seed gives the
// same decisions in the same order every run.
#pragma once

#include <cstdint>

#include "app/monkey/MonkeyRandom.h"

namespace Velmora::App {

enum class AdAnswer { Watched, Failed, NotReady };
const char* ToString(AdAnswer answer);

struct ChoiceShares {
  double relationBoost = 0.25;   // result screen: the relation boost video
  double claimCoins = 0.7;       // result screen: claim (the video) rather than no thanks
  double claimGift = 0.85;       // gift scene: claim the skin
  double claimFakeReward = 0.5;  // fake-reward scene: claim the 100 coins
  double adFailed = 0.15;        // a video asked for is closed early
  double adNotReady = 0.1;       // a video asked for is not ready
};

class AutoplayChoices {
 public:
  explicit AutoplayChoices(std::uint64_t seed, ChoiceShares shares = {}) : m_random(seed), m_shares(shares) {}

  bool TakeRelationBoost() { return m_random.Chance(m_shares.relationBoost); }
  bool ClaimCoins() { return m_random.Chance(m_shares.claimCoins); }
  bool ClaimGift() { return m_random.Chance(m_shares.claimGift); }
  bool ClaimFakeReward() { return m_random.Chance(m_shares.claimFakeReward); }
  AdAnswer NextAd();

 private:
  MonkeyRandom m_random;
  ChoiceShares m_shares;
};

}  // namespace Velmora::App
