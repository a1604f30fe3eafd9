/*
 * Fills the text with its localized string and keeps the shine effect working when the text draws
 * part of itself through a fallback child. Awake sets the string, Update watches for that child
 * and moves a copy of the shine under it once, and LateUpdate keeps the copy at the original's
 * position.
 */
#include "game/result/LocalizeBonusLevelText.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSubMesh.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Result::LocalizeBonusLevelText, "LocalizeBonusLevelText")

namespace Velmora::Result {

void LocalizeBonusLevelText::Awake() {
  if (auto* text = GetGameObject().GetComponent<Engine::Text>())
    text->SetText(LocalizeTextMaster::Instance()->Get(key));
  else
    Engine::Log::Warning("LocalizeBonusLevelText on '{}' has no Text to fill", GetTransform().Path());
}

void LocalizeBonusLevelText::Update() {
  // The text makes its fallback child when it lays out; look whenever the children change.
  const int count = GetTransform().ChildCount();
  // The children are searched only when their number changes, not on every frame.
  if (count == childCount) return;
  childCount = count;
  // One copy is enough; later child changes are only counted.
  if (slashCopy.Get() != nullptr) return;
  for (Engine::Transform* child : GetTransform().Children())
    if (child->GetGameObject().GetComponent<Engine::TextSubMesh>() != nullptr) {
      MoveShineUnder(child->GetGameObject());
      return;
    }
}

void LocalizeBonusLevelText::LateUpdate() {
  auto* copy = slashCopy.Get();
  auto* shine = slashEffect.Get();
  if (copy != nullptr && shine != nullptr) copy->GetTransform().SetPosition(shine->GetTransform().Position());
}

// The copy is made before the original is disabled, so it does not start out disabled. Only the
// shine component is switched off: its transform is still read by LateUpdate to place the copy.
void LocalizeBonusLevelText::MoveShineUnder(Engine::GameObject& subMesh) {
  auto* shine = slashEffect.Get();
  if (shine == nullptr) return;
  if (subMesh.GetComponent<Engine::Mask>() == nullptr) subMesh.AddComponent<Engine::Mask>();
  slashCopy = Engine::Instantiate(shine->GetGameObject(), &subMesh.GetTransform(), true);
  if (auto* own = GetGameObject().GetComponent<Engine::Mask>()) own->SetEnabled(false);
  shine->SetEnabled(false);
}

}  // namespace Velmora::Result
