/*
 * Checks on each update whether the rect has grown wider than horizontalMax, and if so ends
 * horizontal fitting and pins the width. Awake has to fetch both components first.
 */
#include "game/common/ContentSizeLimitter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ContentSizeLimitter, "ContentSizeLimitter")

namespace Velmora::Game {

void ContentSizeLimitter::Awake() {
  fitter = GetGameObject().GetComponent<Engine::ContentSizeFitter>();
  rectTransform = GetGameObject().GetComponent<Engine::RectTransform>();
}

void ContentSizeLimitter::Update() {
  auto* fit = fitter.Get();
  auto* rect = rectTransform.Get();
  if (fit == nullptr || rect == nullptr) return;
  // Unconstrained also marks the cap as applied, so the width is set once and left alone
  // afterwards.
  if (fit->horizontalFit == Engine::FitMode::Unconstrained) return;
  if (rect->Size().x <= horizontalMax) return;
  fit->horizontalFit = Engine::FitMode::Unconstrained;
  rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, horizontalMax);
}

}  // namespace Velmora::Game
