// The girl of the pin puzzle: tied up with a rope, asking for help in a
// bubble, until the boy reaches her (she dances, the rope falls) or an enemy
// gets to her first (she dies). She never walks; she stands on the same
// movement physics as every figure, so she falls when her pin is pulled.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/ui/TextMesh.h"
#include "game/minigames/pin/IPinObject.h"

namespace Velmora::Game::Pin {

class CharacterPhysics;
class SkinController;

class VIP final : public Engine::Behaviour, public IPinObject {
 public:
  static constexpr const char* HelpTextKey = "PIN_HELP";

  Engine::Ref<Engine::Transform> m_SkinParent;
  Engine::AssetRef<Engine::AnimatorController> m_RuntimeAnimatorController;
  std::vector<Engine::Ref<Engine::GameObject>> m_BaseSkins;
  Engine::Ref<Engine::Animator> m_MessageAnimator;
  Engine::Ref<Engine::TextMesh> m_HelpMessage;
  Engine::Ref<CharacterPhysics> m_CharacterPhysics;
  Engine::PrefabRef m_SkinPrefab;
  bool m_bDead = false;
  Engine::Ref<SkinController> m_SkinController;

  ObjectType GetObjectType() const override { return ObjectType::Vip; }
  void Pause() override {}
  void HideMessage();
  void PlayDance();
  void PlayDie();
  bool CanDie() const { return !m_bDead; }
  bool IsDead() const { return m_bDead; }
  void ReplaceVip();

  void Awake() override;

  static void Describe(Engine::Fields<VIP>& f);
};

}  // namespace Velmora::Game::Pin
