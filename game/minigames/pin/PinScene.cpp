/*
 * Runs one stage from building to outcome. Init instantiates the stage, connects its pins and the
 * bonus offer, and enters Game; from then on Update drains the fight queue, and Resolve turns
 * queued pairs into attacks whose deaths mostly land a moment later through delayed calls.
 * ChangeState fixes the outcome, freezes the figures concerned and drops back to None, which stops
 * both the fights and the pulling of pins. Figures are kept as references and tested at use,
 * because one may be destroyed during play.
 */
#include "game/minigames/pin/PinScene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasViewport.h"
#include "game/common/LayerName.h"
#include "game/level/BonusOffer.h"
#include "game/minigames/pin/Bodyguard.h"
#include "game/minigames/pin/EnemyGun.h"
#include "game/minigames/pin/EnemyKnife.h"
#include "game/minigames/pin/Pin.h"
#include "game/minigames/pin/PinPhysicsLayers.h"
#include "game/minigames/pin/Stage.h"
#include "game/minigames/pin/VIP.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::PinScene, "PinScene")

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;

const char* ToString(PinScene::State value) {
  // A negative value becomes a huge index in this cast, so the single comparison below rejects
  // values on either side of the names.
  const auto index = static_cast<size_t>(value);
  const auto& names = EnumNames<PinScene::State>::names;
  return index < names.size() ? names[index] : "?";
}

namespace {

Vector3 Midpoint(const Component& a, const Component& b) {
  return (a.GetTransform().Position() + b.GetTransform().Position()) * 0.5F;
}

// Calls `blow` after the fight delay of game time, unless the scene has gone.
void AfterDeathDelay(GameObject& scene, std::function<void()> blow) {
  Tweens::DelayedCall(PinScene::DeathDelay, std::move(blow), TimeMode::Scaled).SetLink(scene);
}

}  // namespace

// The early returns leave the state at None, so after a failed build Update resolves nothing.
void PinScene::Init(int stageNumber) {
  isBonus = true;
  auto master = stageMaster.Get();
  const PrefabRef* row = master ? master->Get(stageNumber) : nullptr;
  if (row == nullptr) {
    Log::Error("the pin stage table '{}' has no stage {} (it has {})", stageMaster.name, stageNumber,
               master ? master->Max() : 0);
    return;
  }
  GameObject* built = Instantiate(*row);
  Stage* instance = built != nullptr ? built->GetComponent<Stage>() : nullptr;
  if (instance == nullptr) {
    Log::Error("the pin stage {} ('{}') has no Stage on its root", stageNumber, row->name);
    // Without this the instantiated object would stay in the scene with nothing driving it.
    if (built != nullptr) Destroy(built);
    return;
  }
  stage = instance;
  PinPhysicsLayers::Apply();
  // The bills are gathered before play because StageFacts counts the ones that have vanished
  // since, which a later search could not find.
  for (auto* bill : built->GetComponentsInChildren<Result::MoneyBonusObject>(true)) m_bills.emplace_back(bill);

  instance->Setup([this](Pin& pin) { OnPinClick(pin); });
  bodyguard = instance->m_Bodyguard;
  vip = instance->m_VIP;
  // The queue is a shared instance, so it must be given this stage's boy and girl before Game lets
  // UpdateGame drain it.
  BattleQueue::Instance().Setup(bodyguard.Get(), vip.Get());

  // The state turns to Game further down without waiting for an answer. Accepting leaves isBonus
  // true; declining clears it and switches the stage to the normal variant.
  ListenToBonusOffer(
      *this, bonusRewardButton.Get(), bonusNoThanksButton.Get(),
      [this](bool rewarded) { OnCloseBonusReward(rewarded); },
      [this] {
        isBonus = false;
        StartGameWithBonusState(false);
      });
  instance->ToggleIsBonus(isBonus);
  SetCameraPosition(instance->GetMinPos(), instance->GetMaxPos());
  ChangeState(State::Game);

  // A skipped stage counts as cleared; the play ends there, so nothing that
  // happens on the stage afterwards can turn the skip into a game over.
  OnClearRewardAsObservable()
      .Where([](bool rewarded) { return rewarded; })
      .Subscribe([this](bool) {
        if (m_outcome == State::Fail) return;  // a reward landing in the loss's beat comes too late
        if (state == State::Game) state = State::None;
        ShowGameClearUI(SkipClearWait);
      })
      .AddTo(*this);
}

