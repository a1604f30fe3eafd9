// A timeline of tweens: appended ones play one after another, joined ones
// start with the one added before them, inserted ones start at a given time;
// intervals and callbacks take their places in it. A sequence is a tween
// itself (delay, loops that restart, link, completion). Depends on
// engine/tween/Tween.
//
// A tween's delay counts as part of its place: Append(a.SetDelay(1)) waits a
// second before a moves, and a tween joined after it starts when a starts
// moving. Tweens handed to a sequence are played by it alone (their own
// loops, endless counted once); add them right after creating them.
// Sequences loop by restarting: yoyo and incremental loops are for single
// tweens.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Velmora::Engine {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  void Add(const std::shared_ptr<TweenCore>& tween, double at);
  void Extend(double seconds) {
    m_tail += seconds;
    duration = std::max(duration, m_tail);
  }
  double Tail() const { return m_tail; }
  double LastStart() const { return m_lastStart; }
  void Rewind() override;

 protected:
  void Seek(int loop, double loopTime) override;

 private:
  struct Entry {
    std::shared_ptr<TweenCore> tween;
    double start = 0.0;
    bool finished = false;
  };
  // Plays every entry forward to `time` of the current loop.
  void Advance(double time);
  void RewindEntries();

  std::vector<Entry> m_entries;
  double m_tail = 0.0;
  double m_lastStart = 0.0;
  int m_loop = 0;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), m_sequence(std::move(core)) {}

  // After everything added so far.
  Sequence& Append(const Tween& tween);
  // Together with the tween added before (from when it starts moving).
  Sequence& Join(const Tween& tween);
  // At `seconds` from the sequence's start.
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

  // The tween settings, keeping the sequence type for further chaining.
  Sequence& SetLoops(int loops) {
    Tween::SetLoops(loops, LoopType::Restart);
    return *this;
  }
  Sequence& SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
  }
  Sequence& SetUpdate(TimeMode mode) {
    Tween::SetUpdate(mode);
    return *this;
  }
  Sequence& SetLink(GameObject& object) {
    Tween::SetLink(object);
    return *this;
  }
  Sequence& OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
  }

 private:
  Sequence& Place(const Tween& tween, double at);
  std::shared_ptr<SequenceCore> m_sequence;
};

}  // namespace Velmora::Engine
