/*
 * Turns a pin line into pointer events and a verdict, one frame at a time. Start builds the world
 * and ties the scene's clear and game over to two flags. StepFrame then queues the next gesture
 * when it is due, runs at most one queued action, steps the world and reads the flags. Gestures
 * are closures in m_input, and the last closure of each one checks that it worked. Finish fills
 * the report from the stage while the world still exists. Start has to come before StepFrame,
 * which uses the world Start creates.
 */
#include "game/minigames/pin/PinSolutionPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <random>

#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/save/DataSerializer.h"
#include "game/common/LayerName.h"
#include "game/minigames/pin/Bodyguard.h"
#include "game/minigames/pin/EnemyGun.h"
#include "game/minigames/pin/EnemyKnife.h"
#include "game/minigames/pin/Pin.h"
#include "game/minigames/pin/PinScene.h"
#include "game/minigames/pin/Stage.h"
#include "game/minigames/pin/VIP.h"
#include "game/result/MoneyBonusObject.h"
#include "platform/recording/RecordingPlatform.h"

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;

const char* ToString(PinOutcome outcome) {
  switch (outcome) {
    case PinOutcome::Clear:
      return "clear";
    case PinOutcome::GameOver:
      return "game over";
    case PinOutcome::Undecided:
      return "undecided";
  }
  // Reached only by a value outside the enum.
  return "?";
}

// Gives, for instance, "clear after 3.50 s (210 frames), dead: Knife1". Zero money is left out, so
// the text does not tell a play without bills from one where none was collected.
std::string PinPlayReport::Describe() const {
  std::string text = fmt::format("{} after {:.2f} s ({} frames)", ToString(outcome), seconds, frames);
  if (!dead.empty()) text += fmt::format(", dead: {}", fmt::join(dead, ", "));
  if (money > 0) text += fmt::format(", money: {}", money);
  for (const auto& problem : problems) text += "; " + problem;
  return text;
}

// Both lists of the dead are sorted as copies, so order does not matter but a repeated name does.
// The problems are appended last, so a play with the right end still counts as a mismatch if a
// gesture failed on the way.
std::vector<std::string> PinPlayReport::Mismatches(const PinLine& line, PinOutcome expected) const {
  std::vector<std::string> found;
  if (outcome != expected) found.push_back(fmt::format("ended in {}, not {}", ToString(outcome), ToString(expected)));
  if (line.dead) {
    auto wanted = *line.dead;
    auto actual = dead;
    std::ranges::sort(wanted);
    std::ranges::sort(actual);
    if (wanted != actual)
      found.push_back(fmt::format("dead at the end: [{}], not [{}]", fmt::join(actual, ", "), fmt::join(wanted, ", ")));
  }
  if (line.money && *line.money != money)
    found.push_back(fmt::format("money collected: {}, not {}", money, *line.money));
  found.insert(found.end(), problems.begin(), problems.end());
  return found;
}

PinSolutionPlayer::PinSolutionPlayer(int stage, PinLine line, Settings settings)
    : m_stage(stage), m_line(std::move(line)), m_settings(settings) {}

// The subscriptions go first because their handlers write to this object, and the world goes
// before the platform and the save folder it was set up with. The width is still 0 if Start never
// ran, and then the screen is left alone. The error code overload keeps a failed removal from
// throwing out of the destructor.
PinSolutionPlayer::~PinSolutionPlayer() {
  m_subscriptions.Dispose();
  m_world.reset();
  m_platform.reset();
  if (m_previousWidth > 0) Screen::SetSize(m_previousWidth, m_previousHeight);
  if (!m_saveFolder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(m_saveFolder, ignored);
  }
}

PinScene* PinSolutionPlayer::Scene() const { return m_world ? m_world->FindObjectOfType<PinScene>() : nullptr; }

// Needs the world, so it may be called only once Start has created it.
float PinSolutionPlayer::Now() const { return m_world->GetTime().time - m_startTime; }

