/*
 * Plays the real game from level to level and judges it while it runs. RunAutoplay turns down
 * options that do not fit, lets PlayAutoplay settle the level range and the data folder, then
 * prints the results and chooses the exit code. The playing is done by a Session, which hangs on
 * the Runner's hooks: its AfterFrame notices scene loads, drives a LevelPlay or a ScreenPlay, and
 * makes the checks. All of them share the AutoplayOutcome, where a failure text that is no longer
 * empty is the signal to stop.
 */
#include "app/autoplay/AutoplayRun.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

#include "app/ProcessMemory.h"
#include "app/Runner.h"
#include "app/WindowRunner.h"
#include "app/automation/ObjectTreeDump.h"
#include "app/automation/ScriptClock.h"
#include "app/automation/ScriptSdk.h"
#include "app/automation/StateHash.h"
#include "app/autoplay/AutoplayReportFiles.h"
#include "app/autoplay/LevelPlay.h"
#include "app/autoplay/ScreenPlay.h"
#include "app/monkey/SaveInvariants.h"
#include "app/monkey/StuckDetector.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/StartupHooks.h"
#include "engine/render/gl/RenderDevice.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "game/services/LocalNotificationManager.h"
#include "game/tables/LevelMaster.h"
#include "game/tables/RemoteConfigManager.h"

