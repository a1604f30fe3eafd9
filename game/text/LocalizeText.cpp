// The two label fillers share one rule: the label on the same object gets
// the key's text; a missing label is a content fault, logged, never a crash.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/text/LocalizeSceneText.h"
#include "game/text/LocalizeTextMaster.h"
#include "game/text/LocalizeUIText.h"
#include "game/text/TextLanguage.h"

VELMORA_REGISTER_COMPONENT(Velmora::LocalizeUIText, "LocalizeUIText")
VELMORA_REGISTER_COMPONENT(Velmora::LocalizeSceneText, "LocalizeSceneText")

namespace Velmora {

namespace {
template <class Label, class Filler>
void Fill(Filler& filler, const std::string& key, const char* labelKind) {
  auto* label = filler.GetGameObject().template GetComponent<Label>();
  if (label == nullptr) {
    Engine::Log::Warning("{} on '{}' has no {} to fill", filler.TypeName(), filler.GetTransform().Path(), labelKind);
    return;
  }
  label->SetText(LocalizeTextMaster::Instance()->Get(key));
}
}  // namespace

// Each label reads its key again when the texts' language changes.
void LocalizeUIText::Awake() {
  Fill<Engine::Text>(*this, key, "Text");
  TextLanguage::ChangedAsObservable()
      .Subscribe([this](Engine::SystemLanguage) { Fill<Engine::Text>(*this, key, "Text"); })
      .AddTo(*this);
}
void LocalizeSceneText::Awake() {
  Fill<Engine::TextMesh>(*this, key, "TextMesh");
  TextLanguage::ChangedAsObservable()
      .Subscribe([this](Engine::SystemLanguage) { Fill<Engine::TextMesh>(*this, key, "TextMesh"); })
      .AddTo(*this);
}

}  // namespace Velmora