Stage* PinScene::GetStage() const { return stage.Get(); }
Bodyguard* PinScene::GetBodyguard() const { return bodyguard.Get(); }
VIP* PinScene::GetVIP() const { return vip.Get(); }

void PinScene::OnPinClick(Pin& pin) {
  if (state == State::Game) pin.PullPin();
}

void PinScene::OnCloseBonusReward(bool result) {
  if (!result) return;
  // The result screen pays the bonus for this level.
  m_bonusWon = true;
  if (Result::ResultUIController* results = resultUIController.Get()) results->SetIsVip();
  StartGameWithBonusState(isBonus);
}

// Both answers to the offer end here: its objects are hidden and the stage shows the chosen
// variant. The play state is not touched.
void PinScene::StartGameWithBonusState(bool bonus) {
  if (GameObject* base = bonusBase.Get()) base->SetActive(false);
  if (GameObject* root = bonusRoot.Get()) root->SetActive(false);
  if (Stage* current = stage.Get()) current->ToggleIsBonus(bonus);
}

void PinScene::SetCameraPosition(const Vector3& min, const Vector3& max) {
  Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  const float width = max.x - min.x;
  const float height = max.y - min.y;
  const auto screenHeight = static_cast<float>(Screen::Height());
  // The band of the screen left between the margins, in pixels from the bottom.
  const float pixelsPerUnit = CanvasViewport::ForScreen().scale;
  // Margins are canvas units, turned into pixels by the scale, and negative ones count as 0. On a
  // screen 2000 pixels high at scale 2, margins of 200 above and 100 below give a band from 200 to
  // 1600, so band is 0.7.
  float bandBottom = std::max(frameBottomMargin, 0.0F) * pixelsPerUnit;
  float bandTop = screenHeight - std::max(frameTopMargin, 0.0F) * pixelsPerUnit;
  // Margins that leave less than a quarter of the screen are dropped: dividing by a tiny band
  // would send the camera far away, and a zero or negative one would break the formula.
  if (bandTop - bandBottom < screenHeight * 0.25F) {
    bandBottom = 0.0F;
    bandTop = screenHeight;
  }
  const float band = (bandTop - bandBottom) / screenHeight;
  // The world height the whole screen shows: the stage's height fills the band, or its width the screen.
  const float frameHeight = std::max(height / band, width / camera->Aspect());
  // Half the frame height over the tangent of half the vertical angle, with degrees turned into
  // radians. A stage 14 high and 7 wide in a band of 0.7 at aspect 0.5 needs max(20, 14) = 20
  // units, which at 60 degrees means a distance of about 17.3. It is measured from the plane z =
  // 0.
  const float distance = (frameHeight / 2.0F) / std::tan(camera->FieldOfViewAt(camera->Aspect()) * 0.017453292F / 2.0F);
  // The stage's centre sits at the band's centre.
  const float bandCentre = (bandTop + bandBottom) / 2.0F / screenHeight;
  // The band from 200 to 1600 of 2000 pixels has its centre at 0.45, so the camera rises by 0.05 *
  // 20 = 1 unit and the stage appears that much lower on the screen.
  const float y = (max.y + min.y) / 2.0F + (0.5F - bandCentre) * frameHeight;
  camera->GetTransform().SetPosition({(max.x + min.x) / 2.0F, y, -distance});
}

Task PinScene::ShowGameOverAfterBeat() {
  co_await Delay(GameOverBeat);
  ShowGameOverUI();
}

// The value is checked before it is stored, so a bad one throws with the old state intact. Fail
// and Success are passing states that end in None within the same call; the lasting result is in
// m_outcome.
void PinScene::ChangeState(State next) {
  switch (next) {
    case State::None:
    case State::Game:
    case State::Fail:
    case State::Success:
      break;
    default:
      throw std::invalid_argument("state");
  }
  state = next;
  switch (next) {
    case State::None:
    case State::Game:
      break;
    case State::Fail:
      m_outcome = State::Fail;
      if (Bodyguard* boy = bodyguard.Get()) boy->Pause();
      if (VIP* girl = vip.Get()) girl->Pause();
      // The buttons go at once (no skip is offered for a play already lost); the panel after the beat.
      HideInGameUI();
      StartTask(ShowGameOverAfterBeat(), this);
      state = State::None;
      break;
    case State::Success:
      m_outcome = State::Success;
      // Only the enemies are frozen on a clear, since the boy and the girl have just begun their
      // dance.
      if (Stage* current = stage.Get())
        for (const PinObjectRef& enemy : current->GetEnemies())
          if (IPinObject* object = enemy.Get()) object->Pause();
      ShowGameClearUI(ClearWait);
      ShowHeartEffect();
      state = State::None;
      break;
  }
}