namespace Velmora::App {

namespace {

namespace fs = std::filesystem;

// 2026-03-14 09:00:00 UTC, as for the monkey: the calendar of every autoplay starts here.
constexpr long long kEpochUnixSeconds = 1773478800;
// The limit used when the options give no stuck seconds of their own.
constexpr double kStuckSeconds = 90.0;
constexpr int kCheckFrames = 60;
// The screenshot of a level is taken this many frames in; a screen's before each of its first presses.
constexpr int kShotFrame = 60;
constexpr int kShotsPerScreen = 3;
constexpr const char* kSnapshotFile = "autoplay-failure.json";
// No level with its screens takes longer than this; a run that would is stuck somewhere.
constexpr long long kFramesPerLevel = 60LL * 60 * 20;

// Mixes the seed with a stream number, so that neighbouring seeds start the choices from very
// different values. Adding one to the stream keeps stream 0 from using the bare seed. The
// arithmetic is unsigned, so overflow wraps and is well defined.
std::uint64_t Derived(std::uint64_t seed, std::uint64_t stream) {
  std::uint64_t x = seed + 0x9E3779B97F4A7C15ULL * (stream + 1);
  x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31U);
}

std::string MakeTemporaryDataDir() {
  std::string pattern = (fs::temp_directory_path() / "velmora-autoplay-XXXXXX").string();
  // mkdtemp makes the folder and writes its real name over the X's in place, which is why the
  // pattern must be a writable string. An empty result tells PlayAutoplay that it failed.
  if (mkdtemp(pattern.data()) == nullptr) return "";
  return pattern;
}

// Any scene that is not one of the meta scenes counts as a level, so a new screen around the
// levels must be known to IsMetaScene or it will be played as a level.
bool IsLevelScene(const std::string& name) { return !SceneNames::IsMetaScene(name); }

// One run of the game, from opening the save to closing the world. It keeps at most one driver for
// the current scene, the level's or the screen's, and one open LevelRecord, which stays open
// through the screens after the level until the next level scene loads.
class Session {
 public:
  Session(const Options& options, AutoplayOutcome& outcome, std::ostream* lines)
      : m_options(options),
        m_outcome(outcome),
        m_lines(lines),
        m_choices(Derived(outcome.seed, 0)),
        m_stuck(options.stuckSeconds.value_or(kStuckSeconds)) {
    // Both sinks hold this object's address, so the destructor has to take them out and the class
    // cannot be copied.
    m_events = Engine::EventLog::AddSink([this](const Engine::EventRecord& record) { Heard(record); });
    m_log = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view message) {
      // The sink only notes the failure; the run is stopped by AfterFrame, which looks at the
      // outcome at the end of the frame.
      if (level == Engine::LogLevel::Error && m_outcome.failure.empty())
        Failed(fmt::format("an error was logged: {}", message));
    });
  }
  ~Session() {
    Engine::EventLog::RemoveSink(m_events);
    Engine::Log::RemoveSink(m_log);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Opens the save, runs the game with the hooks in place, and closes the books afterwards. The
  // save and the run state must be ready before the runner starts, because the game reads them as
  // it loads.
  void Play() {
    Engine::StartupHooks::ResetRunState();
    DataSerializer::Open(m_outcome.dataDir);
    LocalNotificationManager::SetNotification(nullptr);
    // A copy of the options is changed for the runner: the start scene and the time limit are
    // dropped, and the data folder, seed and frame budget come from the outcome.
    Options options = m_options;
    options.scene.clear();
    options.dataDir = m_outcome.dataDir;
    options.seed = m_outcome.seed;
    // The budget has one level to spare: ten levels give 72000 * 11 = 792000 frames. It is worked
    // out in long long and capped, since the runner takes an int.
    options.frames =
        static_cast<int>(std::min<long long>(INT32_MAX, kFramesPerLevel * (m_outcome.LevelsAskedFor() + 1)));
    options.seconds.reset();
    Runner runner(options);
    runner.AddWorldHook([this](Engine::World& world) {
      m_clock.Set(world, kEpochUnixSeconds);
      m_sdk.Install(world, ScriptSdk::Mode::Scripted, false);
      // Each level draws from its solution's seed, as the solution was played on a scene of its own.
      world.AddSceneLoadedListener([&world](const std::string& name) {
        // Only level scenes are seeded again, and only when LevelPlay has a seed for that scene
        // and stage; elsewhere the world's generator runs on.
        if (!IsLevelScene(name)) return;
        if (const auto seed = LevelPlay::SeedOf(name, GameManager::stage)) world.GetRandom().Seed(seed);
      });
    });
    runner.AddFrameObserver([this](Engine::World& world) { return AfterFrame(world); });
    if (m_options.headless) {
      if (!runner.Start()) {
        Failed("the game did not start");
        return;
      }
      m_world = &runner.GetWorld();
      runner.Loop();
    } else {
      // The window run starts the game itself, once its window is open.
      const int code = RunInWindow(runner);
      // In a window the world is first noted by AfterFrame, so a null pointer here means that not
      // one frame was played.
      if (m_world == nullptr) {
        Failed(code != 0 ? "no window could be opened, or the game did not start" : "the game did not start");
        return;
      }
    }
    // The loop ended though no failure was noted and the last level was not reached, so the run
    // must not pass as a clean one.
    if (m_outcome.Clean() && !m_done)
      Failed(fmt::format("the run ran out of frames in scene '{}'", runner.GetWorld().ActiveSceneName()));
    Check("after the game closed");
    if (m_options.stateHash) m_outcome.stateHash = StateHash(runner.GetWorld());
    // The runner is a local of this method while the session lives on, so the drivers and the
    // world pointer are let go before the runner is destroyed.
    m_level.reset();
    m_screen.reset();
    GameManager::Disposables.Clear();
    m_world = nullptr;
  }

 private:
  // The heart of the run, called after each frame: first a scene change, then the driver of the
  // level or screen, then the checks. Returns false once the run is done or has failed, and true
  // to go on.
  bool AfterFrame(Engine::World& world) {
    m_world = &world;
    ++m_outcome.frames;
    m_clock.AfterFrame(world);
    // The load count is compared rather than the scene's name, so loading the same scene again, as
    // with two stages of one mini-game, is noticed too.
    if (world.SceneLoadCount() != m_sceneLoads) {
      m_sceneLoads = world.SceneLoadCount();
      SceneLoaded(world);
      if (m_done || !m_outcome.Clean()) return false;
    }
    if (m_level) {
      m_level->AfterFrame();
      if (m_level->GetState() == LevelPlay::State::Failed) {
        m_record.problem = m_level->Problem();
        Failed(fmt::format("level {}: {}", m_record.level, m_level->Problem()));
      } else if (m_level->GetState() == LevelPlay::State::Playing && m_level->Frames() == kShotFrame) {
        Shot(world, fmt::format("{:03}-{}-{}", m_record.level, m_record.scene, m_record.stage));
      } else if (m_level->GetState() == LevelPlay::State::Cleared) {
        // The result screen comes up with no scene load, so its driver is put in place here.
        // m_inLevel stays true, and what happens on the result screen still belongs to this
        // level's record.
        m_record.cleared = true;
        m_record.secondsToClear = m_level->SecondsToClear();
        m_record.frames = m_level->Frames();
        m_level.reset();
        NewScreen(ScreenKind::Result);
      }
    } else if (m_screen) {
      m_screen->AfterFrame(world);
    }
    // This goes on counting after the clear, which lets FinishRecord tell the frames spent on the
    // screens from those spent on the level.
    if (m_inLevel) ++m_levelFrames;
    if (m_outcome.frames % kCheckFrames == 0) Check("while playing");
    m_stuck.AfterFrame(world);
    if (m_stuck.Stuck() && m_outcome.Clean()) Failed(m_stuck.Stuck()->Describe());
    if (!m_outcome.Clean()) {
      // The record of the broken level is closed and its line printed before the run stops, so the
      // report ends with the level that failed.
      FinishRecord();
      Snapshot(world);
      return false;
    }
    return true;
  }

  // The object tree when the run failed, for a look afterwards.
  void Snapshot(Engine::World& world) {
    const fs::path path = fs::path(m_outcome.dataDir) / kSnapshotFile;
    std::ofstream file(path, std::ios::binary);
    // The replace handler swaps invalid UTF-8 for a replacement character; by default the dump
    // would throw and the snapshot would be lost.
    file << DumpObjectTree(world).dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    if (file) m_outcome.snapshot = path.string();
  }

  void SceneLoaded(Engine::World& world) {
    const std::string name = world.ActiveSceneName();
    // The old screen is closed first, while the level it followed is still open, so that its
    // presses land in that level's record.
    FinishScreen();
    if (!IsLevelScene(name)) {
      const ScreenKind kind = ScreenKindOf(name);
      if (kind != ScreenKind::None) {
        NewScreen(kind);
        m_outcome.sceneLoads[name] += 1;
      }
      return;
    }
    const int level = SaveData::Level();
    // Screens such as the gift or relation scene leave the level open, so it is closed only here,
    // when the next level scene has loaded.
    if (m_inLevel) {
      if (!m_record.cleared) {
        Failed(fmt::format("level {} was left without a clear", m_record.level));
        return;
      }
      // This must come before the test below, which reads the record it has just pushed as
      // levels.back().
      FinishRecord();
      // Round to the start of the ladder again: the next time round, or done after the last; past the last
      // level asked for on the last time round: done.
      if (level <= m_outcome.levels.back().level) {
        if (m_lap >= m_outcome.laps) {
          m_done = true;
          return;
        }
        ++m_lap;
      } else if (m_lap == m_outcome.laps && level > m_outcome.lastLevel) {
        m_done = true;
        return;
      }
    }
    m_inLevel = true;
    m_record = LevelRecord{};
    m_record.level = level;
    m_record.scene = name;
    m_record.stage = GameManager::stage;
    m_record.lap = m_lap;
    m_levelFrames = 0;
    // The ad counter runs over the whole run, so its value now is kept and subtracted when the
    // record is closed.
    m_adsAtStart = m_outcome.adsAsked;
    // The solution's videos are watched unless its own steps say otherwise.
    m_sdk.SetOutcome(std::nullopt, Platform::AdCompletion{}, false);
    m_level = std::make_unique<LevelPlay>(world, name, GameManager::stage, m_clock, m_sdk);
  }

  // Puts a new driver in place for a screen and, when shots are wanted, has it take a picture
  // before its first presses.
  void NewScreen(ScreenKind kind) {
    m_screen = std::make_unique<ScreenPlay>(kind, m_choices, m_sdk);
    if (m_options.shotsDir.empty()) return;
    // Before the first level no record is open, so the saved level names the pictures. The number
    // is captured by value and stays the same while the screen lasts.
    const int level = m_inLevel ? m_record.level : SaveData::Level();
    m_screen->OnBeforePress([this, kind, level](Engine::World& world, int presses) {
      // presses counts from zero, so the pictures of a screen are numbered 1 to 3.
      if (presses < kShotsPerScreen) Shot(world, fmt::format("{:03}-{}-{}", level, ToString(kind), presses + 1));
    });
  }

  // A screenshot into the --shots folder; a failed one is logged, not a failure of the run.
  void Shot(Engine::World& world, const std::string& name) {
    if (m_options.shotsDir.empty()) return;
    std::error_code ec;
    fs::create_directories(m_options.shotsDir, ec);
    std::string file = (fs::path(m_options.shotsDir) / (name + ".png")).string();
    for (char& c : file)
      if (c == ' ') c = '_';
    if (!Engine::Gl::SaveScreenshot(world, file)) Engine::Log::Warning("autoplay: no screenshot '{}'", file);
  }

  // The screen is left: what was pressed on it goes to the level's record.
  void FinishScreen() {
    // Levels have no screen driver, and a screen may already have been closed by SceneLoaded, so
    // being called with none is normal.
    if (!m_screen) return;
    std::string presses;
    for (const auto& press : m_screen->Chooser().Presses()) presses += (presses.empty() ? "" : ", ") + press;
    if (m_inLevel)
      m_record.screens.push_back(
          fmt::format("{}: {}", ToString(m_screen->Chooser().Kind()), presses.empty() ? "nothing pressed" : presses));
    m_screen.reset();
  }

  // Closes the open level, fills in the state after its screens, and passes it on to the outcome
  // and the line output. Clearing the flag first makes a second call do nothing, so a level is
  // recorded once.
  void FinishRecord() {
    if (!m_inLevel) return;
    m_inLevel = false;
    FinishScreen();
    m_level.reset();
    // With 900 frames since the level loaded and 700 of them up to the clear, 200 went to the
    // screens after it.
    m_record.framesAfter = m_levelFrames - m_record.frames;
    // The saved values are read now and not at the clear, so they include what the screens after
    // the level gave.
    m_record.coins = SaveData::Coin();
    m_record.relation = SaveData::Relation();
    m_record.relationGauge = SaveData::RelationGauge();
    m_record.giftGauge = SaveData::GiftGauge();
    m_record.gifts = SaveData::GiftGetCount();
    m_record.adsAsked = m_outcome.adsAsked - m_adsAtStart;
    const ProcessMemory memory = ProcessMemory::Now();
    m_record.residentKiB = memory.residentKiB;
    m_record.peakKiB = memory.peakKiB;
    // A level stopped by something other than its own solution, such as a logged error or a stuck
    // scene, takes the run's failure as its problem.
    if (!m_record.cleared && m_record.problem.empty()) m_record.problem = m_outcome.failure;
    m_outcome.levels.push_back(m_record);
    // endl flushes, so a line can be read as soon as its level is done.
    if (m_lines != nullptr) *m_lines << m_record.Line() << std::endl;
  }

  // Counts one check, however many rules it covers, and keeps the first broken rule with the
  // moment and the scene. Without a world there was no game to check.
  void Check(const char* when) {
    if (m_world == nullptr) return;
    ++m_outcome.invariantChecks;
    for (const auto& failure : CheckSaveInvariants(DataSerializer::Instance(), *LevelMasterPack::Get()))
      if (m_outcome.Clean()) Failed(fmt::format("{} ({}, in scene '{}')", failure, when, m_world->ActiveSceneName()));
  }

  // Counts ads from the game's event log: a request when ShowAd is heard, an ending when
  // AdCompleted is. Missing fields fall back to an empty op, which matches neither, or to a result
  // of "?".
  void Heard(const Engine::EventRecord& record) {
    if (record.type != "sdk") return;
    const std::string op = record.data.value("op", std::string());
    if (op == "ShowAd") ++m_outcome.adsAsked;
    if (op == "AdCompleted") m_outcome.adResults[record.data.value("result", std::string("?"))] += 1;
  }

  void Failed(std::string why) {
    // The first failure wins, since later ones are often only its consequences.
    if (m_outcome.failure.empty()) m_outcome.failure = std::move(why);
  }

  // The options and the outcome are held by reference and must outlive the session; PlayAutoplay
  // keeps both around it.
  const Options& m_options;
  AutoplayOutcome& m_outcome;
  std::ostream* m_lines;
  AutoplayChoices m_choices;
  ScriptSdk m_sdk;
  ScriptClock m_clock;
  StuckDetector m_stuck;
  Engine::World* m_world = nullptr;
  std::unique_ptr<LevelPlay> m_level;
  std::unique_ptr<ScreenPlay> m_screen;
  LevelRecord m_record;
  bool m_inLevel = false;
  bool m_done = false;
  int m_lap = 1;
  int m_sceneLoads = 0;
  int m_levelFrames = 0;
  int m_adsAtStart = 0;
  int m_events = 0;
  int m_log = 0;
};

