/*
 * Reports the course of a level through subjects, with one flag per event so that a repeated call
 * reports nothing twice. A clear or a game over leads, FinishDelay later, to Finish, and the first
 * to get there decides the result.
 */
#include "game/minigames/pin/PinFrame.h"

#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;

namespace {

Task ClearAfter(Ref<Component> owner, float waitTime, std::function<void()> show) {
  co_await Delay(waitTime);
  // The owner is checked after the wait because show holds it as a plain pointer.
  if (owner) show();
}

}  // namespace

void PinFrame::OnEnable() {
  if (m_started) return;
  m_started = true;
  m_start.OnNext({});
}

void PinFrame::OnDestroy() {
  m_start.OnCompleted();
  m_clear.OnCompleted();
  m_over.OnCompleted();
  m_finish.OnCompleted();
  m_clearReward.OnCompleted();
}

void PinFrame::ShowGameClearUI(float waitTime) {
  StartTask(ClearAfter(this, waitTime,
                       [this] {
                         if (m_clearShown) return;
                         m_clearShown = true;
                         m_clear.OnNext({});
                         // With a wait of 1.7 s the clear goes out at 1.7 s and the finish at 3.2
                         // s.
                         StartTask(ClearAfter(this, FinishDelay, [this] { Finish(true); }), this);
                       }),
            this);
}

void PinFrame::ShowGameOverUI() {
  if (m_overShown) return;
  m_overShown = true;
  Log::Info("OnGameOverAsObservable === ");
  m_over.OnNext({});
  StartTask(ClearAfter(this, FinishDelay, [this] { Finish(false); }), this);
}

void PinFrame::Finish(bool cleared) {
  if (m_finished) return;
  m_finished = true;
  m_finish.OnNext(cleared);
}

}  // namespace Velmora::Game::Pin