void PinSolutionPlayer::Problem(std::string text) { m_report.problems.push_back(std::move(text)); }

// Each failure notes a problem and sets m_over, so a later StepFrame returns at once and the
// report stays undecided with 0 frames. The screen size is set before the scene loads, and the
// previous size is kept for the destructor.
bool PinSolutionPlayer::Start() {
  m_previousWidth = Screen::Width();
  m_previousHeight = Screen::Height();
  Screen::SetSize(m_settings.screenWidth, m_settings.screenHeight);
  m_platform = std::make_unique<Platform::RecordingPlatform>();
  m_platform->sdk->Script().SetCompletionMode(Platform::AdCompletionMode::Immediate);
  // A new player's save, so that every play starts alike and nothing of the player's own is touched.
  std::random_device device;
  // Two random numbers in the name keep plays that run at the same time out of each other's
  // folders.
  m_saveFolder = std::filesystem::temp_directory_path() / fmt::format("velmora-pin-play-{}{}", device(), device());
  std::error_code ec;
  std::filesystem::create_directories(m_saveFolder, ec);
  DataSerializer::Open(m_saveFolder);
  m_world = std::make_unique<World>();
  m_world->GetApplication().SetDataDirectory(m_saveFolder.string());
  // Seeded before the scene loads, so that numbers drawn from it during loading repeat too.
  m_world->GetRandom().Seed(m_settings.seed);
  m_world->GetSystem<EventSystem>();
  if (!m_world->LoadSceneNow(SceneName)) {
    Problem(fmt::format("there is no scene '{}'", SceneName));
    m_over = true;
    return false;
  }
  PinScene* scene = Scene();
  if (scene == nullptr) {
    Problem(fmt::format("the scene '{}' has no PinScene", SceneName));
    m_over = true;
    return false;
  }
  // As the game manager does when a level scene has loaded.
  scene->Init(m_stage);
  if (scene->GetStage() == nullptr) {
    Problem(fmt::format("stage {} did not start", m_stage));
    m_over = true;
    return false;
  }
  // The bills are remembered before play starts, because one that has been collected and removed
  // can no longer be found under the stage. Finish counts an empty ref as collected.
  for (auto* money : scene->GetStage()->GetGameObject().GetComponentsInChildren<Result::MoneyBonusObject>(true))
    m_money.emplace_back(money);
  // The handlers only set flags. StepFrame acts on them after the world's step has returned, so
  // the report is not built in the middle of a notification.
  m_subscriptions.Add(scene->OnGameClearAsObservable().Subscribe([this] { m_cleared = true; }));
  m_subscriptions.Add(scene->OnGameOverAsObservable().Subscribe([this] { m_lost = true; }));
  m_startTime = m_world->GetTime().time;
  m_nextDue = BonusAnswerSeconds;
  return true;
}

// Takes three frames: press, release, check. The release appends the check itself, so the check
// runs one frame later, after the world has stepped with the release. Nothing can slip in between,
// since StepFrame queues a new gesture only when m_input is empty.
void PinSolutionPlayer::QueueTap(Vector2 at, std::function<void()> check) {
  m_input.push_back([this, at] { m_world->GetSystem<Input>().PushPointerDown(at); });
  m_input.push_back([this, at, check = std::move(check)] {
    m_world->GetSystem<Input>().PushPointerUp(at);
    if (check) m_input.push_back(check);
  });
}

