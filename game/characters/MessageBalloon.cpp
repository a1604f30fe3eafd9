/*
 * Fills the balloon's label with localized text and caps the balloon's width. Start records the
 * authored width and watches the fitter's rectangle; once that grows past the cap, the horizontal
 * fit is switched off and the width is pinned. OnDisable restores the fit.
 */
#include "game/characters/MessageBalloon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/rx/FrameStreams.h"
#include "engine/ui/RectTransform.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::MessageBalloon, "MessageBalloon")

namespace Velmora {

void MessageBalloon::Set(const std::string& messageKey) {
  if (Engine::Text* t = label.Get()) t->SetText(LocalizeTextMaster::Instance()->Get(messageKey));
}

void MessageBalloon::Start() {
  m_maxWidth = Engine::RectTransform::Of(GetGameObject()).Size().x;
  Engine::ContentSizeFitter* fitter = balloonSizeFitter.Get();
  if (fitter == nullptr) return;
  Engine::Ref<Engine::ContentSizeFitter> target(fitter);
  Engine::ObserveEveryValueChanged(*this,
                                   [target] {
                                     Engine::ContentSizeFitter* f = target.Get();
                                     return f != nullptr ? Engine::RectTransform::Of(f->GetGameObject()).Size().x
                                                         : 0.0F;
                                   })
      .Subscribe([this, target](float width) {
        Engine::ContentSizeFitter* f = target.Get();
        // With a cap of 300, a width of 420 is set back to 300; the change to 300 that follows is
        // not above the cap and ends here.
        if (f == nullptr || width <= m_maxWidth) return;
        // Past the authored width the fitter stops widening; its vertical fit wraps the text instead.
        f->horizontalFit = Engine::FitMode::Unconstrained;
        // Set after the fit is released, since a fitter still on PreferredSize would size the
        // width to the text again.
        Engine::RectTransform::Of(f->GetGameObject())
            .SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, m_maxWidth);
      })
      .AddTo(*this);
}

void MessageBalloon::OnDisable() {
  // A reused balloon starts narrow again.
  if (Engine::ContentSizeFitter* f = balloonSizeFitter.Get()) f->horizontalFit = Engine::FitMode::PreferredSize;
}

}  // namespace Velmora
