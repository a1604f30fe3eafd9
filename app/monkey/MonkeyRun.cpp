/*
 * Plays the game unattended from one seed and turns what happened into a report and an exit code.
 * RunMonkey checks the options, opens the event log and calls PlayMonkey, which settles the seed,
 * weights and data directory before it creates a Session. The session launches the game again each
 * time it quits by itself, until the frames run out or the report is no longer clean. Within a
 * launch, AfterFrame counts, checks and then lets the player act, while sinks on the event log and
 * the log write into the same MonkeyReport, so the report must outlive the session.
 */
#include "app/monkey/MonkeyRun.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>

#include "app/Runner.h"
#include "app/automation/EventLogWriter.h"
#include "app/automation/ObjectTreeDump.h"
#include "app/automation/ScriptClock.h"
#include "app/automation/StateHash.h"
#include "app/monkey/SaveInvariants.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/StartupHooks.h"
#include "engine/ui/EventSystem.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameManager.h"
#include "game/services/LocalNotificationManager.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopPublisherSdk.h"

namespace Velmora::App {

namespace {

namespace fs = std::filesystem;

// 2026-03-14 09:00:00 UTC: the calendar of every monkey run starts here.
constexpr long long kEpochUnixSeconds = 1773478800;
constexpr double kDefaultSeconds = 60.0;
constexpr double kDefaultStuckSeconds = 60.0;
constexpr int kCheckFrames = 60;
constexpr int kProgressFrames = 60 * 10;  // a progress line every 10 s of game time
// Error lines past this number are only counted; Play adds one closing line that says how many
// there were.
constexpr std::size_t kErrorsKept = 20;
constexpr const char* kSnapshotFile = "monkey-failure.json";

// Draws of the monkey, the ads and each launch's game come from the one seed, apart.
std::uint64_t Derived(std::uint64_t seed, std::uint64_t stream) {
  // A splitmix64 step. The + 1 matters for seed 0 with stream 0: the mixing below maps 0 to 0, so
  // without it that pair would derive nothing but 0.
  std::uint64_t x = seed + 0x9E3779B97F4A7C15ULL * (stream + 1);
  x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31U);
}

// Game time is 60 frames a second. When both a frame count and seconds are given the smaller wins:
// 200 frames with 2.51 s gives min(200, 151) = 151. With neither, the limit is 60 * 60 = 3600
// frames.
long long FrameLimit(const Options& options) {
  std::optional<long long> limit;
  if (options.frames) limit = *options.frames;
  if (options.seconds) {
    // Rounds a part frame up, but first takes off a millionth so that a product a hair above a
    // whole number does not gain a frame: 150.6 becomes 151, 150.0000000001 stays 150.
    const auto fromSeconds = static_cast<long long>(std::ceil(*options.seconds * 60.0 - 1e-6));
    limit = limit ? std::min(*limit, fromSeconds) : fromSeconds;
  }
  return limit.value_or(static_cast<long long>(kDefaultSeconds * 60.0));
}

std::string MakeTemporaryDataDir() {
  std::string pattern = (fs::temp_directory_path() / "velmora-monkey-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so `pattern` is the finished path afterwards. The
  // empty string tells PlayMonkey that no directory could be made.
  if (mkdtemp(pattern.data()) == nullptr) return "";
  return pattern;
}

// The scenes a player can meet: the flow's own and the level table's.
void ListGameScenes(MonkeyReport& report) {
  std::vector<std::string> names = {SceneNames::Loading, SceneNames::Introduction, SceneNames::Room,
                                    SceneNames::Gift,    SceneNames::Relation,     SceneNames::FakeReward};
  // Levels share scenes, so a name is added only the first time it turns up; the order is the
  // flow's scenes, then the level table's.
  for (const auto& date : LevelMasterPack::Get()->dates)
    for (const auto& level : date.levels)
      if (std::find(names.begin(), names.end(), level.scene) == names.end()) names.push_back(level.scene);
  for (const auto& name : names)
    (Engine::SceneRegistry::Exists(name) ? report.gameScenes : report.missingScenes).push_back(name);
}

// Everything the store holds, as a number that changes when any value does.
std::uint64_t SavedState() {
  auto& store = DataSerializer::Instance();
  // FNV-1a over "key=value" texts. The result depends on the order of the keys as well, so equal
  // contents hash alike only while CachedKeys lists them in the same order.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const auto& key : store.CachedKeys()) {
    const CacheData* entry = store.Entry(key);
    // A disabled entry counts as absent, so disabling one changes the hash just as changing a
    // value does.
    if (entry == nullptr || entry->Disabled) continue;
    const std::string text = key + "=" + SaveValueToJson(entry->Data).dump();
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  }
  return hash;
}

// The level arrives as text. A missing, non-text, non-numeric or overflowing value gives 0, so
// such events are still counted, under level 0.
int LevelOf(const nlohmann::json& data) {
  const auto it = data.find("level");
  if (it == data.end() || !it->is_string()) return 0;
  try {
    return std::stoi(it->get<std::string>());
  } catch (const std::exception&) {
    return 0;
  }
}

// One monkey run over as many launches as it takes. The player, the error count and the report
// span the launches; the runner and its world belong to a single one.
class Session {
 public:
  // The player is built from report.seed and report.weights, so both must be set before the
  // session is made. Stream 0 is the player's.
  Session(const Options& options, MonkeyReport& report)
      : m_options(options),
        m_report(report),
        m_player(Derived(report.seed, 0), report.weights),
        m_stuck(options.stuckSeconds.value_or(kDefaultStuckSeconds), [] { return SavedState(); }) {
    // Both sinks capture `this`, which is why the destructor removes them and copying is deleted.
    m_events = Engine::EventLog::AddSink([this](const Engine::EventRecord& record) { Heard(record); });
    m_log = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view message) {
      if (level == Engine::LogLevel::Warning) ++m_report.warnings;
      if (level != Engine::LogLevel::Error) return;
      if (m_report.errors.size() < kErrorsKept) m_report.errors.push_back(fmt::format("{}: {}", Where(), message));
      ++m_errorCount;
    });
  }
  ~Session() {
    Engine::EventLog::RemoveSink(m_events);
    Engine::Log::RemoveSink(m_log);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Each launch gets only the frames still left of the limit. A limit of 0 launches nothing. The
  // state hash is overwritten at the end of each launch, so the last one stands.
  void Play(const std::string& dataDir, long long frameLimit, std::string* stateHash) {
    m_dataDir = dataDir;
    while (m_report.frames < frameLimit && m_report.Clean()) {
      if (!Launch(dataDir, frameLimit - m_report.frames, stateHash)) break;
    }
    m_report.input = m_player.Counts();
    // With 23 errors logged, 20 lines are held and this adds "... and 3 more".
    if (m_errorCount > static_cast<int>(m_report.errors.size()))
      m_report.errors.push_back(
          fmt::format("... and {} more", m_errorCount - static_cast<int>(m_report.errors.size())));
  }

 private:
  // One launch of the game; false when it should not be launched again.
  bool Launch(const std::string& dataDir, long long frames, std::string* stateHash) {
    // A launch is a new process as far as the game can tell: start-up hooks again, the saved values read afresh,
    // and the notification channel registered with this launch's notification service.
    Engine::StartupHooks::ResetRunState();
    // Must come before the runner starts, so that the game reads what the last launch left on disk
    // and not values still cached from it.
    DataSerializer::Open(dataDir);
    LocalNotificationManager::SetNotification(nullptr);
    Options options = m_options;
    options.headless = true;
    options.dataDir = dataDir;
    options.frames = static_cast<int>(std::min<long long>(frames, INT32_MAX));
    // The run's limit has already been turned into frames; leaving the seconds set would give each
    // launch a second limit of its own.
    options.seconds.reset();
    // Streams from 2 up seed the game: the first launch uses 2, the next 3. The ads use 1000 plus
    // the count after the increment below, so 1001 for the first launch.
    options.seed = Derived(m_report.seed, 2 + static_cast<std::uint64_t>(m_report.launches));
    const long long startFrame = m_report.frames;
    ++m_report.launches;
    m_player.Reset();
    m_stuck.Restart();
    m_quitByGame = false;

    Runner runner(options);
    // The calendar carries on from the frames already played: a launch that begins at frame 1800
    // starts 30 s after the epoch.
    runner.AddWorldHook([this, startFrame](Engine::World& world) {
      m_clock.Set(world, kEpochUnixSeconds + startFrame / 60);
      if (auto desktop = std::dynamic_pointer_cast<Platform::DesktopPublisherSdk>(Platform::Installed().sdk))
        desktop->AnswerAtRandom(Derived(m_report.seed, 1000 + static_cast<std::uint64_t>(m_report.launches)));
    });
    runner.AddStartedHook([this](Engine::World&) {
      if (m_report.gameScenes.empty() && m_report.missingScenes.empty()) ListGameScenes(m_report);
    });
    runner.AddFrameObserver([this](Engine::World& world) { return AfterFrame(world); });
    // Until the start succeeds there is no world to ask, and Where() then gives the frame alone
    // for errors logged meanwhile.
    m_world = nullptr;
    const bool started = runner.Start();
    if (!started) {
      // A failed start is reported once, as the start problem, so the error lines and their count
      // are cleared. The report still does not count as clean, because startProblem is never empty
      // here.
      m_report.startProblem = m_errorCount > 0 && !m_report.errors.empty() ? m_report.errors.back() : "see the log";
      m_report.errors.clear();
      m_errorCount = 0;
      return false;
    }
    m_world = &runner.GetWorld();
    runner.Loop();
    // The game has quit and flushed: what is on disk now is what the next launch finds.
    Check("after the game closed");
    if (stateHash != nullptr) *stateHash = StateHash(runner.GetWorld());
    // Disposables is static and would otherwise carry its contents into the next launch; it is
    // emptied while this launch's runner still exists.
    GameManager::Disposables.Clear();
    // The runner is destroyed on return, and anything logged during that must not reach its world
    // through Where().
    m_world = nullptr;
    if (m_quitByGame) ++m_report.quitsByGame;
    // Only a quit by the game leads to another launch. Running out of frames or a failure leaves
    // the flag false and ends Play's loop.
    return m_quitByGame;
  }

  // One line on standard error (the report goes to standard output): how far, where, and what it met.
  void Progress(Engine::World& world) const {
    int clears = 0;
    int fails = 0;
    for (const auto& [level, count] : m_report.cleared) clears += count;
    for (const auto& [level, count] : m_report.failed) fails += count;
    std::cerr << fmt::format(
        "monkey: {} s of game time, in '{}', {} scenes seen, {} clears, {} game overs, {} ads, {} "
        "errors\n",
        m_report.frames / 60, world.ActiveSceneName(), m_report.scenes.size(), clears, fails, m_report.adsShown,
        m_errorCount);
  }

  // Runs after each frame, and the order matters: the frame is counted first so that messages
  // carry its number, checks come next, and the player acts last, so a failure snapshot shows the
  // screen before any new input. Returns false once the report is not clean.
  bool AfterFrame(Engine::World& world) {
    m_world = &world;
    m_clock.AfterFrame(world);
    ++m_report.frames;
    m_report.Visit(world.ActiveSceneName()).frames += 1;
    // The frame still counts, but the player gives no input to a game that is closing. Saved
    // progress is checked after the loop ends instead.
    if (world.GetApplication().IsQuitRequested()) {
      m_quitByGame = true;
      return true;
    }
    m_stuck.AfterFrame(world);
    if (m_stuck.Stuck()) m_report.stuck = m_stuck.Stuck();
    // Strictly greater, so of two equally long stretches the first is kept.
    if (m_stuck.StillSeconds() > m_report.longestStill.seconds)
      m_report.longestStill = {world.ActiveSceneName(), m_stuck.StillSeconds(), world.GetTime().frameCount,
                               world.GetTime().timeScale};
    if (m_report.frames % kCheckFrames == 0) Check("while playing");
    if (m_report.frames % kProgressFrames == 0 && !m_options.quiet) Progress(world);
    if (!m_report.Clean()) {
      Snapshot(world);
      return false;
    }
    m_player.AfterFrame(world);
    return true;
  }

  // What the screen held when the run failed, for a look afterwards: the
  // things the monkey could have worked and the whole object tree.
  void Snapshot(Engine::World& world) {
    nlohmann::ordered_json snapshot;
    snapshot["frame"] = m_report.frames;
    snapshot["scene"] = world.ActiveSceneName();
    snapshot["timeScale"] = world.GetTime().timeScale;
    nlohmann::ordered_json targets = nlohmann::ordered_json::array();
    // Targets without an object have no path to name and are left out.
    for (const auto& target : world.GetSystem<Engine::EventSystem>().InteractableTargets())
      if (target.object)
        targets.push_back({{"object", target.object->GetTransform().Path()},
                           {"x", target.screenPosition.x},
                           {"y", target.screenPosition.y}});
    snapshot["targets"] = targets;
    snapshot["tree"] = DumpObjectTree(world);
    const fs::path path = fs::path(m_dataDir) / kSnapshotFile;
    std::ofstream file(path, std::ios::binary);
    // The replace handler substitutes bytes that are not valid UTF-8; by default dump would throw
    // on them and the snapshot would be lost.
    file << snapshot.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    // The path goes into the report only if the stream is still good, so a file that could not be
    // opened is not named.
    if (file) m_report.snapshot = path.string();
  }

  // Adds when and where to each broken rule, for example "(while playing at frame 120 in scene
  // '...')". Without a world it does nothing and does not count as a check.
  void Check(const char* when) {
    if (m_world == nullptr) return;
    ++m_report.invariantChecks;
    for (const auto& failure : CheckSaveInvariants(DataSerializer::Instance(), *LevelMasterPack::Get()))
      m_report.invariantFailures.push_back(fmt::format("{} ({} {})", failure, when, Where()));
  }

  // Builds the report's tallies from events alone: "scene" events count loads, "sdk" events count
  // level results and ads. An ad that completes without a result is counted under "?".
  void Heard(const Engine::EventRecord& record) {
    if (record.type == "scene") {
      m_report.Visit(record.data.value("name", std::string())).loads += 1;
      return;
    }
    if (record.type != "sdk") return;
    const std::string op = record.data.value("op", std::string());
    if (op == "ReportLevelFinish") m_report.cleared[LevelOf(record.data)] += 1;
    if (op == "ReportLevelFail") m_report.failed[LevelOf(record.data)] += 1;
    if (op == "ShowAd") ++m_report.adsShown;
    if (op == "AdCompleted") m_report.adResults[record.data.value("result", std::string("?"))] += 1;
  }

  std::string Where() const {
    if (m_world == nullptr) return fmt::format("at frame {}", m_report.frames);
    return fmt::format("at frame {} in scene '{}'", m_report.frames, m_world->ActiveSceneName());
  }

  const Options& m_options;
  MonkeyReport& m_report;
  MonkeyPlayer m_player;
  StuckDetector m_stuck;
  ScriptClock m_clock;
  // Null whenever no launch is running; Check and Where test it before use.
  Engine::World* m_world = nullptr;
  std::string m_dataDir;
  bool m_quitByGame = false;
  // Counts the errors that were not kept as well, so it can exceed the number of lines in the
  // report.
  int m_errorCount = 0;
  int m_events = 0;
  int m_log = 0;
};

}  // namespace

