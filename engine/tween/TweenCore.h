// The state behind a Tween handle: timing (delay, duration, loops), settings
// and callbacks, and what each kind of tween does with its progress. The
// tween library's own; game code uses Tween, Sequence and Tweens. Depends on
// engine/core, engine/rx and engine/tween/Ease.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/TimeMode.h"
#include "engine/tween/Ease.h"

namespace Velmora::Engine {

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop goes on from where the last one ended
};

enum class TweenState { Active, Completed, Killed };

class Sequence;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  explicit TweenCore(double duration) : duration(duration < 0.0 ? 0.0 : duration) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // ---- settings (read when the tween starts moving)
  double duration = 0.0;  // of one loop, in seconds
  double delay = 0.0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  EaseShape easeShape;
  TimeMode timeMode = TimeMode::Scaled;
  bool relative = false;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  // ---- state
  TweenState state = TweenState::Active;
  bool paused = false;
  bool nested = false;  // driven by a sequence, not by the system
  int createdFrame = 0;
  bool hasTarget = false;
  Ref<Object> target;
  Disposable linkTie;

  bool IsActive() const { return state == TweenState::Active; }
  double Elapsed() const { return m_elapsed; }
  bool HasStarted() const { return m_started; }
  // Loops counted when inside a sequence (endless counts as one there).
  int EffectiveLoops() const { return nested && loops < 0 ? 1 : (loops == 0 ? 1 : loops); }
  // Delay plus all loops; endless tweens report one loop.
  double TotalDuration() const { return delay + duration * (loops < 0 ? 1 : EffectiveLoops()); }
  // The tween's object (or target) is gone: it must not touch it again.
  bool TargetGone() const { return hasTarget && !target; }

  // Moves to `elapsed` seconds from the tween's start (its delay included)
  // and applies the value there. True once every loop has played.
  bool GoTo(double elapsed);
  // Applies the start values again and plays from the beginning (loops of sequences).
  virtual void Rewind();
  // To the end of every loop (of the current one when endless), marked completed, completion callback run.
  void CompleteNow();
  void Kill();
  // Runs a callback; an exception is logged and the game goes on.
  static void Call(const std::function<void()>& callback, const char* what);

 protected:
  // Reads the start values, when the tween first starts moving (after its delay).
  virtual void Startup() {}
  // Applies loop `loop` at `loopTime` seconds into it (0..duration).
  virtual void Seek(int loop, double loopTime) = 0;
  // The eased progress (0..1, mirrored on backward yoyo loops) of a loop time.
  float Progress(int loop, double loopTime) const;

  double m_elapsed = 0.0;
  bool m_started = false;
};

}  // namespace Velmora::Engine
