// The caption of a bonus level: a text from the text table with a shine
// sweeping over it, masked by the text's glyphs. Glyphs drawn from a
// fallback font sit on a child of the text (its TextSubMesh), outside the
// text's own mask; when such a child appears, the shine is moved under a
// mask of that child instead, a copy that follows the authored shine.
//   { "type": "LocalizeBonusLevelText", "key": "BONUS_LEVEL", "slashEffect": "Caption/Slash" }
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Velmora::Result {

class LocalizeBonusLevelText final : public Engine::Behaviour {
 public:
  std::string key;
  // The shine, a child of the text, seen only where the text's glyphs are.
  Engine::Ref<Engine::Image> slashEffect;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  // The shine drawn under the fallback glyphs, once there is one.
  Engine::GameObject* SlashCopy() const { return slashCopy.Get(); }

  static void Describe(Engine::Fields<LocalizeBonusLevelText>& f) {
    f.Field("key", &LocalizeBonusLevelText::key).Field("slashEffect", &LocalizeBonusLevelText::slashEffect);
  }

 private:
  void MoveShineUnder(Engine::GameObject& subMesh);

  int childCount = -1;
  Engine::Ref<Engine::GameObject> slashCopy;
};

}  // namespace Velmora::Result
