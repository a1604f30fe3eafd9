/*
 * Records where each step began, so that elapsed frames, times and events can be measured from
 * there, and scales script points to the real screen. BeginStep must run before a step's elapsed
 * values mean anything.
 */
#include "app/automation/ScriptContext.h"

#include <chrono>

#include "engine/core/EventLog.h"
#include "engine/core/Screen.h"

namespace Velmora::App {

std::size_t ScriptContext::EventsBeforeStep(int number) const {
  if (number < 1 || static_cast<std::size_t>(number) > m_eventsAtStep.size()) return 0;
  return m_eventsAtStep[static_cast<std::size_t>(number) - 1];
}

// Scales each axis separately: (540, 960) written for 1080 by 1920 becomes (270, 480) on 540 by
// 960. Nothing is added, so offsets scale correctly too.
Engine::Vector2 ScriptContext::ToScreen(Engine::Vector2 scriptPoint) const {
  if (!m_scriptScreen) return scriptPoint;
  // Same size: keep the point's exact bits (a replay must push what was recorded).
  if (m_scriptScreen->x == static_cast<float>(Engine::Screen::Width()) &&
      m_scriptScreen->y == static_cast<float>(Engine::Screen::Height()))
    return scriptPoint;
  return {scriptPoint.x * static_cast<float>(Engine::Screen::Width()) / m_scriptScreen->x,
          scriptPoint.y * static_cast<float>(Engine::Screen::Height()) / m_scriptScreen->y};
}

namespace {
// One clock shared by all contexts; being function-local, it exists before its first use.
std::function<double()>& WallClock() {
  static std::function<double()> clock;
  return clock;
}
}  // namespace

void ScriptContext::SetWallClock(std::function<double()> clock) { WallClock() = std::move(clock); }

double ScriptContext::WallSeconds() {
  if (const auto& clock = WallClock()) return clock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Steps count from 1, and a smaller number would index outside the vector. Skipped steps are
// filled with 0.
void ScriptContext::BeginStep(int number) {
  m_stepNumber = number;
  m_stepFrame = m_world.GetTime().frameCount;
  m_stepTime = m_world.GetTime().time;
  m_stepUnscaledTime = m_world.GetTime().unscaledTime;
  m_stepWallSeconds = WallSeconds();
  if (m_eventsAtStep.size() < static_cast<std::size_t>(number))
    m_eventsAtStep.resize(static_cast<std::size_t>(number), 0);
  m_eventsAtStep[static_cast<std::size_t>(number) - 1] = Engine::EventLog::History().size();
}

}  // namespace Velmora::App
