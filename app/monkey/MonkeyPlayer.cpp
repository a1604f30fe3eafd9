/*
 * Plays random input into the game, one frame at a time. AfterFrame draws a new gesture with Draw
 * when none is under way and the rest is over; the Plan methods lay it out as a queue of events
 * stamped with frame numbers, and Play pushes those that are due into the input system. All
 * choices come from one random generator, so the order and number of draws are part of what a seed
 * means: adding or moving a draw changes every game after it. The frame counter, the queue and the
 * end of the rest together hold the state between frames.
 */
#include "app/monkey/MonkeyPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace Velmora::App {

using Engine::Vector2;

namespace {
struct NamedWeight {
  const char* name;
  double MonkeyWeights::*weight;
};
// The one table behind Set and Describe: a new weight needs a row here to be settable and listed,
// and the order of rows is the order of the description.
constexpr NamedWeight kNames[] = {
    {"targetTap", &MonkeyWeights::targetTap}, {"targetDrag", &MonkeyWeights::targetDrag},
    {"looseTap", &MonkeyWeights::looseTap},   {"looseDrag", &MonkeyWeights::looseDrag},
    {"back", &MonkeyWeights::back},           {"idle", &MonkeyWeights::idle},
    {"pause", &MonkeyWeights::pause},         {"type", &MonkeyWeights::type},
};

// What a finger types: digits, letters, Chinese and the odd emoji, some of it more than a field takes.
constexpr const char* kTyped[] = {"1", "7", "42", "999999999999", "-3", "a", "Zz", "你好", "关卡", "💕", " ", "x y"};
}  // namespace

bool MonkeyWeights::Set(const std::string& name, double weight) {
  for (const auto& named : kNames)
    if (name == named.name) {
      this->*named.weight = weight;
      return true;
    }
  return false;
}

// Lists all weights in table order; the defaults begin "targetTap 50, targetDrag 12", as {:g}
// drops needless zeros.
std::string MonkeyWeights::Describe() const {
  std::string text;
  for (const auto& named : kNames)
    text += fmt::format("{}{} {:g}", text.empty() ? "" : ", ", named.name, this->*named.weight);
  return text;
}

MonkeyPlayer::MonkeyPlayer(std::uint64_t seed, MonkeyWeights weights) : m_random(seed), m_weights(weights) {}

// The frame counter and the rest are cleared together, as a rest left from the old count could
// block the new launch for long. The random state and the counts carry on, so a relaunch continues
// the sequence and does not repeat it.
void MonkeyPlayer::Reset() {
  m_plan.clear();
  m_frame = 0;
  m_restUntil = 0;
}

void MonkeyPlayer::AfterFrame(Engine::World& world) {
  ++m_frame;
  if (m_plan.empty() && m_frame >= m_restUntil) Draw(world);
  // The queue is in ascending frame order, so the loop can stop at the first event that is not yet
  // due. A gesture just drawn starts at m_frame, so its first event goes out in this same call.
  while (!m_plan.empty() && m_plan.front().frame <= m_frame) {
    // Copied before the pop, which destroys the queue's front element.
    const Planned next = m_plan.front();
    m_plan.pop_front();
    Play(world, next);
  }
  // A short breath after each gesture, as a finger lifts and looks for the next thing.
  if (m_plan.empty() && m_restUntil <= m_frame) m_restUntil = m_frame + m_random.Range(2, 40);
}

// Braces evaluate from left to right, so x is drawn before y with any compiler; as function
// arguments the order would be open and a seed might not repeat.
Vector2 MonkeyPlayer::AnyPoint() {
  return {static_cast<float>(m_random.Range(0.0, Engine::Screen::Width() - 1.0)),
          static_cast<float>(m_random.Range(0.0, Engine::Screen::Height() - 1.0))};
}

