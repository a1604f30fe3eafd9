/*
 * Runs the celebration as one timed coroutine and leaves on a tap. Run fills in the labels and
 * icons, spawns the row's drama and hides the touch area, then starts the gauge and awaits the
 * drama. The gauge's animation event and the tap come in through callbacks, and GoNextScene picks
 * what follows. With a drama of 0.3 s the tap opens after 1.5 + 2.2 + 0.3 + 1.5 = 5.5 s.
 */
#include "game/meta/RelationScene.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/characters/AnimationEventTrigger.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameManager.h"
#include "game/flow/RelationUtil.h"
#include "game/flow/SceneManager.h"
#include "game/meta/RelationDramaController.h"
#include "game/save/SaveData.h"
#include "game/services/OriginAdsRect.h"
#include "game/tables/RelationMaster.h"
#include "game/tables/SkinMasterPack.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Relation::RelationScene, "RelationScene")

namespace Velmora::Relation {

using namespace Velmora::Engine;

namespace {
constexpr const char* kPlaquePosition = "activity_fail";

std::string RelationTitle(int relation) {
  const auto texts = LocalizeTextMaster::Instance();
  // Relation 3 reads the text under the key RELATION_3.
  return texts->Get(LocalizeTextMaster::Format("RELATION_{0}", relation));
}

// Shows the touch area however the routine ends (finished, failed or torn
// down), so that a broken drama never locks the player in.
struct ShowOnExit {
  std::function<void()> show;
  ~ShowOnExit() {
    if (show) show();
  }
};
}  // namespace

// The floor of 2 keeps the previous level, r - 1, at 1 or above: a saved 0 or 1 shows the step
// from 1 to 2, a saved 5 the step from 4 to 5.
int RelationScene::ShownRelation() { return std::max(SaveData::Relation(), 2); }

void RelationScene::Start() { StartTask(Run(), this); }

void RelationScene::ShowTouchArea() {
  if (Button* area = touchArea.Get()) area->GetGameObject().SetActive(true);
}

Task RelationScene::Run() {
  const int r = ShownRelation();
  if (Text* label = relationLevelLabel.Get()) label->SetText(std::to_string(r - 1));
  if (Text* label = prevRelationLabel.Get()) label->SetText(RelationTitle(r - 1));
  if (Text* label = nextRelationLabel.Get()) label->SetText(RelationTitle(r));

  const auto skins = SkinMasterPack::Get();
  if (Image* icon = boyIcon.Get())
    if (const SkinData* boy = skins->GetCurrentBoySkin()) icon->SetPicture(boy->icon.name);
  if (Image* icon = girlIcon.Get())
    if (const SkinData* girl = skins->GetCurrentGirlSkin()) icon->SetPicture(girl->icon.name);

  // The number ticks up when the gauge animation says so.
  if (Animator* gauge = gaugeAnimator.Get()) {
    GameObject& gaugeObject = gauge->GetGameObject();
    auto* trigger = gaugeObject.GetComponent<Game::AnimationEventTrigger>();
    if (trigger == nullptr) trigger = gaugeObject.AddComponent<Game::AnimationEventTrigger>();
    // The listener holds its own reference to the label, which may be gone by the time the event
    // fires.
    Ref<Text> level = relationLevelLabel;
    trigger->AddEventListener([level, r](const std::string&) {
      if (Text* label = level.Get()) label->SetText(std::to_string(r));
    });
  }

  RelationDramaController* drama = nullptr;
  const auto master = RelationMaster::Instance();
  const RelationData* row = master->Get(r);
  if (row != nullptr) {
    if (GameObject* dramaObject = Instantiate(row->prefab))
      drama = dramaObject->GetComponent<RelationDramaController>();
    if (drama == nullptr)
      Log::Warning("RelationScene: the drama '{}' has no RelationDramaController", row->prefab.name);
  }
  // A Ref instead of the raw pointer, because the drama may be destroyed during the delays below.
  Ref<RelationDramaController> dramaRef(drama);

  if (Button* area = touchArea.Get()) {
    // The tap acts once.
    area->OnClickAsObservable().First().Subscribe([this] { GoNextScene(); }).AddTo(*this);
    area->GetGameObject().SetActive(false);
  }
  Ref<RelationScene> self(this);
  // No wait lies between hiding the area and arming this guard, so the routine cannot be dropped
  // at a wait with the area hidden and unguarded.
  ShowOnExit guard{[self] {
    if (RelationScene* scene = self.Get()) scene->ShowTouchArea();
  }};

  co_await Delay(1.5F);
  if (Animator* gauge = gaugeAnimator.Get()) gauge->Play("LevelUp");
  co_await Delay(2.2F);
  // The row needs no null check here: a drama is set only in the branch where the row exists.
  if (RelationDramaController* playing = dramaRef.Get()) co_await playing->Play(row->name);
  co_await Delay(1.5F);
  // Disarmed first, so that the end of the coroutine does not show the area a second time.
  guard.show = nullptr;
  ShowTouchArea();
  if (OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds(kPlaquePosition);
}

void RelationScene::GoNextScene() {
  // The tap already fires once; this flag also stops a second call from elsewhere, which would
  // request another ad and another scene change.
  if (m_left) return;
  m_left = true;
  if (!OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds(kPlaquePosition);
  if (FakeRewardUtil::IsFakeRewardSceneEnable())
    SceneManager::LoadScene(SceneNames::FakeReward);
  else
    GameManager::StartLevel();
}

}  // namespace Velmora::Relation
