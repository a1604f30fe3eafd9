/*
 * Runs one solution line through a Runner and judges the result. StagePlay::Run parses the steps
 * and checks, then hands control to the Runner through three hooks: one installs the scripted SDK,
 * one attaches to the loaded scene and begins the script, and one runs after a frame and decides
 * whether the play goes on. They share one StagePlayReport. After the loop Run reads the scene's
 * facts and only then steps the world further for the checks.
 */
#include "app/stages/StagePlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

#include "app/Runner.h"
#include "app/automation/ScriptClock.h"
#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/ScriptSdk.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "engine/rx/Disposable.h"
#include "game/level/GameSceneBase.h"

namespace Velmora::App {

using namespace Velmora::Engine;

namespace {

// After the first ending the play runs this long, so that a second ending of the same play shows up.
constexpr float kAfterEndingSeconds = 1.0F;
// A play never runs longer than this much game time, whatever its steps say.
constexpr float kLongestPlaySeconds = 900.0F;

// Lists of names compare in any order ("dead": ["Girl", "Boy"]).
Json Normalised(Json value) {
  // Only an array made wholly of strings is sorted; other values, such as [2, 1], compare as
  // written. Duplicates are kept, so ["A", "A"] differs from ["A"].
  if (!value.is_array() || !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_string(); }))
    return value;
  std::vector<std::string> names = value.get<std::vector<std::string>>();
  std::ranges::sort(names);
  return Json(names);
}

// A wanted NotClear accepts GameOver and also None, a play that ran out without an ending; the
// other values must match exactly.
bool EndingMatches(StageEnding wanted, StageEnding actual) {
  if (wanted == StageEnding::NotClear) return actual != StageEnding::Clear;
  return wanted == actual;
}

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device device;
    m_path = std::filesystem::temp_directory_path() / fmt::format("velmora-stage-play-{}{}", device(), device());
    std::error_code ignored;
    std::filesystem::create_directories(m_path, ignored);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

std::optional<Script> ParseSteps(const Json& steps, Vector2 screen, std::string& error) {
  Json text = {{"screen", {screen.x, screen.y}}, {"sdk", "scripted"}, {"steps", steps}};
  ParsedScript parsed = ParseScript(text.dump());
  if (!parsed.script) error = parsed.error;
  return std::move(parsed.script);
}

// One play: the runner, the script and what the scene reported, frame by frame.
// Keeps the event log's history for the life of a play, from empty (event checks read it).
class EventHistory {
 public:
  EventHistory() {
    Engine::EventLog::ClearHistory();
    Engine::EventLog::SetKeepHistory(true);
  }
  ~EventHistory() {
    Engine::EventLog::SetKeepHistory(false);
    Engine::EventLog::ClearHistory();
  }
  EventHistory(const EventHistory&) = delete;
  EventHistory& operator=(const EventHistory&) = delete;
};

// Good for one Run: the report, times and ending gather in members that are not reset. It keeps
// references to the solution, line and settings, so the caller's objects must outlive it.
class StagePlay {
 public:
  StagePlay(const StageSolution& solution, const StageLine& line, const StagePlaySettings& settings)
      : m_solution(solution), m_line(line), m_settings(settings) {}