// The answer is marked as given before anything can fail, so a missing button is reported once and
// the moves still follow.
void PinSolutionPlayer::QueueBonusAnswer() {
  m_bonusAnswered = true;
  PinScene* scene = Scene();
  GameObject* target = nullptr;
  if (m_line.bonus == BonusChoice::Decline) target = scene->bonusNoThanksButton.Get();
  if (m_line.bonus == BonusChoice::Take && scene->bonusRewardButton)
    target = &scene->bonusRewardButton->GetGameObject();
  // Must return before the null test below, which would report the deliberately untouched offer as
  // a problem.
  if (m_line.bonus == BonusChoice::Ignore) return;
  auto* rect = target != nullptr ? target->GetComponent<RectTransform>() : nullptr;
  if (rect == nullptr || !target->ActiveInHierarchy()) {
    Problem("the bonus offer is not on screen");
    return;
  }
  const Rect area = rect->ScreenRect();
  // The middle of the button: a 200 by 80 area whose minimum is (100, 300) is tapped at (200,
  // 340).
  QueueTap(area.Min() + Vector2(area.width, area.height) * 0.5F, [this] {
    if (PinScene* s = Scene(); s != nullptr && s->bonusRoot && s->bonusRoot->ActiveInHierarchy())
      Problem("the answer to the bonus offer did not close it");
  });
}

// A move that cannot be made is noted as a problem and skipped; StepFrame goes on to the next one.
// The pin's screen position is taken now, when the move is due, and stays fixed for the whole
// gesture.
void PinSolutionPlayer::QueueMove(const PinMove& move) {
  Stage* stage = Scene()->GetStage();
  Transform* found = stage != nullptr ? stage->GetTransform().Find(move.pin) : nullptr;
  Pin* pin = found != nullptr ? found->GetGameObject().GetComponent<Pin>() : nullptr;
  if (pin == nullptr) {
    Problem(fmt::format("stage {} has no pin '{}'", m_stage, move.pin));
    return;
  }
  Camera* camera = Camera::Main();
  if (camera == nullptr) {
    Problem("the scene has no main camera");
    return;
  }
  const Vector3 centre = pin->GetTransform().Position();
  const Vector3 screen = camera->WorldToScreenPoint(centre);
  const Vector2 at{screen.x, screen.y};
  // The check runs frames later, when the pin may be gone, so it holds a Ref. A vanished pin
  // raises no problem, nor does an unpulled one once the scene has left the Game state.
  Ref<Pin> target = pin;
  std::string name = move.pin;
  auto check = [this, target, name] {
    if (target && !target->IsPulled() && Scene() != nullptr && Scene()->GetState() == PinScene::State::Game)
      Problem(fmt::format("the pointer on '{}' did not pull it", name));
  };
  if (move.gesture == PinGesture::Tap) {
    QueueTap(at, check);
    return;
  }
  // A swipe along the pin's pull direction as the screen shows it.
  Vector2 along{1.0F, 0.0F};
  // Without both markers, or when they fall on nearly the same pixel, the swipe goes along
  // positive x. The length test also avoids normalizing a zero vector.
  if (pin->m_DirFrom && pin->m_DirTo) {
    const Vector3 from = camera->WorldToScreenPoint(pin->m_DirFrom->Position());
    const Vector3 to = camera->WorldToScreenPoint(pin->m_DirTo->Position());
    const Vector2 d{to.x - from.x, to.y - from.y};
    if (glm::length(d) > 1e-3F) along = glm::normalize(d);
  }
  m_input.push_back([this, at] { m_world->GetSystem<Input>().PushPointerDown(at); });
  // With 4 steps of 15 pixels the pointer visits 15, 30, 45 and 60 pixels from the pin's centre,
  // one per frame. With press, release and check the swipe takes 7 frames.
  for (int i = 1; i <= SwipeSteps; ++i) {
    const Vector2 point = at + along * (SwipeStepPixels * static_cast<float>(i));
    m_input.push_back([this, point] { m_world->GetSystem<Input>().PushPointerMove(point); });
  }
  const Vector2 end = at + along * (SwipeStepPixels * static_cast<float>(SwipeSteps));
  m_input.push_back([this, end, check] {
    m_world->GetSystem<Input>().PushPointerUp(end);
    m_input.push_back(check);
  });
}

