/*
 * Runs one pouring round. Init loads the stage row and fills the shelf; a bottle click leads
 * through PlayPour to the glass view, where pointer presses tilt and release the bottle, and the
 * back button returns to the shelf. Update tests the liquid's state each frame, and Decide lets
 * just one ending through, after which clicks and presses are ignored. m_row marks a loaded stage,
 * m_pouring the glass view, and m_ending a decided round.
 */
#include "game/minigames/pour_drinks/PourDrinksScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/save/SaveData.h"
#include "game/services/HapticManager.h"
#include "game/tables/RemoteConfigManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::PourDrinks::PourDrinksScene, "PourDrinksScene")

namespace Velmora::Game::PourDrinks {

using namespace Velmora::Engine;

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void PourDrinksScene::Awake() {
  // Only a reward reported as true skips the stage; a false one changes nothing.
  OnClearRewardAsObservable()
      .Where([](bool rewarded) { return rewarded; })
      .Subscribe([this](bool) { OnGameSkip(); })
      .AddTo(*this);
  if (BackButton* back = backButton.Get())
    back->OnClickAsObservable().Subscribe([this](Unit) { OnBackButtonClick(); }).AddTo(*this);
  if (GameObject* detector = inputDetector.Get()) {
    OnPointerDownAsObservable(*detector).Subscribe([this](const PointerEventData&) { OnPointerDown(); }).AddTo(*this);
    OnPointerUpAsObservable(*detector).Subscribe([this](const PointerEventData&) { OnPointerUp(); }).AddTo(*this);
  }
}

// True only for stage 1 with the start level below the current one: 3 and 4 give true, 4 and 4
// give false.
bool PourDrinksScene::IsFirstPlayOf(int stage) { return stage == 1 && SaveData::StartLevel() < SaveData::Level(); }

// A missing row or a correctDrink outside the list returns before m_row is set, and OnBottleClick
// ignores clicks without it, so a bad stage cannot be played.
void PourDrinksScene::Init(int stage) {
  isFirstPlay = IsFirstPlayOf(stage);
  auto master = stageMaster.Get();
  const StageData* row = master ? master->Get(stage) : nullptr;
  if (row == nullptr) {
    Log::Error("the pour stage table '{}' has no stage {}", stageMaster.name, stage);
    return;
  }
  const DrinkData* wanted = row->CorrectDrink();
  if (wanted == nullptr) {
    Log::Error("pour stage {}: correctDrink {} is not one of its {} drinks", stage, row->correctDrink,
               row->drinks.size());
    return;
  }
  // The scene keeps its own copy of the row for later clicks, as the table is held here only by a
  // local.
  m_row = *row;
  SetupBackground(*m_row);
  if (Graphic* icon = bottleIcon.Get()) icon->color = wanted->bottleIconColor;
  // The callback captures the reference and the flag by value rather than the scene. It is
  // scheduled on later plays too, where it switches the hint off.
  Ref<GameObject> tap = tutorialUITap;
  const bool show = isFirstPlay;
  m_tapHint = Tweens::DelayedCall(
      TapHintDelay, [tap, show] { SetActive(tap, show); }, TimeMode::Unscaled);
  m_tapHint.SetLink(GetGameObject());
  SetupShelf(*m_row);
}

// Without a background name the scene's own glass stays in use and the solver's collider list is
// left as it is.
void PourDrinksScene::SetupBackground(const StageData& row) {
  if (row.background.name.empty()) return;
  GameObject* built = Instantiate(row.background);
  if (built == nullptr) {
    Log::Error("the pour background '{}' cannot be built", row.background.name);
    return;
  }
  // A background that brings its own glass pours into that one.
  if (GlassController* own = built->GetComponentInChildren<GlassController>(true)) glass = own;
  GlassController* g = glass.Get();
  FluidCollisionEventHandler* handler = fluidHandler.Get();
  FluidSolver* solver = handler != nullptr ? handler->Solver() : nullptr;
  if (g == nullptr || solver == nullptr) return;
  for (Collider* collider : g->GetGameObject().GetComponentsInChildren<Collider>(true)) {
    bool known = false;
    // A collider already in the solver's list is skipped, so wiring the glass by hand as well does
    // not enter it twice.
    for (const auto& c : solver->colliders) known = known || c.Get() == collider;
    if (!known) solver->colliders.emplace_back(collider);
  }
}

void PourDrinksScene::SetupShelf(const StageData& row) {
  Transform* shelf = bottleParent.Get();
  const int n = static_cast<int>(row.drinks.size());
  // The index is zero-based in the click handler but one-based in the name: drink 0 is "Bottle1".
  // A bottle that cannot be built ends the loop, and those before it stay usable.
  for (int i = 0; i < n; ++i) {
    GameObject* bottle = Instantiate(bottlePrefab, shelf);
    if (bottle == nullptr) {
      Log::Error("the shelf bottle '{}' cannot be built", bottlePrefab.name);
      return;
    }
    bottle->SetName("Bottle" + std::to_string(i + 1));
    Transform& t = bottle->GetTransform();
    Vector3 p = t.LocalPosition();
    p.x = ShelfX(i, n, bottleSpace);
    t.SetLocalPosition(p);
    if (Renderer* r = bottle->GetComponentInChildren<Renderer>(true))
      r->GetMaterial().SetColor("_EmissionColor", row.drinks[static_cast<size_t>(i)].bottleColor);
    // The subscription is tied to the bottle, not to the scene, so it ends with the object it
    // listens to.
    OnPointerClickAsObservable(*bottle)
        .Subscribe([this, i](const PointerEventData&) { OnBottleClick(i); })
        .AddTo(*bottle);
    m_bottles.emplace_back(bottle);
  }
}

void PourDrinksScene::OnBottleClick(int index) {
  // Also refuses a pick once an ending is decided, for example after a skip from the shelf.
  if (!m_row || IsDecided() || index < 0 || index >= static_cast<int>(m_row->drinks.size())) return;
  HapticManager::ImpactMedium();
  m_chosen = index;
  // correctDrink is zero-based like the index. A wrong drink is still poured, and the result shows
  // only at the end; going back and picking again overwrites this flag.
  isCorrectDrink = index == m_row->correctDrink;
  // Stops a hint still waiting for its delay from appearing over the glass view; PlayPour hides
  // one already on screen.
  if (m_tapHint.IsActive()) m_tapHint.Kill();
  PlayPour(m_row->correctAmount, m_row->drinks[static_cast<size_t>(index)]);
}

// Switches from shelf to glass: shelf and wanted-drink panel go, and the input area, back button,
// glass and bottle come. Missing parts are skipped, so the view still changes without them.
void PourDrinksScene::PlayPour(float waterLevel, const DrinkData& drink) {
  if (Graphic* icon = bottleIcon.Get())
    if (Transform* panel = icon->GetTransform().Parent()) panel->GetGameObject().SetActive(false);
  if (Transform* shelf = bottleParent.Get()) shelf->GetGameObject().SetActive(false);
  SetActive(inputDetector, true);
  if (BackButton* back = backButton.Get()) back->Show();
  if (GlassController* g = glass.Get()) {
    g->GetGameObject().SetActive(true);
    g->Init(waterLevel, drink.glassLineColor);
  } else {
    Log::Warning("the pour scene has no glass");
  }
  if (BottleController* bottle = selectedBottle.Get()) {
    // The bottle is shown before it is set up; its OnEnable raises "IsIn", without which Tilt
    // would ignore the finger.
    bottle->GetGameObject().SetActive(true);
    bottle->Init(drink.fluidColor);
    if (Renderer* r = bottle->GetGameObject().GetComponentInChildren<Renderer>(true))
      r->GetMaterial().SetColor("_EmissionColor", drink.bottleColor);
  } else {
    Log::Warning("the pour scene has no bottle to pour with");
  }
  SetActive(tutorialUITap, false);
  // A hint left from an earlier pick is cancelled first, so going back and forth leaves at most
  // one pending.
  m_holdHint.Kill();
  if (isFirstPlay) {
    Ref<GameObject> hold = tutorialUIHold;
    m_holdHint = Tweens::DelayedCall(
        HoldHintDelay, [hold] { SetActive(hold, true); }, TimeMode::Unscaled);
    m_holdHint.SetLink(GetGameObject());
  }
  m_pouring = true;
  if (VirtualCameraManager* cameras = cameraMgr.Get()) cameras->Switch(GlassCamera);
}

// Undoes PlayPour. Clearing m_pouring at once makes a second click during the button's "out"
// motion do nothing.
void PourDrinksScene::OnBackButtonClick() {
  if (!m_pouring || IsDecided()) return;
  m_pouring = false;
  m_holdHint.Kill();
  SetActive(tutorialUIHold, false);
  if (Graphic* icon = bottleIcon.Get())
    if (Transform* panel = icon->GetTransform().Parent()) panel->GetGameObject().SetActive(true);
  if (Transform* shelf = bottleParent.Get()) shelf->GetGameObject().SetActive(true);
  SetActive(inputDetector, false);
  if (BackButton* back = backButton.Get()) back->Hide();
  if (GlassController* g = glass.Get()) g->GetGameObject().SetActive(false);
  if (BottleController* bottle = selectedBottle.Get()) {
    // A finger still down would leave the stream running when the bottle is shown again.
    bottle->Revert();
    bottle->GetGameObject().SetActive(false);
    bottle->KillAll();
  }
  if (VirtualCameraManager* cameras = cameraMgr.Get()) cameras->Switch(ShelfCamera);
}

// Once an ending is decided neither press nor release reaches the bottle, so a finger still held
// cannot start the stream again after MoveOut.
void PourDrinksScene::OnPointerDown() {
  if (IsDecided()) return;
  if (BottleController* bottle = selectedBottle.Get()) bottle->Tilt();
}

void PourDrinksScene::OnPointerUp() {
  if (IsDecided()) return;
  if (BottleController* bottle = selectedBottle.Get()) bottle->Revert();
}

void PourDrinksScene::Update() { CheckEnd(); }

// The tests run in order of priority and each leads to Decide, so a single routine is started per
// round. A scene without the fluid handler can end only by a skip.
void PourDrinksScene::CheckEnd() {
  if (IsDecided() || HasEnded()) return;
  const FluidCollisionEventHandler* handler = fluidHandler.Get();
  if (handler == nullptr) return;
  // Within one frame a spill wins over the other endings.
  if (handler->IsOverflow()) {
    if (Decide(PourEnding::Spill)) StartTask(GameOverRoutine(), this);
    return;
  }
  // A full glass ends the round only when the setting is 1; otherwise it falls through, and the
  // round goes on until the liquid spills or settles.
  if (handler->IsFull() && RemoteConfigManager::pour_drinks_modify() == 1) {
    if (Decide(PourEnding::Full)) StartTask(isCorrectDrink ? GameClearRoutine() : GameOverRoutine(), this);
    return;
  }
  const BottleController* bottle = selectedBottle.Get();
  const bool pouring = bottle != nullptr && bottle->IsPouring();
  // All three conditions are needed: an empty glass has level 0, and a stream still running may
  // hold the level steady. A mean of 0.2 with a spread of 0.003 and the emitter at speed 0 counts
  // as settled.
  if (handler->WaterLevel() > 0.0F && !handler->IsMoveWaterLevel() && !pouring) {
    if (Decide(PourEnding::Settled)) StartTask(isCorrectDrink ? GameClearRoutine() : GameOverRoutine(), this);
  }
}

// The first ending wins: later calls return false, and callers act only on true. Killing both
// hints here keeps a delayed one from appearing after the in-game UI is hidden.
bool PourDrinksScene::Decide(PourEnding ending) {
  if (IsDecided()) return false;
  m_ending = ending;
  m_tapHint.Kill();
  m_holdHint.Kill();
  return true;
}

// Goes straight to the clear screen without the EndWait pause or a camera change. A reward that
// arrives after another ending is dropped by Decide.
void PourDrinksScene::OnGameSkip() {
  if (!Decide(PourEnding::Skip)) return;
  if (BottleController* bottle = selectedBottle.Get()) bottle->MoveOut();
  ShowGameClearUI(SkipWait);
}

void PourDrinksScene::HideInGameUI() {
  GameSceneBase::HideInGameUI();
  SetActive(tutorialUIHold, false);
  SetActive(tutorialUITap, false);
  // The object is switched off directly instead of through Hide, so the button disappears without
  // its "out" motion.
  if (BackButton* back = backButton.Get()) back->GetGameObject().SetActive(false);
}

// MoveOut comes before the wait so that the stream stops at once, while the camera and the clear
// screen follow after EndWait. References are read again after the wait, since objects may have
// gone in the meantime.
Task PourDrinksScene::GameClearRoutine() {
  HideInGameUI();
  if (BottleController* bottle = selectedBottle.Get()) bottle->MoveOut();
  co_await Delay(EndWait);
  if (VirtualCameraManager* cameras = cameraMgr.Get()) cameras->Switch(ShelfCamera);
  ShowGameClearUI(ClearWait);
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Smile);
    girl->SetHeartEffect(true, false);
  } else {
    Log::Warning("the pour scene has no girl to smile");
  }
}

