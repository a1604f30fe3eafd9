/*
 * Drives the loop from level to level. StartLevel resolves the saved level, sets the stage and
 * loads the scene; the hook on scene loads then calls ObserveGameEvent, which initialises the
 * level scene and subscribes to its streams. A clear is booked by AchieveLevel, while a finish
 * saves and goes through the gift, relation and fake-reward checks until one scene is loaded. The
 * shared state is the saved level, the static stage and Disposables, and the stage must be set
 * before a load because Init receives it afterwards.
 */
#include "game/flow/GameManager.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "game/common/SceneNames.h"
#include "game/common/StartupOrder.h"
#include "game/flow/GiftManager.h"
#include "game/flow/IGameScene.h"
#include "game/flow/LevelStatistics.h"
#include "game/flow/RelationUtil.h"
#include "game/flow/SceneManager.h"
#include "game/flow/SoundsManager.h"
#include "game/save/SaveData.h"

namespace Velmora {

using Engine::Log;
using Engine::World;

// Lives in memory only. StartLevel takes it from the level's table row and the debug options may
// override it.
int GameManager::stage = 1;
Engine::CompositeDisposable GameManager::Disposables;

namespace {

[[maybe_unused]] const bool registered =
    (Engine::StartupHooks::Register(StartupOrder::GameManager, "GameManager.Initialize",
                                    [] { GameManager::Initialize(); }),
     true);

// One per world: the world's scene loads observed for the game manager.
class GameManagerHooks final : public Engine::EngineSystem {
 public:
  explicit GameManagerHooks(World&) {
    m_sceneLoaded = SceneManager::OnSceneLoadedAsObservable().Subscribe([] { GameManager::ObserveGameEvent(); });
  }
  // Ends the subscription with its world, so that a later scene load does not call back through a
  // system that is gone.
  ~GameManagerHooks() override { m_sceneLoaded.Dispose(); }