// Sets the saved level of a prepared (or fresh) save before the game reads it.
void PrepareSave(const std::string& dataDir, int level) {
  Engine::StartupHooks::ResetRunState();
  DataSerializer::Open(dataDir);
  SaveData::SetLevel(level);
  // Session::Play resets the run state and opens this folder again, so the level has to be applied
  // to the save before then.
  DataSerializer::Instance().Apply();
}

}  // namespace

AutoplayOutcome PlayAutoplay(const Options& options, std::ostream* lines) {
  const std::clock_t cpuStart = std::clock();
  AutoplayOutcome outcome;
  outcome.seed = options.seed.value_or(1);
  std::vector<std::filesystem::path> roots{Engine::AssetDatabase::DefaultRoot()};
  for (const auto& root : options.assetRoots) roots.emplace_back(root);
  Engine::AssetDatabase::Initialize(roots);
  // The level sequence is chosen before the level pack is asked for its length, because the
  // ladder's size and the default last level come from that pack.
  RemoteConfigManager::SetLevelMasterForRun(options.levelMaster);
  outcome.levelSequence = options.levelMaster;
  outcome.ladderLevels = LevelMasterPack::Get()->Max();
  outcome.firstLevel = options.fromLevel.value_or(1);
  outcome.lastLevel = options.untilLevel.value_or(outcome.ladderLevels);
  outcome.laps = options.laps;
  if (outcome.ladderLevels == 0) {
    outcome.failure = "the level table is empty";
    return outcome;
  }
  // With one lap the last level may not lie before the first. With more laps it may: from 40 to 5
  // in two laps of a ladder of 50 plays 40 to 50 and then 1 to 5.
  if (outcome.firstLevel < 1 || outcome.firstLevel > outcome.ladderLevels ||
      (outcome.laps == 1 && outcome.lastLevel < outcome.firstLevel) || outcome.lastLevel > outcome.ladderLevels) {
    outcome.badRequest = true;
    outcome.failure = fmt::format("levels {} to {} are not inside the ladder of {}", outcome.firstLevel,
                                  outcome.lastLevel, outcome.ladderLevels);
    return outcome;
  }
  outcome.dataDir = options.dataDir.empty() ? MakeTemporaryDataDir() : options.dataDir;
  if (outcome.dataDir.empty()) {
    outcome.failure = "cannot make a temporary data directory";
    return outcome;
  }
  // Without a start level the save is left as it is, so a data folder given by the user goes on
  // from its own progress.
  if (options.fromLevel) PrepareSave(outcome.dataDir, *options.fromLevel);
  Engine::Screen::SetSize(options.width, options.height);
  {
    // The block ends the session, and with it the log and event sinks, before the outcome is
    // completed and returned.
    Session session(options, outcome, lines);
    session.Play();
  }
  outcome.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  return outcome;
}