void PinScene::ShowHeartEffect() {
  GameObject* effect = heartEffect.Get();
  Bodyguard* boy = bodyguard.Get();
  VIP* girl = vip.Get();
  if (effect == nullptr || boy == nullptr || girl == nullptr) return;
  const Vector3 a = girl->GetTransform().Position();
  const Vector3 b = boy->GetTransform().Position();
  // Centred between the two in x and z, while the height is an absolute world value that does not
  // follow the floor they stand on.
  effect->GetTransform().SetPosition({(a.x + b.x) / 2.0F, HeartEffectHeight, (a.z + b.z) / 2.0F});
  effect->SetActive(true);
}

void PinScene::Update() {
  switch (state) {
    case State::Game:
      UpdateGame();
      break;
    case State::None:
    case State::Fail:
    case State::Success:
      break;
    default:
      throw std::invalid_argument("state");
  }
}

// Pairs that lead to nothing are skipped until one rule acts, so at most one fight starts per
// frame and the rest wait in the queue.
void PinScene::UpdateGame() {
  BattleQueue& queue = BattleQueue::Instance();
  while (auto pair = queue.Deque()) {
    bool cleared = false;
    const bool stop = Resolve(*pair, cleared);
    // Leaving before the death check keeps a clear from being turned into a loss in the same
    // frame.
    if (cleared) return;
    if (stop) break;
  }
  Bodyguard* boy = bodyguard.Get();
  VIP* girl = vip.Get();
  // Deaths are read from the figures, not from the fight that caused them, so a delayed blow that
  // lands between frames is noticed here.
  if ((boy != nullptr && boy->IsDead()) || (girl != nullptr && girl->m_bDead)) ChangeState(State::Fail);
}

// Returns true when a rule acted and false when the pair is dropped, which lets UpdateGame try the
// next one. The order within a pair matters: (EnemyGun, EnemyKnife) has a rule, (EnemyKnife,
// EnemyGun) has none. Conditions are tested again here because a figure may have changed while its
// pair waited.
bool PinScene::Resolve(const BattlePair& pair, bool& cleared) {
  IPinObject* a = pair.first.Get();
  IPinObject* b = pair.second.Get();
  if (a == nullptr || b == nullptr) return false;
  const ObjectType first = a->GetObjectType();
  const ObjectType second = b->GetObjectType();
  Bodyguard* boy = bodyguard.Get();
  VIP* girl = vip.Get();
  GameObject& scene = GetGameObject();

  if (first == ObjectType::Bodyguard && second == ObjectType::Vip) {
    // The boy's arrival clears nothing while a blow on the girl is on its
    // way (or has landed): her death follows, and with it the game over.
    if (girl == nullptr || boy == nullptr || girl->m_bDead || m_vipDeathPending) return false;
    girl->HideMessage();
    girl->PlayDance();
    boy->PlayDance();
    ChangeState(State::Success);
    cleared = true;
    return true;
  }
  if (first == ObjectType::EnemyKnife && second == ObjectType::Vip) {
    auto* knife = dynamic_cast<EnemyKnife*>(a);
    // A knife passes CanDie only in Idle or Move, so while it is in Attack a repeated pair cannot
    // start a second stab.
    if (knife == nullptr || girl == nullptr || !knife->CanDie() || !girl->CanDie()) return false;
    knife->PlayAttack(Midpoint(*girl, *knife));
    m_vipDeathPending = true;
    // The girl or the scene may be destroyed during the delay, so the call holds references and
    // tests them when it runs.
    Ref<VIP> target = girl;
    Ref<PinScene> self = this;
    AfterDeathDelay(scene, [target, self] {
      // From here on the arrival rule relies on the girl's own m_bDead to refuse a clear.
      if (self) self->m_vipDeathPending = false;
      if (target) target->PlayDie();
    });
    return true;
  }
  if (first == ObjectType::EnemyGun && second == ObjectType::Bodyguard) {
    auto* gun = dynamic_cast<EnemyGun*>(a);
    if (gun == nullptr || boy == nullptr || !gun->CanDie() || !boy->CanDie()) return false;
    gun->PlayAttack(Midpoint(*boy, *gun));
    Ref<Bodyguard> target = boy;
    AfterDeathDelay(scene, [target] {
      if (target) target->PlayDie();
    });
    return true;
  }
  if (first == ObjectType::EnemyGun && second == ObjectType::EnemyKnife) {
    auto* gun = dynamic_cast<EnemyGun*>(a);
    auto* knife = dynamic_cast<EnemyKnife*>(b);
    if (gun == nullptr || knife == nullptr || !gun->CanDie() || !knife->CanDie()) return false;
    gun->PlayAttack(knife->GetTransform().Position());
    Ref<EnemyKnife> target = knife;
    AfterDeathDelay(scene, [target] {
      if (target) target->PlayDie();
    });
    return true;
  }
  if (first == ObjectType::Bodyguard && second == ObjectType::EnemyKnife) {
    auto* knife = dynamic_cast<EnemyKnife*>(b);
    if (boy == nullptr || knife == nullptr || !boy->CanDie() || !knife->CanDie()) return false;
    boy->PlayAttack();
    Ref<EnemyKnife> target = knife;
    AfterDeathDelay(scene, [target] {
      if (target) target->PlayDie();
    });
    return true;
  }
  if (first == ObjectType::Bodyguard && second == ObjectType::Thorn) {
    if (boy == nullptr || !boy->CanDie()) return false;
    // Thorns kill without the delay, and returning true ends the draining, so the death check
    // follows in the same frame.
    boy->PlayDie();
    return true;
  }
  if (first == ObjectType::EnemyGun && second == ObjectType::Thorn) {
    auto* gun = dynamic_cast<EnemyGun*>(a);
    if (gun == nullptr || !gun->CanDie()) return false;
    gun->PlayDie();
    return true;
  }
  // Reversed roles and pairs no rule names are dropped.
  return false;
}

