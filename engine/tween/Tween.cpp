/*
 * Forwards each handle call to the shared TweenCore, so a change through one copy shows in all of
 * them. Setters on an empty handle do nothing and still return the handle for chaining. The core
 * holds all the state; TweenSystem or a sequence reads it while stepping the tween.
 */
#include "engine/tween/Tween.h"

namespace Velmora::Engine {

Tween& Tween::SetEase(Ease ease) {
  if (m_core) m_core->ease = ease;
  return *this;
}

Tween& Tween::SetEase(Ease ease, const EaseShape& shape) {
  if (m_core) {
    m_core->ease = ease;
    m_core->easeShape = shape;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (m_core) {
    // Keeps loops to -1 or at least 1: -5 becomes -1, and 0 becomes 1.
    m_core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_core->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Fixed once the tween has started, because a new delay would shift the position of a running
  // tween.
  if (m_core && !m_core->HasStarted()) m_core->delay = seconds < 0.0F ? 0.0 : seconds;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (m_core && !m_core->HasStarted()) m_core->relative = relative;
  return *this;
}

Tween& Tween::SetUpdate(TimeMode mode) {
  if (m_core) m_core->timeMode = mode;
  return *this;
}

Tween& Tween::SetLink(GameObject& object) {
  if (!m_core || !m_core->IsActive()) return *this;
  // The core owns the tie, and the tie owns this lambda. A shared pointer here would form a cycle
  // and keep the core alive.
  std::weak_ptr<TweenCore> weak = m_core;
  m_core->linkTie.Dispose();
  m_core->linkTie = Disposable([weak] {
    if (auto core = weak.lock()) core->Kill();
  });
  m_core->linkTie.AddTo(object);
  return *this;
}

Tween& Tween::SetTarget(Object& target) {
  if (m_core) {
    // Kept apart from the reference so that TargetGone can tell a destroyed target from one that
    // was never set.
    m_core->hasTarget = true;
    m_core->target = Ref<Object>(&target);
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (m_core) m_core->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (m_core) m_core->onUpdate = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  if (!m_core || !m_core->IsActive()) return;
  if (complete)
    m_core->CompleteNow();
  else
    m_core->Kill();
}

// TweenSystem reads this flag; a tween inside a sequence follows the sequence's own pause instead.
void Tween::Pause() const {
  if (m_core) m_core->paused = true;
}
void Tween::Play() const {
  if (m_core) m_core->paused = false;
}

bool Tween::IsActive() const { return m_core && m_core->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !m_core->paused; }
// Counts the delay and all loops so far, whereas Duration is one loop without the delay.
float Tween::Elapsed() const { return m_core ? static_cast<float>(m_core->Elapsed()) : 0.0F; }
float Tween::Duration() const { return m_core ? static_cast<float>(m_core->duration) : 0.0F; }

}  // namespace Velmora::Engine