int RunAutoplay(const Options& options, std::ostream& out, std::ostream& err) {
  if (!options.scriptFile.empty() || !options.recordFile.empty() || options.monkey || !options.scene.empty()) {
    err << "velmora: --autoplay plays the ladder by itself; it does not go with --script, --record, --monkey or "
           "--scene\n";
    return 2;
  }
  if (!options.logFile.empty()) Engine::Log::SetFile(options.logFile);
  // This is decided from the options, because the outcome names a data folder in both cases.
  const bool temporary = options.dataDir.empty();
  const AutoplayOutcome outcome = PlayAutoplay(options, &out);
  if (outcome.badRequest) {
    err << "velmora: --autoplay: " << outcome.failure << "\n";
    return 2;
  }
  out << outcome.Summary();
  if (!options.reportDir.empty()) {
    // A report that cannot be written makes the exit code 1 even when the play itself was clean.
    std::string problem = WriteAutoplayReport(outcome, options.reportDir);
    if (!problem.empty()) {
      err << "velmora: " << problem << "\n";
      return 1;
    }
    out << "  report: " << options.reportDir << "\n";
  }
  if (temporary && !outcome.dataDir.empty()) {
    // Only a folder made for this run is removed, and only after a clean run; after a failure it
    // holds the save and the snapshot needed to look into it. An error while removing it is
    // ignored.
    if (outcome.Clean()) {
      std::error_code ec;
      fs::remove_all(outcome.dataDir, ec);
    } else {
      out << "  saved progress kept in " << outcome.dataDir << "\n";
    }
  }
  if (!outcome.snapshot.empty()) out << "  the screen at the failure: " << outcome.snapshot << "\n";
  out.flush();
  return outcome.Clean() ? 0 : 1;
}

}  // namespace Velmora::App