// Called once per play, since m_over stops further frames. The time and money are stored before
// the stage is looked up, so they are reported even if the stage is gone; only the list of the
// dead then stays empty.
void PinSolutionPlayer::Finish(PinOutcome outcome) {
  m_report.outcome = outcome;
  m_report.seconds = Now();
  m_over = true;
  // A collected bill is gone a moment later.
  m_report.money =
      static_cast<int>(std::ranges::count_if(m_money, [](const auto& bill) { return !bill || bill->Collected(); }));
  Stage* stage = Scene() != nullptr ? Scene()->GetStage() : nullptr;
  if (stage == nullptr) return;
  const GameObject& root = stage->GetGameObject();
  auto note = [this](const Component& figure, bool isDead) {
    if (isDead) m_report.dead.push_back(figure.Name());
  };
  // Death is read from the physics state, so a boy without physics counts as alive.
  for (auto* boy : root.GetComponentsInChildren<Bodyguard>(true))
    note(*boy, boy->m_CharacterPhysics && boy->m_CharacterPhysics->GetState() == CharacterPhysics::State::Dead);
  for (auto* girl : root.GetComponentsInChildren<VIP>(true)) note(*girl, girl->IsDead());
  // A clear pauses every knife, the dead ones too; those lie on the dead layer.
  const int deadLayer = Layers::NameToLayer(LayerName::Dead);
  for (auto* knife : root.GetComponentsInChildren<EnemyKnife>(true))
    note(*knife, knife->GetState() == EnemyKnife::State::Dead || knife->GetGameObject().Layer() == deadLayer);
  for (auto* gun : root.GetComponentsInChildren<EnemyGun>(true)) note(*gun, gun->GetState() == EnemyGun::State::Dead);
}

// The order is queue, input, step, verdict: a gesture queued in this frame also makes its press in
// this frame, and the verdict sees what that step caused.
bool PinSolutionPlayer::StepFrame() {
  if (m_over) return false;
  m_world->MakeCurrent();
  const float now = Now();
  // A due move waits for the queue to empty, so gestures never overlap even when a wait is shorter
  // than the gesture before it.
  if (m_input.empty() && now >= m_nextDue) {
    if (!m_bonusAnswered) {
      QueueBonusAnswer();
      // Waits count from the frame in which the previous gesture was queued, not from its release.
      // An answer queued at 0.1 s and a first wait of 0.5 make the first move due at 0.6 s.
      m_nextDue = now + (m_line.moves.empty() ? 0.0F : m_line.moves.front().wait);
    } else if (m_nextMove < m_line.moves.size()) {
      QueueMove(m_line.moves[m_nextMove]);
      ++m_nextMove;
      // After the last move m_nextDue keeps that move's due time, from which the settle time is
      // measured: a last move due at 0.6 s with 20 s to settle ends undecided just after 20.6 s.
      if (m_nextMove < m_line.moves.size()) m_nextDue = now + m_line.moves[m_nextMove].wait;
    }
  }
  if (!m_input.empty()) {
    // Taken out of the queue before it runs, because a release appends its check to the same
    // queue.
    auto action = std::move(m_input.front());
    m_input.pop_front();
    action();
  }
  m_world->Step(m_settings.frameSeconds);
  ++m_report.frames;
  // If one step raises both flags, the game over wins.
  if (m_cleared && !m_lost)
    Finish(PinOutcome::Clear);
  else if (m_lost)
    Finish(PinOutcome::GameOver);
  else if (m_bonusAnswered && m_nextMove >= m_line.moves.size() && m_input.empty() &&
           Now() > m_nextDue + m_settings.settleSeconds)
    Finish(PinOutcome::Undecided);
  return !m_over;
}

// When Start fails, the report still comes back with the problem in it. It is copied out before
// the player is destroyed.
PinPlayReport PinSolutionPlayer::Play(int stage, const PinLine& line, const Settings& settings) {
  PinSolutionPlayer player(stage, line, settings);
  if (player.Start())
    while (player.StepFrame()) {
    }
  return player.Report();
}

}  // namespace Velmora::Game::Pin
