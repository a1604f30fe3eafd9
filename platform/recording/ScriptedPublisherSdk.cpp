/*
 * Answers the SDK's questions from maps that a test fills in, with a fixed fallback for a key that
 * was not scripted. ShowAd settles an ad's outcome as the ad opens. In Manual mode the ad then
 * waits in m_pending, in opening order, until Complete or CompleteAll removes it and passes it to
 * Deliver; in Immediate mode it is delivered inside ShowAd. The maps and the queue have no lock,
 * so calls must not overlap across threads.
 */
#include "platform/recording/ScriptedPublisherSdk.h"

#include <algorithm>
#include <limits>

namespace Velmora::Platform {

void ScriptedPublisherSdk::QueueOutcome(const std::string& position, AdCompletion outcome) {
  m_queued[position].push_back(outcome);
}

void ScriptedPublisherSdk::SetEnabled(const std::string& position, bool enabled) {
  // Stored as a threshold for IsAdEnabled. It shares m_enabledFrom with SetEnabledFromLevel, so
  // the later call of the two wins.
  m_enabledFrom[position] = enabled ? 0 : std::numeric_limits<int>::max();
}

// A queued outcome comes before the readiness check and is used up even when the position is not
// ready.
AdCompletion ScriptedPublisherSdk::NextOutcome(const std::string& position) {
  if (auto it = m_queued.find(position); it != m_queued.end() && !it->second.empty()) {
    const AdCompletion outcome = it->second.front();
    it->second.pop_front();
    return outcome;
  }
  if (!IsAdReady(position)) return {AdResult::NotReady, false};
  if (auto it = m_outcomes.find(position); it != m_outcomes.end()) return it->second;
  return m_defaultOutcome;
}

void ScriptedPublisherSdk::Deliver(Pending pending) {
  if (pending.onComplete) pending.onComplete(pending.outcome);
}

void ScriptedPublisherSdk::ShowAd(const std::string& position, AdCallback onComplete) {
  // The outcome is taken from the queue here, so queued outcomes follow the order of opening, not
  // of completion.
  Pending pending{position, NextOutcome(position), std::move(onComplete)};
  if (m_mode == AdCompletionMode::Immediate) {
    Deliver(std::move(pending));
    return;
  }
  m_pending.push_back(std::move(pending));
}

bool ScriptedPublisherSdk::Complete(const std::string& position, std::optional<AdCompletion> outcome) {
  auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending& p) { return p.position == position; });
  if (it == m_pending.end()) return false;
  Pending pending = std::move(*it);
  m_pending.erase(it);  // before the callback, which may open another ad
  // Replaces the outcome chosen at opening; a queued one has already been used up and does not go
  // back.
  if (outcome) pending.outcome = *outcome;
  Deliver(std::move(pending));
  return true;
}

int ScriptedPublisherSdk::CompleteAll() {
  int count = 0;
  // The queue is tested afresh each round, so an ad that a callback leaves waiting is completed
  // and counted too. A callback that opens another each time would keep this running.
  while (!m_pending.empty()) {
    Pending pending = std::move(m_pending.front());
    m_pending.pop_front();
    Deliver(std::move(pending));
    ++count;
  }
  return count;
}

int ScriptedPublisherSdk::PendingCount(const std::string& position) const {
  return static_cast<int>(std::count_if(m_pending.begin(), m_pending.end(),
                                        [&](const Pending& p) { return position.empty() || p.position == position; }));
}

bool ScriptedPublisherSdk::IsAdEnabled(const std::string& position, int level) {
  const auto it = m_enabledFrom.find(position);
  // With a threshold of 5, level 4 gives false and level 5 true; an unscripted position refuses
  // level 0.
  return level >= (it == m_enabledFrom.end() ? 1 : it->second);
}

bool ScriptedPublisherSdk::IsAdReady(const std::string& position) {
  const auto it = m_ready.find(position);
  // An entry for the position wins over SetAllReady, whichever was set last.
  return it == m_ready.end() ? m_allReady : it->second;
}

std::string ScriptedPublisherSdk::GetCustomSwitch(const std::string& name) {
  const auto it = m_switches.find(name);
  return it == m_switches.end() ? std::string() : it->second;
}

std::string ScriptedPublisherSdk::GetConfigValue(const std::string& name) {
  const auto it = m_config.find(name);
  return it == m_config.end() ? std::string() : it->second;
}

bool ScriptedPublisherSdk::CallActivityBool(const std::string& function) {
  const auto it = m_activity.find(function);
  return it != m_activity.end() && it->second;
}

}  // namespace Velmora::Platform
