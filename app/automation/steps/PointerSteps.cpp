// Pointer steps. tap, hold and drag play a whole gesture and end after the
// frame that read its release, so a check right after them sees what the
// gesture did. press, move and release push one raw event each and take no
// frame (recordings are made of them). Input durations are real seconds, as
// a finger's are, so a frozen game time does not stretch them.
#include <fmt/format.h>

#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"

namespace Velmora::App {

namespace {

using Engine::Vector2;

// How long a gesture lasts, in frames or in real seconds. Read leaves exactly one of the two set,
// and Progress relies on that: without frames it dereferences seconds unchecked.
struct Duration {
  std::optional<int> frames;
  std::optional<double> seconds;

  static Duration Read(StepReader& reader, std::optional<Duration> fallback) {
    Duration d;
    if (reader.Has("frames") && reader.Has("seconds")) reader.FailStep("give either 'frames' or 'seconds', not both");
    // The lower bound of 1 keeps Progress from dividing by zero.
    if (auto frames = reader.OptionalInteger("frames", 1, 100'000'000)) d.frames = static_cast<int>(*frames);
    d.seconds = reader.OptionalNumber("seconds", 0.0, 1e6);
    if (!d.frames && !d.seconds) {
      // FailStep must not return here, since the next line dereferences the fallback.
      if (!fallback) reader.FailStep("needs 'frames' or 'seconds'");
      return *fallback;
    }
    return d;
  }
  // 0 at the start, 1 when the duration is over.
  double Progress(const ScriptContext& context) const {
    // With 4 frames asked for, the first frame gives 0.25 and the fourth 1.0; later frames stay at
    // 1.0.
    if (frames) return std::min(1.0, static_cast<double>(context.FramesInStep()) / *frames);
    // Zero seconds is a legal duration that is over at once; this test also keeps the division
    // below from dividing by zero.
    if (*seconds <= 0.0) return 1.0;
    // The small addition lets a time that falls a hair short count as full: 0.24995 s of 0.25 s
    // already gives 1.0.
    return std::min(1.0, (context.RealSecondsInStep() + 1e-4) / *seconds);
  }
};

// The failure shared by all pointer steps: what was wanted, with the target described, and the
// resolver's problem as what was found.
StepResult NoPoint(const char* what, const PointerTarget& target, const ResolvedPoint& resolved) {
  return StepResult::Failed(fmt::format("a point to {} at {}", what, target.Describe()), resolved.problem);
}

// A press held for a duration, then released where it was.
class PressAndRelease final : public Step {
 public:
  // The verb is kept as a bare pointer, so it must outlive the step; the readers below pass string
  // literals.
  PressAndRelease(const char* verb, PointerTarget target, Duration duration)
      : m_verb(verb), m_target(std::move(target)), m_duration(duration) {}
  StepResult Begin(ScriptContext& context) override {
    const ResolvedPoint resolved = ResolveTarget(m_target, context);
    // Fails before anything is pushed, so an unresolved target leaves no press behind.
    if (!resolved.point) return NoPoint(m_verb, m_target, resolved);
    // The point is resolved once and kept, so the release lands where the press did even if the
    // object moves meanwhile.
    m_point = *resolved.point;
    context.GetInput().PushPointerDown(m_point);
    return StepResult::Running();
  }
  StepResult Advance(ScriptContext& context) override {
    // Reached one Advance after the release was pushed, which gives the game a frame to read it
    // before the step passes.
    if (m_released) return StepResult::Passed();
    // For a tap's default of one frame: Begin presses, the first Advance releases, the second
    // passes.
    if (m_duration.Progress(context) >= 1.0) {
      context.GetInput().PushPointerUp(m_point);
      m_released = true;
    }
    return StepResult::Running();
  }

 private:
  const char* m_verb;
  PointerTarget m_target;
  Duration m_duration;
  Vector2 m_point{0.0F, 0.0F};
  bool m_released = false;
};

// Presses at the start, moves along a straight line, and releases at the end. The move to the end,
// the release and the pass each take an Advance of their own, so the game can read the last move
// in a frame before the release.
class Drag final : public Step {
 public:
  Drag(PointerTarget from, PointerTarget to, Duration duration)
      : m_from(std::move(from)), m_to(std::move(to)), m_duration(duration) {}
  StepResult Begin(ScriptContext& context) override {
    const ResolvedPoint from = ResolveTarget(m_from, context);
    if (!from.point) return NoPoint("drag from", m_from, from);
    // Both ends are resolved before the press, so a missing end point cannot leave the pointer
    // held down.
    const ResolvedPoint to = ResolveTarget(m_to, context);
    if (!to.point) return NoPoint("drag to", m_to, to);
    m_start = *from.point;
    m_end = *to.point;
    context.GetInput().PushPointerDown(m_start);
    return StepResult::Running();
  }
  StepResult Advance(ScriptContext& context) override {
    switch (m_phase) {
      case Phase::Moving: {
        const double t = m_duration.Progress(context);
        // Each move is worked out from the fixed ends and not from the last point, so uneven
        // frames add up no error. From x 100 to x 300, a progress of 0.25 moves to x 150.
        context.GetInput().PushPointerMove(m_start + (m_end - m_start) * static_cast<float>(t));
        // Progress is capped at 1.0, so this last move lands on the end point, give or take float
        // rounding.
        if (t >= 1.0) m_phase = Phase::Releasing;
        return StepResult::Running();
      }
      case Phase::Releasing:
        context.GetInput().PushPointerUp(m_end);
        m_phase = Phase::Released;
        return StepResult::Running();
      case Phase::Released:
        break;
    }
    return StepResult::Passed();
  }