// Settings have the form name=number and apply in order, so those before a bad one have already
// changed `weights` when the problem is returned. strtod reads text that is not a number as 0.
std::string ReadWeights(const Options& options, MonkeyWeights& weights) {
  for (const auto& setting : options.monkeyWeights) {
    const auto eq = setting.find('=');
    const std::string name = setting.substr(0, eq);
    if (eq == std::string::npos || !weights.Set(name, std::strtod(setting.c_str() + eq + 1, nullptr)))
      return "--monkey-weight: no kind of gesture is called '" + name + "' (" + MonkeyWeights{}.Describe() + ")";
  }
  return "";
}

MonkeyOutcome PlayMonkey(const Options& options) {
  MonkeyOutcome outcome;
  MonkeyReport& report = outcome.report;
  // The seed goes into the report even when it was drawn here, so that the run can be played
  // again.
  report.seed = options.seed.value_or(std::random_device{}());
  if (std::string problem = ReadWeights(options, report.weights); !problem.empty()) {
    report.startProblem = problem;
    return outcome;
  }
  outcome.dataDir = options.dataDir.empty() ? MakeTemporaryDataDir() : options.dataDir;
  if (outcome.dataDir.empty()) {
    report.startProblem = "cannot make a temporary data directory";
    return outcome;
  }
  Engine::Screen::SetSize(options.width, options.height);
  {
    // The inner block ends the session, and with it both sinks, before the report is completed and
    // returned.
    Session session(options, report);
    session.Play(outcome.dataDir, FrameLimit(options), options.stateHash ? &outcome.stateHash : nullptr);
  }
  report.peakMemoryKb = PeakMemoryKb();
  return outcome;
}