 private:
  Engine::Disposable m_sceneLoaded;
};

// A meta scene this build does not ship yet is passed over rather than left
// the player in the level scene with nowhere to go.
bool Shipped(const char* scene) {
  if (SceneManager::Exists(scene)) return true;
  Log::Warning("scene '{}' is not in this build; the flow goes on without it", scene);
  return false;
}

}  // namespace

void GameManager::Initialize() {
  World* world = World::CurrentOrNull();
  if (world == nullptr) return;
  world->GetApplication().SetVSyncCount(0);
  world->GetApplication().SetTargetFrameRate(60);
  // Called for its effect: the system's constructor makes the subscription to scene loads.
  world->GetSystem<GameManagerHooks>();
}

std::optional<LevelData> GameManager::GetCurrentLevelData() {
  const auto master = LevelMasterPack::Get();
  const int level = SaveData::Level();
  // With 40 levels, a saved 57 is rewritten to 1 and level 1 is returned. Callers that only ask,
  // such as IsBonusLevelNext, can therefore change the saved level too.
  if (auto data = master->Get(level)) return data;
  if (master->Max() == 0) {
    Log::Error("the level table has no levels; level {} cannot start", level);
    return std::nullopt;
  }
  Log::Warning("saved level {} is outside the level table (1 to {}); level 1 is played instead", level, master->Max());
  SaveData::SetLevel(1);
  return master->Get(1);
}

void GameManager::StartLevel() {
  const auto level = GetCurrentLevelData();
  if (!level) return;
  stage = level->stage;
  LoadLevel(*level);
  // Reads the saved level again, after GetCurrentLevelData may have replaced it, so the report
  // names the level really played.
  LevelStatistics::ReportStart(SaveData::Level());
}

void GameManager::LoadLevel(const LevelData& level) { SceneManager::LoadScene(level.scene); }

bool GameManager::IsBonusLevel(const LevelData& level) {
  // Must precede the list, which contains "Find" without regard to stage: stage 1 gives false
  // here, stage 2 falls through and gives true.
  if (level.scene == "Find" && level.stage == 1) return false;
  for (auto bonus : bonusLevel)
    if (level.scene == bonus) return true;
  return false;
}

bool GameManager::IsBonusLevelNext() {
  const auto level = GetCurrentLevelData();
  return level && IsBonusLevel(*level);
}

void GameManager::ObserveGameEvent() {
  IGameScene* scene = World::Current().FindObjectOfType<IGameScene>();
  // Scenes without an IGameScene, such as a menu, have no level to watch and leave the stage
  // unused.
  if (scene == nullptr) return;
  scene->Init(stage);
  // Drops the subscriptions to the previous level scene before new ones are added, so one clear is
  // not booked through two sets.
  Disposables.Clear();
  // A clear after a game over does not count; the booking waits one frame.
  Disposables.Add(
      scene->OnGameClearAsObservable().TakeUntil(scene->OnGameOverAsObservable()).DelayFrame(1).Subscribe([] {
        AchieveLevel();
      }));
  Disposables.Add(scene->OnGameFinishAsObservable().Subscribe([](bool cleared) {
    Log::Info("OnGameFinishAsObservable === {}", cleared);
    SaveData::Apply();
    SelectInterstitialState(cleared);
  }));
  // A high-water mark: it only rises here, so it stays put when the saved level wraps back to 1.
  if (SaveData::StartLevel() < SaveData::Level()) SaveData::SetStartLevel(SaveData::Level());
}

void GameManager::AchieveLevel() {
  // Kept before SetLevel moves the saved level on; the achieved level and the finish report both
  // need the old number.
  const int cleared = SaveData::Level();
  Log::Info("AchieveLevel === {}", cleared);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_successSound();
  if (SaveData::AchieveLevel() < cleared) SaveData::SetAchieveLevel(cleared);
  int next = cleared + 1;
  // After the last level the game starts over: with 40 levels, clearing 12 stores 13 and clearing
  // 40 stores 1.
  if (next > LevelMasterPack::Get()->Max()) next = 1;
  SaveData::SetLevel(next);
  RelationUtil::IncreaseRelationGauge();
  // Comes after the level and the relation gauge are changed, so both reach the save in one
  // checkpoint.
  SaveData::Apply();
  // The report names the level that was cleared, like its start report.
  LevelStatistics::ReportFinish(cleared);
}

void GameManager::SelectInterstitialState(bool cleared) {
  if (cleared && SaveData::GiftGauge() >= 1.0F) {
    if (GiftManager::HasGift()) {
      // When the gift scene is not shipped, the gauge stays full and the flow goes on to the next
      // choice.
      if (Shipped(SceneNames::Gift)) {
        StartGift();
        return;
      }
    } else {
      // No gift left (or a gift name the skin table lacks): a full gauge has nothing to hand over.
      Log::Info("the gift gauge is full but no gift skin is left; the gauge starts again");
      SaveData::SetGiftGauge(0.0F);
      SaveData::Apply();
    }
  }
  // The interstitial was offered before the result (interstitial_before_result is 1).
  StartNextSceneOnFinishGame(cleared);
}

void GameManager::StartNextSceneOnFinishGame(bool cleared) {
  // Shipped is tested last, so its warning appears only when the scene was really due. After a
  // game over both conditions fail at once and StartLevel loads the unchanged saved level; after a
  // clear it relies on AchieveLevel having stored the next one.
  if (cleared && RelationUtil::IsRelationSceneEnable() && Shipped(SceneNames::Relation)) {
    StartRelation();
    return;
  }
  if (cleared && FakeRewardUtil::IsFakeRewardSceneEnable() && Shipped(SceneNames::FakeReward)) {
    StartFakeReward();
    return;
  }
  StartLevel();
}

void GameManager::StartGift() { SceneManager::LoadScene(SceneNames::Gift); }
void GameManager::StartRelation() { SceneManager::LoadScene(SceneNames::Relation); }
void GameManager::StartFakeReward() { SceneManager::LoadScene(SceneNames::FakeReward); }

}  // namespace Velmora