  StagePlayReport Run() {
    std::string error;
    const Vector2 screen = m_solution.screen;
    auto steps = ParseSteps(m_line.steps, screen, error);
    if (!steps) return Failed("its steps cannot be read: " + error);
    auto checks = ParseSteps(m_line.checks, screen, error);
    if (!checks) return Failed("its checks cannot be read: " + error);

    // The play's own events, so that a line's event checks count what this play did and nothing older.
    EventHistory history;
    // Declared before the Runner and so destroyed after it: the folder is removed once the Runner
    // that uses it as its data folder is gone.
    TemporaryFolder save;
    Options options;
    options.headless = true;
    options.scene = m_solution.scene;
    options.stage = m_solution.stage;
    options.seed = m_settings.seed.value_or(m_solution.seed);
    options.dataDir = save.Path().string();
    // The asset folders in use (a test's, or --assets) stay in use for the play.
    const auto& roots = AssetDatabase::Roots();
    for (size_t i = 1; i < roots.size(); ++i) options.assetRoots.push_back(roots[i].string());
    for (const auto& root : m_settings.assetRoots) options.assetRoots.push_back(root);
    options.width = m_settings.screenWidth.value_or(static_cast<int>(screen.x));
    options.height = m_settings.screenHeight.value_or(static_cast<int>(screen.y));
    // The time limit becomes a frame limit: 900 s at 1/60 s a frame is about 54000 frames. A
    // longer frame time gives fewer frames for the same game time.
    options.frames = static_cast<int>(kLongestPlaySeconds / m_settings.frameSeconds);
    Runner runner(options);
    ScriptSdk sdk;
    runner.AddWorldHook([this, &sdk](World& world) {
      sdk.Install(world, ScriptSdk::Mode::Scripted, false);
      for (const auto& [key, value] : m_settings.sdk)
        if (std::string problem = sdk.Apply(key, value); !problem.empty()) m_report.problems.push_back(problem);
    });
    // The steps are moved out here, so this hook can serve only one start of the world.
    runner.AddStartedHook([&](World& world) { Attach(world, std::move(*steps), sdk); });
    runner.AddFrameObserver([this](World& world) { return AfterFrame(world); });
    // Every play is a launch of its own: its world gets the start-up hooks, as the monkey's relaunches do.
    StartupHooks::ResetRunState();
    if (!runner.Start()) return Failed(fmt::format("the scene '{}' did not start", m_solution.scene));
    if (m_scene) runner.Loop();
    // Still unfinished here means that the loop stopped before the steps did, for instance at the
    // frame limit. A script that failed earlier is already finished and was reported by
    // AfterFrame, so no failure is listed twice.
    if (m_script && !m_script->IsFinished()) {
      m_script->End();
      if (!m_script->Passed()) m_report.problems.push_back(m_script->FailureMessage());
    }
    if (m_scene) {
      // Facts are taken before the checks, because RunChecks steps the world on and could change
      // them.
      m_report.facts = m_scene->StageFacts();
      RunChecks(runner.GetWorld(), std::move(*checks), sdk);
    }
    // The script and subscriptions are members and would outlive the Runner, a local of Run, whose
    // world they work on; they are let go while it still exists.
    m_subscriptions.Dispose();
    m_script.reset();
    return m_report;
  }

 private:
  StagePlayReport Failed(std::string problem) {
    m_report.problems.push_back(std::move(problem));
    return m_report;
  }

  void Attach(World& world, Script steps, ScriptSdk& sdk) {
    auto* scene = world.FindObjectOfType<GameSceneBase>();
    if (scene == nullptr) {
      m_report.problems.push_back(fmt::format("the scene '{}' has no level scene behaviour", m_solution.scene));
      world.GetApplication().Quit();
      return;
    }
    m_scene = scene;
    m_startTime = world.GetTime().time;
    // Subscribed before the started callback and the script's first step, so that an ending either
    // of them causes is already caught.
    m_subscriptions.Add(scene->OnGameClearAsObservable().Subscribe([this] { Ended(StageEnding::Clear); }));
    m_subscriptions.Add(scene->OnGameOverAsObservable().Subscribe([this] { Ended(StageEnding::GameOver); }));
    m_world = &world;
    if (m_settings.started) m_settings.started(world);
    m_script = std::make_unique<ScriptRunner>(std::move(steps), world, m_clock, m_scriptOut, &sdk);
    m_script->Begin();
  }

  // The first ending stays in the report with its time. A later one, even of the same kind,
  // becomes a problem and so makes Mismatches non-empty.
  void Ended(StageEnding ending) {
    if (m_report.ending == StageEnding::None) {
      m_report.ending = ending;
      m_report.seconds = Now();
      m_endedAt = Now();
    } else {
      m_report.problems.push_back(
          fmt::format("a second ending: {} after {}", ToString(ending), ToString(m_report.ending)));
    }
  }

  float Now() const { return m_world != nullptr ? m_world->GetTime().time - m_startTime : 0.0F; }