void MonkeyPlayer::Draw(Engine::World& world) {
  const auto targets = world.GetSystem<Engine::EventSystem>().InteractableTargets();
  // Holds pointers into targets, which must stay unchanged until the end of Draw.
  std::vector<const Engine::InteractableTarget*> draggable;
  for (const auto& target : targets)
    if (target.takesDrag) draggable.push_back(&target);
  const bool any = !targets.empty();
  const auto fields = world.FindObjectsOfType<Engine::InputField>();
  const bool typing =
      std::any_of(fields.begin(), fields.end(), [](const Engine::InputField* f) { return f->IsFocused(); });
  enum Choice : std::size_t { TargetTap, TargetDrag, LooseTap, LooseDrag, Back, Idle, Pause, Type };
  // Each entry stands at the index of its Choice enumerator, so the two lists must be changed
  // together. A choice that is impossible now gets weight 0: the target gestures without targets,
  // and typing without a focused field.
  const std::vector<double> weights = {any ? m_weights.targetTap : 0.0,
                                       any ? m_weights.targetDrag : 0.0,
                                       m_weights.looseTap,
                                       m_weights.looseDrag,
                                       m_weights.back,
                                       m_weights.idle,
                                       m_weights.pause,
                                       typing ? m_weights.type : 0.0};
  if (std::none_of(weights.begin(), weights.end(), [](double w) { return w > 0.0; })) {
    m_restUntil = m_frame + 30;  // nothing it may do here: look again in a while
    return;
  }
  // Gestures are counted when they are planned, so one that Reset cuts short still counts.
  switch (m_random.Pick(weights)) {
    case TargetTap: {
      const auto& target = targets[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(targets.size()) - 1))];
      ++m_counts.targetTaps;
      PlanTap(target.screenPosition);
      break;
    }
    case TargetDrag: {
      // If nothing takes a drag, the drag starts on any target; the weight above is 0 when there
      // are none at all.
      const Engine::InteractableTarget* target =
          !draggable.empty()
              ? draggable[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(draggable.size()) - 1))]
              : &targets[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(targets.size()) - 1))];
      ++m_counts.targetDrags;
      PlanDrag(target->screenPosition);
      break;
    }
    case LooseTap:
      ++m_counts.looseTaps;
      PlanTap(AnyPoint());
      break;
    case LooseDrag:
      ++m_counts.looseDrags;
      PlanDrag(AnyPoint());
      break;
    case Back:
      ++m_counts.backPresses;
      m_plan.push_back({m_frame, Kind::Back, {}});
      break;
    case Idle:
      // Nothing is queued, but the rest ends later than m_frame, which keeps AfterFrame from
      // putting its short breath in place of this longer one.
      m_restUntil = m_frame + m_random.Range(30, 180);
      break;
    case Pause:
      ++m_counts.pauses;
      m_plan.push_back({m_frame, Kind::PauseAndResume, {}});
      break;
    case Type:
    default:
      ++m_counts.typings;
      PlanTyping();
      break;
  }
}

void MonkeyPlayer::PlanTap(Vector2 at) {
  m_plan.push_back({m_frame, Kind::Down, at});
  // The release comes at least one frame after the press, so a frame sees the pointer held.
  m_plan.push_back({m_frame + m_random.Range(1, 6), Kind::Up, at});
}

// Draws a direction, a length and a number of frames, in that order. The end point is not clamped,
// so a drag that starts near an edge can leave the screen.
void MonkeyPlayer::PlanDrag(Vector2 from) {
  const double angle = m_random.Range(0.0, 2.0 * std::numbers::pi);
  const double length = m_random.Range(60.0, 450.0);
  const Vector2 to =
      from + Vector2(static_cast<float>(std::cos(angle) * length), static_cast<float>(std::sin(angle) * length));
  const int frames = m_random.Range(4, 30);
  m_plan.push_back({m_frame, Kind::Down, from});
  // With frames = 4, the moves fall on the next four frames at 1/4, 2/4, 3/4 and 4/4 of the way,
  // and the release follows on the fifth.
  for (int i = 1; i <= frames; ++i)
    m_plan.push_back(
        {m_frame + i, Kind::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))});
  m_plan.push_back({m_frame + frames + 1, Kind::Up, to});
}

void MonkeyPlayer::PlanTyping() {
  const int pieces = m_random.Range(1, 4);
  for (int i = 0; i < pieces; ++i) {
    // One piece per frame: three pieces drawn at frame 100 are played at 100, 101 and 102.
    Planned planned{m_frame + i, Kind::Text, {}};
    const double roll = m_random.Unit();
    // The bounds are cumulative: a roll of 0.10 gives Backspace, 0.18 gives Return and 0.50 a text
    // from kTyped.
    if (roll < 0.15) {
      planned.kind = Kind::Key;
      planned.key = Engine::KeyCode::Backspace;
    } else if (roll < 0.22) {
      planned.kind = Kind::Key;
      planned.key = Engine::KeyCode::Return;
    } else {
      planned.text = kTyped[m_random.Range(0, static_cast<int>(std::size(kTyped)) - 1)];
    }
    m_plan.push_back(std::move(planned));
  }
}

// Events pushed here wait in the input system for the next frame; only PauseAndResume goes past it
// and acts on the application at once.
void MonkeyPlayer::Play(Engine::World& world, const Planned& planned) {
  Engine::Input& input = world.GetSystem<Engine::Input>();
  switch (planned.kind) {
    case Kind::Down:
      input.PushPointerDown(planned.at);
      break;
    case Kind::Move:
      input.PushPointerMove(planned.at);
      break;
    case Kind::Up:
      input.PushPointerUp(planned.at);
      break;
    case Kind::Back:
      input.PushKeyPress(Engine::KeyCode::Escape);
      break;
    case Kind::Text:
      input.PushText(planned.text);
      break;
    case Kind::Key:
      input.PushKeyPress(planned.key);
      break;
    case Kind::PauseAndResume:
      // On a phone no frame runs in the background: both calls come between two frames.
      world.GetApplication().SetPaused(true);
      world.GetApplication().SetPaused(false);
      break;
  }
}

}  // namespace Velmora::App