void PinScene::Describe(Fields<PinScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &PinScene::stageMaster)
      .Field("heartEffect", &PinScene::heartEffect)
      .Field("bonusRewardButton", &PinScene::bonusRewardButton)
      .Field("bonusNoThanksButton", &PinScene::bonusNoThanksButton)
      .Field("bonusRoot", &PinScene::bonusRoot)
      .Field("bonusBase", &PinScene::bonusBase)
      .Field("frameTopMargin", &PinScene::frameTopMargin)
      .Field("frameBottomMargin", &PinScene::frameBottomMargin);
}

}  // namespace Velmora::Game::Pin

namespace Velmora::Game::Pin {

Engine::Json PinScene::StageFacts() const {
  Engine::Json dead = Engine::Json::array();
  // An emptied reference counts as collected: of three bills, one gone, one reporting Collected
  // and one untouched give 2. This works without a stage, while the list of dead then stays empty.
  const int money =
      static_cast<int>(std::ranges::count_if(m_bills, [](const auto& bill) { return !bill || bill->Collected(); }));
  if (Stage* current = GetStage(); current != nullptr) {
    const GameObject& root = current->GetGameObject();
    auto note = [&dead](const Component& figure, bool isDead) {
      if (isDead) dead.push_back(figure.Name());
    };
    // The boy's death is read from his physics state; without a physics component he is not
    // listed.
    for (auto* boy : root.GetComponentsInChildren<Bodyguard>(true))
      note(*boy, boy->m_CharacterPhysics && boy->m_CharacterPhysics->GetState() == CharacterPhysics::State::Dead);
    for (auto* girl : root.GetComponentsInChildren<VIP>(true)) note(*girl, girl->IsDead());
    // A clear pauses every knife, the dead ones too; those lie on the dead layer.
    const int deadLayer = Layers::NameToLayer(LayerName::Dead);
    for (auto* knife : root.GetComponentsInChildren<EnemyKnife>(true))
      note(*knife, knife->GetState() == EnemyKnife::State::Dead || knife->GetGameObject().Layer() == deadLayer);
    for (auto* gun : root.GetComponentsInChildren<EnemyGun>(true)) note(*gun, gun->GetState() == EnemyGun::State::Dead);
  }
  return {{"dead", dead}, {"money", money}};
}

}  // namespace Velmora::Game::Pin