// Follows the same order as GameClearRoutine: the stream stops first, then the wait, the shelf
// camera and the result screen, and the girl's reaction last.
Task PourDrinksScene::GameOverRoutine() {
  HideInGameUI();
  if (BottleController* bottle = selectedBottle.Get()) bottle->MoveOut();
  co_await Delay(EndWait);
  if (VirtualCameraManager* cameras = cameraMgr.Get()) cameras->Switch(ShelfCamera);
  ShowGameOverUI();
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Upset);
    girl->SetAngryEffect(true);
  } else {
    Log::Warning("the pour scene has no girl to be upset");
  }
}

Json PourDrinksScene::StageFacts() const {
  // The drink is reported one-based, matching the shelf names: m_chosen 0 becomes 1, and a
  // negative value, meaning no pick, becomes an empty Json. The ending's name is found by its enum
  // value, so the names must stay in enum order.
  Json facts = {{"drink", m_chosen < 0 ? Json() : Json(m_chosen + 1)},
                {"correct", isCorrectDrink},
                {"ending", std::string(EnumNames<PourEnding>::names[static_cast<size_t>(m_ending)])}};
  // Without a fluid handler the "full" and "spill" keys are left out rather than reported as
  // false.
  if (const FluidCollisionEventHandler* handler = fluidHandler.Get()) {
    facts["full"] = handler->IsFull();
    facts["spill"] = handler->IsOverflow();
  }
  return facts;
}

