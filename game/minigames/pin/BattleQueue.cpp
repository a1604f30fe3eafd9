/*
 * Keeps fights in arrival order and remembers the stage's two main figures. Setup has to run
 * before the calls that fight against one of them, because those copy the current figure into the
 * pair.
 */
#include "game/minigames/pin/BattleQueue.h"

#include "game/minigames/pin/Bodyguard.h"
#include "game/minigames/pin/VIP.h"

namespace Velmora::Game::Pin {

BattleQueue& BattleQueue::Instance() {
  static BattleQueue queue;
  return queue;
}

void BattleQueue::Setup(Bodyguard* bodyguard, VIP* vip) {
  m_Bodygurad = bodyguard;
  m_VIP = vip;
  m_Queue.clear();
}

void BattleQueue::EnqueVsVip(IPinObject* o1) { m_Queue.emplace_back(o1, m_VIP.Get()); }

void BattleQueue::EnqueVsBodyguard(IPinObject* o1) { m_Queue.emplace_back(o1, m_Bodygurad.Get()); }

std::optional<BattlePair> BattleQueue::Deque() {
  if (m_Queue.empty()) return std::nullopt;
  // The pair is moved out first, because pop_front destroys the element.
  BattlePair pair = std::move(m_Queue.front());
  m_Queue.pop_front();
  return pair;
}

// The figure is stored through its interface and cast back here; null stays null.
Bodyguard* BattleQueue::GetBodyguard() const { return dynamic_cast<Bodyguard*>(m_Bodygurad.Get()); }

VIP* BattleQueue::GetVIP() const { return dynamic_cast<VIP*>(m_VIP.Get()); }

}  // namespace Velmora::Game::Pin
