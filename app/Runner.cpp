#include "app/Runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLocation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/StartupHooks.h"
#include "engine/input/sdl/SdlRumble.h"
#include "engine/render/SceneFade.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFeedback.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveFaults.h"
#include "game/tables/LevelStages.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/text/TextLanguage.h"
#include "platform/desktop/DesktopPlatform.h"

namespace Velmora::App {

using namespace Velmora::Engine;

namespace {

constexpr const char* kFirstScene = "Loading";

// Why the run cannot start in `scene` (at `stage`, when one is asked), or "".
std::string StartSceneProblem(const std::string& scene, std::optional<int> stage) {
  if (!SceneRegistry::Exists(scene)) return fmt::format("there is no scene '{}'", scene);
  if (!stage) return "";
  const auto levelScenes = LevelStages::Scenes();
  if (std::find(levelScenes.begin(), levelScenes.end(), scene) == levelScenes.end())
    return fmt::format("--stage means nothing for the scene '{}': it is not a level scene", scene);
  if (const auto count = LevelStages::Count(scene); count && *stage > *count)
    return fmt::format("there is no stage {} of '{}' (it has {})", *stage, scene, *count);
  return "";
}

}  // namespace

Runner::Runner(Options options) : m_options(std::move(options)) {}
// Defined here because the header only forward-declares ScopedPlatform, and destroying the
// unique_ptr needs the full type.
Runner::~Runner() = default;

bool Runner::Start() {
  if (!m_options.logFile.empty() && !Log::SetFile(m_options.logFile)) {
    Log::Error("cannot open the log file '{}'", m_options.logFile);
    return false;
  }
  Log::Info("{}", VersionLine());
  const AssetLocation& assets = AssetLocation::OfThisProcess();
  if (!assets.Found()) {
    Log::Error("{}", assets.problem);
    return false;
  }
  Log::Info("assets from {} ({})", assets.root.string(), assets.how);
  std::vector<std::filesystem::path> roots{AssetDatabase::DefaultRoot()};
  for (const auto& root : m_options.assetRoots) roots.emplace_back(root);
  AssetDatabase::Initialize(roots);
  AssetDatabase::IndexReport().LogAll();
  RemoteConfigManager::SetLevelMasterForRun(m_options.levelMaster);
  // The first scene (and a level scene's stage) are checked before anything runs or touches a save.
  const std::string first = m_options.scene.empty() ? kFirstScene : m_options.scene;
  const std::optional<int> stage = m_options.stageInTable ? m_options.stage : std::nullopt;
  if (std::string problem = StartSceneProblem(first, stage); !problem.empty()) {
    Log::Error("{}", problem);
    m_startFailureCode = 2;
    return false;
  }

  m_world = std::make_unique<World>();
  const std::string dataDir = m_options.dataDir.empty() ? DefaultDataDir() : m_options.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    Log::Error("cannot create the data directory '{}': {}", dataDir, ec.message());
    return false;
  }
  m_world->GetApplication().SetDataDirectory(dataDir);
  // The saved progress of this run's data directory (a process that runs the game twice, as tests
  // do, must not keep reading and writing the first run's store).
  DataSerializer::Open(dataDir);
  if (!m_options.saveFault.empty()) {
    std::string error;
    if (auto fault = SaveFaults::Parse(m_options.saveFault, error)) SaveFaults::Inject(*fault);
  }
  m_world->GetSystem<EventSystem>();  // pointer events reach scene objects even in scenes without a canvas
  // Scene changes are shown built and faded; taps and panels are told to the sound player.
  m_world->GetSystem<SceneFade>();
  m_world->GetSystem<UiFeedback>();
  m_world->GetRandom().Seed(m_options.seed.value_or(static_cast<unsigned long long>(std::random_device{}())));

  LoadReport sdkErrors;
  auto desktop = Platform::CreateDesktopPlatform(
      *m_world, {dataDir, m_options.sdkSettings, m_options.testDevice, m_options.headless ? nullptr : OpenSdlRumble()},
      sdkErrors);
  if (!desktop) {
    sdkErrors.LogAll();
    m_startFailureCode = 2;
    return false;
  }
  m_platform = std::make_unique<Platform::ScopedPlatform>(desktop->AsServices());

  TextLanguage::SetForThisRun(m_options.lang.empty() ? std::nullopt : TextLanguage::FromCode(m_options.lang));
  for (auto& hook : m_worldHooks) hook(*m_world);
  StartupHooks::RunAll();
  if (m_options.stage) GameManager::stage = *m_options.stage;
  m_world->LoadSceneNow(first);
  Log::Info("started in scene '{}' (data in {})", first, dataDir);
  if (!m_options.showAd.empty()) {
    Platform::Sdk().ShowAd(m_options.showAd, [position = m_options.showAd](const Platform::AdCompletion& done) {
      Log::Info("the ad '{}' opened by --show-ad ended: {}", position, Platform::AdResultName(done.result));
    });
  }
  for (auto& hook : m_startedHooks) hook(*m_world);
  return true;
}

int Runner::Loop() {
  const float frame = FrameSeconds();
  std::optional<long long> frameLimit;
  if (m_options.frames) frameLimit = *m_options.frames;
  if (m_options.seconds) {
    // Rounds up to whole frames: 0.02 s is about 1.2 frames and gives 2. The small subtraction
    // keeps a rounding error just above a whole number from adding a frame.
    const auto fromSeconds = static_cast<long long>(std::ceil(*m_options.seconds / frame - 1e-6));
    // With both limits given, the smaller one ends the run.
    frameLimit = frameLimit ? std::min(*frameLimit, fromSeconds) : fromSeconds;
  }
  for (long long i = 0; !frameLimit || i < *frameLimit; ++i) {
    if (m_world->GetApplication().IsQuitRequested()) break;
    m_world->Step(frame);
    bool keepGoing = true;
    // The observer is called before keepGoing is tested; the other way round, one that returns
    // false would keep the later ones from seeing this frame.
    for (auto& observer : m_observers) keepGoing = observer(*m_world) && keepGoing;
    if (!keepGoing) break;
  }
  // Stopping at a limit ends the game as a quit would: quit listeners save progress.
  if (!m_world->GetApplication().IsQuitRequested()) m_world->GetApplication().Quit();
  return m_exitCode;
}

}  // namespace Velmora::App