// Lists the wired references and tuning values on top of the base scene's; run state such as
// m_row, m_chosen and m_ending is not described.
void PourDrinksScene::Describe(Fields<PourDrinksScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &PourDrinksScene::stageMaster)
      .Field("cameraMgr", &PourDrinksScene::cameraMgr)
      .Field("girlCtrl", &PourDrinksScene::girlCtrl)
      .Field("bottlePrefab", &PourDrinksScene::bottlePrefab)
      .Field("bottleParent", &PourDrinksScene::bottleParent)
      .Field("bottleSpace", &PourDrinksScene::bottleSpace)
      .Field("glass", &PourDrinksScene::glass)
      .Field("selectedBottle", &PourDrinksScene::selectedBottle)
      .Field("fluidHandler", &PourDrinksScene::fluidHandler)
      .Field("bottleIcon", &PourDrinksScene::bottleIcon)
      .Field("backButton", &PourDrinksScene::backButton)
      .Field("inputDetector", &PourDrinksScene::inputDetector)
      .Field("tutorialUIHold", &PourDrinksScene::tutorialUIHold)
      .Field("tutorialUITap", &PourDrinksScene::tutorialUITap)
      .Field("clearDiff", &PourDrinksScene::clearDiff);
}

}  // namespace Velmora::Game::PourDrinks
