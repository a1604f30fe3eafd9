// A handle on a running tween, with its settings in the fluent style:
//   Tweens::LocalMove(t, to, 1.0F).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetLink(obj);
// Copies refer to the same tween. An empty or finished handle reads as not
// active; its setters do nothing. Depends on engine/tween/TweenCore.
//
// A tween created in a frame starts moving in the next frame's tween pass
// (after Update, tasks and streams); settings made right after creating it
// therefore apply from its start. Start values are read when it starts
// moving, after its delay. On completion the end value is set exactly.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace Velmora::Engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, const EaseShape& shape);
  // `loops` plays (-1: endless) of the given type.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& SetUpdate(TimeMode mode);
  // Killed (not completed) when the object is destroyed.
  Tween& SetLink(GameObject& object);
  // The object the tween acts on: Tweens::Kill(target) finds it, and the
  // tween ends quietly once the target is destroyed.
  Tween& SetTarget(Object& target);
  Tween& OnComplete(std::function<void()> callback);
  // After each step of the tween, once its value has been applied.
  Tween& OnUpdate(std::function<void()> callback);

  // Ends the tween: where it stands, or at its end with its completion callback.
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;

  // Not yet completed or killed.
  bool IsActive() const;
  // Active and not paused (the delay counts as playing).
  bool IsPlaying() const;
  float Elapsed() const;
  float Duration() const;

  const std::shared_ptr<TweenCore>& Core() const { return m_core; }

 private:
  std::shared_ptr<TweenCore> m_core;
};

}  // namespace Velmora::Engine
