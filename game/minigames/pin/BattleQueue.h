// The fight queue: every meeting of two figures (or of a figure and a thorn)
// is put here by the figure that noticed it, and the scene's fight
// resolution takes the pairs in the order they came. One queue for the whole
// process; each stage start points it at its boy and girl and empties it.
#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "game/minigames/pin/IPinObject.h"

namespace Velmora::Game::Pin {

class Bodyguard;
class VIP;

// First: the attacker, or the one that ran into something; second: what it met.
using BattlePair = std::pair<PinObjectRef, PinObjectRef>;

class BattleQueue {
 public:
  static BattleQueue& Instance();

  void Setup(Bodyguard* bodyguard, VIP* vip);
  void Clear() { m_Queue.clear(); }
  void Enque(IPinObject* o1, IPinObject* o2) { m_Queue.emplace_back(o1, o2); }
  void EnqueVsVip(IPinObject* o1);
  void EnqueVsBodyguard(IPinObject* o1);
  // The oldest pair, or nothing when the queue is empty.
  std::optional<BattlePair> Deque();

  int Count() const { return static_cast<int>(m_Queue.size()); }
  Bodyguard* GetBodyguard() const;
  VIP* GetVIP() const;

 private:
  std::deque<BattlePair> m_Queue;
  PinObjectRef m_Bodygurad;
  PinObjectRef m_VIP;
};

}  // namespace Velmora::Game::Pin
