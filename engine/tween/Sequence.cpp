/*
 * Plays child tweens along one timeline. The handle methods turn append, join and insert into
 * start times, and Place checks the tween before SequenceCore::Add records it and lengthens the
 * sequence. During play TweenCore::GoTo calls Seek, which rewinds the children when the loop
 * changes and passes the time to Advance, and that drives each due child through its own GoTo.
 * Children are visited in the order they were added, not by start time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweeners.h"

namespace Velmora::Engine {

namespace {
constexpr double kTimeTolerance = 1e-5;
}

SequenceCore::SequenceCore() : TweenCore(0.0) { ease = Ease::Linear; }

// Setting nested hands the tween over: TweenSystem skips and then drops it. For a tween of delay 1
// and duration 2 placed at 0, the last start becomes 1 and the tail 3; joining a one-second tween
// at 1 ends at 2 and leaves the tail at 3.
void SequenceCore::Add(const std::shared_ptr<TweenCore>& tween, double at) {
  tween->nested = true;
  m_entries.push_back({tween, at, false});
  m_lastStart = at + tween->delay;
  m_tail = std::max(m_tail, at + tween->TotalDuration());
  duration = std::max(duration, m_tail);
}

void SequenceCore::Advance(double time) {
  // By index: a callback may add to the sequence while it plays.
  for (size_t i = 0; i < m_entries.size(); ++i) {
    // Valid only until a callback runs, since adding an entry can reallocate the vector. Later
    // writes therefore index again, and the child is held by its own pointer.
    Entry& entry = m_entries[i];
    if (entry.finished || time + kTimeTolerance < entry.start) continue;
    const std::shared_ptr<TweenCore> child = entry.tween;
    if (!child->IsActive() || child->TargetGone()) {
      child->Kill();
      m_entries[i].finished = true;
      continue;
    }
    const bool ended = child->GoTo(time - entry.start);
    Call(child->onUpdate, "update callback");
    if (!ended) continue;
    m_entries[i].finished = true;
    // The update callback may have killed or completed the child, and then its completion must not
    // run here.
    if (!child->IsActive()) continue;
    child->state = TweenState::Completed;
    child->linkTie.Dispose();
    Call(child->onComplete, "completion callback");
  }
}

void SequenceCore::RewindEntries() {
  // Latest first, so that what the earliest tween found at its start wins.
  for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
    // Killed children keep their finished mark and sit out later loops.
    if (it->tween->state == TweenState::Killed) continue;
    it->tween->state = TweenState::Active;
    it->tween->Rewind();
    it->finished = false;
  }
}

void SequenceCore::Seek(int loop, double loopTime) {
  // With a duration of 2, a step from 1.9 to 2.1 plays the old loop to 2, rewinds, then plays the
  // new one to 0.1.
  if (loop != m_loop) {
    Advance(duration);  // the loop that just ended plays to its end
    RewindEntries();
    m_loop = loop;
  }
  Advance(loopTime);
}

void SequenceCore::Rewind() {
  RewindEntries();
  // Reset before the base call, whose Seek(0, 0) would otherwise see a loop change and play the
  // old loop to its end.
  m_loop = 0;
  TweenCore::Rewind();
}

// ---------------------------------------------------------------- handle

Sequence& Sequence::Place(const Tween& tween, double at) {
  const auto& core = tween.Core();
  if (!m_sequence || !core) return *this;
  // A sequence placed in itself would own itself and drive itself without end.
  if (core->nested || core.get() == m_sequence.get() || core->HasStarted()) {
    Log::Warning("a tween can join one sequence, before it has started");
    return *this;
  }
  m_sequence->Add(core, at);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return m_sequence ? Place(tween, m_sequence->Tail()) : *this; }
Sequence& Sequence::Join(const Tween& tween) { return m_sequence ? Place(tween, m_sequence->LastStart()) : *this; }
Sequence& Sequence::Insert(float seconds, const Tween& tween) { return Place(tween, std::max(0.0F, seconds)); }

// Moves the tail but not the last start, so a Join after an interval still starts with the tween
// before it.
Sequence& Sequence::AppendInterval(float seconds) {
  if (m_sequence) m_sequence->Extend(std::max(0.0F, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return m_sequence ? InsertCallback(static_cast<float>(m_sequence->Tail()), std::move(callback)) : *this;
}

// The callback is the completion of a zero-length tween, which finishes on the first step that
// reaches it. It also counts as the last start, so a following Join begins at its time.
Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  auto call = std::make_shared<IntervalTween>(0.0);
  call->onComplete = std::move(callback);
  return Place(Tween(call), std::max(0.0F, seconds));
}

}  // namespace Velmora::Engine