int RunMonkey(const Options& options, std::ostream& out, std::ostream& err) {
  if (!options.scriptFile.empty() || !options.recordFile.empty()) {
    err << "velmora: --monkey plays by itself; it does not go with --script or --record\n";
    return 2;
  }
  // A trial reading, thrown away: bad weights end the command with code 2 before an event file is
  // opened. PlayMonkey reads them again into its report.
  MonkeyWeights weights;
  if (std::string problem = ReadWeights(options, weights); !problem.empty()) {
    err << "velmora: " << problem << "\n";
    return 2;
  }
  // Declared in this order so that logLines is destroyed first, while the event writer still
  // exists.
  std::unique_ptr<EventLogWriter> events;
  std::unique_ptr<LogLinesToEventLog> logLines;
  if (!options.eventsFile.empty()) {
    events = std::make_unique<EventLogWriter>();
    if (!events->Open(options.eventsFile)) {
      err << "velmora: cannot write the event log '" << options.eventsFile << "'\n";
      return 2;
    }
    logLines = std::make_unique<LogLinesToEventLog>();
  }
  const bool temporary = options.dataDir.empty();
  const MonkeyOutcome outcome = PlayMonkey(options);
  out << outcome.report.ToText();
  if (options.stateHash) out << "state-hash: " << outcome.stateHash << "\n";
  if (temporary && !outcome.dataDir.empty()) {
    if (outcome.report.Clean()) {
      // The error_code form does not throw for a folder that cannot be removed, and the exit code
      // still follows the report alone.
      std::error_code ec;
      fs::remove_all(outcome.dataDir, ec);
    } else {
      out << "  saved progress kept in " << outcome.dataDir << "\n";
    }
  }
  out.flush();
  return outcome.report.Clean() ? 0 : 1;
}

}  // namespace Velmora::App