 private:
  enum class Phase { Moving, Releasing, Released };
  PointerTarget m_from;
  PointerTarget m_to;
  Duration m_duration;
  Vector2 m_start{0.0F, 0.0F};
  Vector2 m_end{0.0F, 0.0F};
  Phase m_phase = Phase::Moving;
};

// One raw pointer event.
class PointerEvent final : public Step {
 public:
  enum class Kind { Down, Move, Up };
  PointerEvent(Kind kind, std::optional<PointerTarget> target) : m_kind(kind), m_target(std::move(target)) {}
  // Passes in the same call that pushes the event, so several of these steps can queue events for
  // one frame.
  StepResult Begin(ScriptContext& context) override {
    Engine::Input& input = context.GetInput();
    // Without a target: where the steps before left the pointer, even those the game has not read yet
    // (a press and its release in one frame release where the press was).
    Vector2 point = input.PushedPointerPosition();
    // Only a release can come without a target; press and move are read with a required one.
    if (m_target) {
      const ResolvedPoint resolved = ResolveTarget(*m_target, context);
      if (!resolved.point)
        return NoPoint(m_kind == Kind::Down   ? "press"
                       : m_kind == Kind::Move ? "move to"
                                              : "release",
                       *m_target, resolved);
      point = *resolved.point;
    }
    switch (m_kind) {
      case Kind::Down:
        input.PushPointerDown(point);
        break;
      case Kind::Move:
        input.PushPointerMove(point);
        break;
      case Kind::Up:
        input.PushPointerUp(point);
        break;
    }
    return StepResult::Passed();
  }

 private:
  Kind m_kind;
  std::optional<PointerTarget> m_target;
};

std::unique_ptr<Step> ReadTap(StepReader& reader) {
  PointerTarget target = reader.Target("at", "object", "offset");
  // A tap without a duration is held for one frame.
  return std::make_unique<PressAndRelease>("tap", std::move(target), Duration::Read(reader, Duration{1, {}}));
}

std::unique_ptr<Step> ReadHold(StepReader& reader) {
  PointerTarget target = reader.Target("at", "object", "offset");
  // No fallback, so a hold must state its frames or seconds.
  return std::make_unique<PressAndRelease>("hold", std::move(target), Duration::Read(reader, std::nullopt));
}

std::unique_ptr<Step> ReadDrag(StepReader& reader) {
  PointerTarget from = reader.Target("from", "fromObject", "fromOffset");
  PointerTarget to = reader.Target("to", "toObject", "toOffset");
  // A drag without a duration takes a quarter of a second.
  return std::make_unique<Drag>(std::move(from), std::move(to), Duration::Read(reader, Duration{{}, 0.25}));
}

std::unique_ptr<Step> ReadPress(StepReader& reader) {
  return std::make_unique<PointerEvent>(PointerEvent::Kind::Down, reader.Target("at", "object", "offset"));
}
std::unique_ptr<Step> ReadMove(StepReader& reader) {
  return std::make_unique<PointerEvent>(PointerEvent::Kind::Move, reader.Target("at", "object", "offset"));
}
std::unique_ptr<Step> ReadRelease(StepReader& reader) {
  // The target is optional here, so a plain release lifts the pointer where it was last pushed.
  return std::make_unique<PointerEvent>(PointerEvent::Kind::Up, reader.OptionalTarget("at", "object", "offset"));
}

}  // namespace

}  // namespace Velmora::App

// Registration runs during static initialisation. The macro builds its variable's name from the
// line number, so each registration needs a line of its own.
VELMORA_REGISTER_SCRIPT_ACTION("tap", Velmora::App::ReadTap)
VELMORA_REGISTER_SCRIPT_ACTION("hold", Velmora::App::ReadHold)
VELMORA_REGISTER_SCRIPT_ACTION("drag", Velmora::App::ReadDrag)
VELMORA_REGISTER_SCRIPT_ACTION("press", Velmora::App::ReadPress)
VELMORA_REGISTER_SCRIPT_ACTION("move", Velmora::App::ReadMove)
VELMORA_REGISTER_SCRIPT_ACTION("release", Velmora::App::ReadRelease)