  // Returns whether the play goes on. The steps come first; only when the script has finished are
  // the ending or the settling time looked at. A clear at 3.2 s with steps lasting until 5.0 s
  // thus ends the play just after 5.0 s, while with steps done at 3.0 s it runs on until 4.2 s.
  bool AfterFrame(World& world) {
    ++m_report.frames;
    m_clock.AfterFrame(world);
    if (m_settings.afterFrame) m_settings.afterFrame(world);
    if (!m_scene) return false;
    if (m_script && !m_script->IsFinished()) {
      m_script->AfterFrame();
      if (m_script->IsFinished()) {
        if (!m_script->Passed()) {
          m_report.problems.push_back(m_script->FailureMessage());
          return false;
        }
        m_stepsDoneAt = Now();
      }
      return true;
    }
    if (m_report.ending != StageEnding::None) return Now() < *m_endedAt + kAfterEndingSeconds;
    // No ending came: with steps done at 5.0 s and settleSeconds 2, the play stops at 7.0 s with
    // ending None, and that time goes into the report.
    if (Now() >= m_stepsDoneAt + m_solution.settleSeconds) {
      m_report.seconds = Now();
      return false;
    }
    return true;
  }

  void RunChecks(World& world, Script checks, ScriptSdk& sdk) {
    if (checks.steps.empty()) return;
    ScriptRunner runner(std::move(checks), world, m_clock, m_scriptOut, &sdk);
    runner.Begin();
    // The Runner's loop is over, so the checks step the world themselves, for at most 600 frames
    // (10 s at 1/60 s a frame).
    for (int frame = 0; frame < 600 && !runner.IsFinished(); ++frame) {
      world.Step(m_settings.frameSeconds);
      runner.AfterFrame();
    }
    runner.End();
    if (!runner.Passed()) m_report.failedChecks.push_back(runner.FailureMessage());
  }

  const StageSolution& m_solution;
  const StageLine& m_line;
  const StagePlaySettings& m_settings;
  StagePlayReport m_report;
  ScriptClock m_clock;
  std::ostringstream m_scriptOut;
  std::unique_ptr<ScriptRunner> m_script;
  Ref<GameSceneBase> m_scene;
  World* m_world = nullptr;
  CompositeDisposable m_subscriptions;
  float m_startTime = 0.0F;
  float m_stepsDoneAt = 0.0F;
  std::optional<float> m_endedAt;
};

}  // namespace

std::string StagePlayReport::Describe() const {
  std::string text = fmt::format("{} after {:.2f} s ({} frames)", ToString(ending), seconds, frames);
  if (facts.is_object())
    for (auto it = facts.begin(); it != facts.end(); ++it) text += fmt::format(", {}: {}", it.key(), it.value().dump());
  for (const auto& problem : problems) text += "; " + problem;
  return text;
}

std::vector<std::string> StagePlayReport::Mismatches(const StageLine& line) const {
  std::vector<std::string> found;
  if (!EndingMatches(line.ending, ending))
    found.push_back(fmt::format("ended in {}, not {}", ToString(ending), ToString(line.ending)));
  if (line.facts.is_object()) {
    for (auto it = line.facts.begin(); it != line.facts.end(); ++it) {
      // A fact the scene did not give becomes null and is shown as "not told". Only facts the line
      // names are compared; others the scene tells are ignored.
      const Json actual = facts.contains(it.key()) ? Normalised(facts.at(it.key())) : Json();
      if (actual != Normalised(it.value()))
        found.push_back(fmt::format("{} at the end: {}, not {}", it.key(),
                                    actual.is_null() ? "not told" : actual.dump(), it.value().dump()));
    }
  }
  found.insert(found.end(), failedChecks.begin(), failedChecks.end());
  found.insert(found.end(), problems.begin(), problems.end());
  return found;
}

StagePlayReport StagePlayer::Play(const StageSolution& solution, const StageLine& line,
                                  const StagePlaySettings& settings) {
  StagePlay play(solution, line, settings);
  return play.Run();
}

}  // namespace Velmora::App
