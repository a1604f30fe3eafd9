/*
 * Plays one stage's stored solution against the level scene that is already loaded and settles on
 * Cleared or Failed. The constructor looks up the solution, listens to the scene's clear and
 * game-over signals, and starts a script runner on the steps. AfterFrame then moves the play on
 * once per frame. The signals only set flags, and AfterFrame turns them into a state, which does
 * not change once it has left Playing.
 */
#include "app/autoplay/LevelPlay.h"

#include <fmt/format.h>

#include "app/automation/ScriptParser.h"

namespace Velmora::App {

using namespace Velmora::Engine;

namespace {

// A level never runs longer than this much game time, whatever its steps say.
constexpr float kLongestLevelSeconds = 900.0F;

}  // namespace

unsigned long long LevelPlay::SeedOf(const std::string& scene, int stage) {
  auto solution = StageSolution::For(scene, stage);
  return solution ? solution->seed : 0;
}

LevelPlay::LevelPlay(World& world, const std::string& scene, int stage, ScriptClock& clock, ScriptSdk& sdk)
    : m_world(world), m_scene(scene), m_stage(stage), m_startTime(world.GetTime().time) {
  // Each early return below leaves a usable object in the Failed state: AfterFrame then does
  // nothing, and Problem tells why.
  m_solution = StageSolution::For(scene, stage);
  if (!m_solution) {
    Fail(fmt::format("{} stage {} has no solution", scene, stage));
    return;
  }
  auto* level = world.FindObjectOfType<GameSceneBase>();
  if (level == nullptr) {
    Fail(fmt::format("the scene '{}' has no level scene behaviour", scene));
    return;
  }
  m_subscriptions.Add(level->OnGameClearAsObservable().Subscribe([this] { m_clear = true; }));
  m_subscriptions.Add(level->OnGameOverAsObservable().Subscribe([this] { m_gameOver = true; }));
  nlohmann::json text = {{"screen", {m_solution->screen.x, m_solution->screen.y}},
                         {"sdk", "scripted"},
                         {"steps", m_solution->solution.steps}};
  ParsedScript parsed = ParseScript(text.dump());
  if (!parsed.script) {
    Fail("its solution's steps cannot be read: " + parsed.error);
    return;
  }
  m_script = std::make_unique<ScriptRunner>(std::move(*parsed.script), world, clock, m_scriptOut, &sdk);
  m_script->Begin();
}

// The subscribed lambdas capture this, so they must be gone before the flags they write to.
LevelPlay::~LevelPlay() { m_subscriptions.Dispose(); }

float LevelPlay::Now() const { return m_world.GetTime().time - m_startTime; }

// The text is taken by value, so a message from the runner outlives the reset of that runner.
void LevelPlay::Fail(std::string problem) {
  m_state = State::Failed;
  m_problem = std::move(problem);
  m_script.reset();
}

void LevelPlay::AfterFrame() {
  if (m_state != State::Playing) return;
  ++m_frames;
  // A game over that comes first is the end, as the game books it; a clear after it is ignored.
  if (m_gameOver) {
    Fail(fmt::format("{} stage {} ended in a game over with its solution", m_scene, m_stage));
    return;
  }
  if (m_clear) {
    m_state = State::Cleared;
    // Fixes the time and frame count, which the getters would otherwise keep reading from the
    // running values.
    m_clearedAt = Now();
    m_clearFrames = m_frames;
    m_script.reset();
    return;
  }
  if (Now() > kLongestLevelSeconds) {
    Fail(fmt::format("{} stage {} did not end within {:.0f} s", m_scene, m_stage, kLongestLevelSeconds));
    return;
  }
  if (m_script && !m_script->IsFinished()) {
    m_script->AfterFrame();
    if (m_script->IsFinished()) {
      if (!m_script->Passed()) {
        Fail(m_script->FailureMessage());
        return;
      }
      m_stepsDoneAt = Now();
    }
    return;
  }
  // Reached only when the steps are done: with the last step at 12 s and a settle time of 5 s, the
  // play fails on the first frame at 17 s or later.
  if (Now() >= m_stepsDoneAt + m_solution->settleSeconds)
    Fail(fmt::format("{} stage {} had no ending {:.0f} s after its solution's last step", m_scene, m_stage,
                     m_solution->settleSeconds));
}

}  // namespace Velmora::App
