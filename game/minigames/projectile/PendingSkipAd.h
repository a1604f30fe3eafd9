// The skip ad a throwing scene waits on: taps on skip and the ad's answers,
// counted, so that the flight hangs while an ad is pending and flies on after
// one that fails, closes early or is not ready. An answer may come before its
// tap is heard (an ad that is not ready answers at once); the tap then asks
// for nothing more.
#pragma once

namespace Velmora::Game {

class PendingSkipAd {
 public:
  void Tapped() { ++m_pending; }
  // The ad answered without a reward.
  void Unrewarded() { --m_pending; }
  bool IsPending() const { return m_pending > 0; }

 private:
  int m_pending = 0;
};

}  // namespace Velmora::Game
