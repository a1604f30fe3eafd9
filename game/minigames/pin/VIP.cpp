/*
 * Dresses the girl in her skin when she wakes and plays her two outcomes. Awake hides the base
 * skins, builds the skin prefab through ReplaceVip, fills the help bubble, and only then calls
 * HandSkinAnimatorToPhysics, once m_SkinController is set. Later calls act on that skin's rope and
 * on the shared CharacterPhysics, and a reference that is not there is skipped.
 */
#include "game/minigames/pin/VIP.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/rx/FrameStreams.h"
#include "game/common/LayerName.h"
#include "game/minigames/pin/CharacterPhysics.h"
#include "game/minigames/pin/Rope.h"
#include "game/minigames/pin/SkinAnimatorHandOver.h"
#include "game/minigames/pin/SkinController.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::VIP, "VIP")
VELMORA_USES_TEXT_KEY(Velmora::Game::Pin::VIP::HelpTextKey)

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;

void VIP::Awake() {
  for (auto& skin : m_BaseSkins)
    if (skin) skin->SetActive(false);
  ReplaceVip();
  if (TextMesh* help = m_HelpMessage.Get()) {
    if (auto texts = LocalizeTextMaster::Instance()) help->SetText(texts->Get(HelpTextKey));
  }
  HandSkinAnimatorToPhysics(*this);
}

// Can be called again: the skin in use is destroyed and its reference cleared first, so a prefab
// that cannot be had leaves her with no skin.
void VIP::ReplaceVip() {
  if (SkinController* current = m_SkinController.Get()) Destroy(&current->GetGameObject());
  m_SkinController = nullptr;
  auto prefab = m_SkinPrefab.Get();
  if (!prefab) return;
  GameObject* skin = Instantiate(*prefab);
  if (skin == nullptr) return;
  SkinController* holder = skin->GetComponent<SkinController>();
  // An object without a SkinController is destroyed at once, so it does not stay in the scene with
  // nothing holding it.
  if (holder == nullptr) {
    Destroy(skin);
    return;
  }
  m_SkinController = holder;
  holder->Init(m_SkinParent.Get(), m_RuntimeAnimatorController.Get(), Layers::NameToLayer(LayerName::Default));
  holder->GetTransform().SetLocalEulerAngles({0.0F, 180.0F, 0.0F});
  if (Rope* rope = holder->rope.Get()) rope->GetGameObject().SetActive(true);
}

void VIP::HideMessage() {
  if (Animator* bubble = m_MessageAnimator.Get()) bubble->GetGameObject().SetActive(false);
}

void VIP::PlayDance() {
  if (SkinController* holder = m_SkinController.Get())
    if (Rope* rope = holder->rope.Get()) rope->Unlock();
  if (CharacterPhysics* physics = m_CharacterPhysics.Get()) {
    physics->m_bAutoAnimation = false;
    physics->SetAnimationState(CharacterPhysics::AnimatorState::Dance);
  }
}

// The flag is set before anything else, so CanDie answers false from here on even when no physics
// is wired. It is not tested here; a caller asks CanDie first.
void VIP::PlayDie() {
  m_bDead = true;
  HideMessage();
  if (CharacterPhysics* physics = m_CharacterPhysics.Get()) {
    physics->SetAnimationState(CharacterPhysics::AnimatorState::Dead);
    physics->Die();
  }
}

// m_bDead and m_SkinController are left out because they are set while the game runs.
void VIP::Describe(Fields<VIP>& f) {
  f.Field("m_SkinParent", &VIP::m_SkinParent)
      .Field("m_RuntimeAnimatorController", &VIP::m_RuntimeAnimatorController)
      .Field("m_BaseSkins", &VIP::m_BaseSkins)
      .Field("m_MessageAnimator", &VIP::m_MessageAnimator)
      .Field("m_HelpMessage", &VIP::m_HelpMessage)
      .Field("m_CharacterPhysics", &VIP::m_CharacterPhysics)
      .Field("m_SkinPrefab", &VIP::m_SkinPrefab);
}

}  // namespace Velmora::Game::Pin
