/*
 * Copies the state of an ad into the panel's texts and passes clicks on the close button to a
 * callback. The panel keeps no reference to the ad, so Show has to be called again whenever the
 * countdown moves.
 */
#include "platform/desktop/SimulatedAdPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "platform/desktop/LabelFormat.h"

namespace Velmora::Platform {

namespace {

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  // Show can run often while the shown second stays the same, so the text is set only when it
  // differs.
  if (text && text->GetText() != value) text->SetText(std::move(value));
}

}  // namespace

void SimulatedAdPanel::Describe(Engine::Fields<SimulatedAdPanel>& f) {
  f.Field("title", &SimulatedAdPanel::title)
      .Field("position", &SimulatedAdPanel::position)
      .Field("countdown", &SimulatedAdPanel::countdown)
      .Field("closeButton", &SimulatedAdPanel::closeButton)
      .Field("rewardedTitle", &SimulatedAdPanel::rewardedTitle)
      .Field("plaqueTitle", &SimulatedAdPanel::plaqueTitle)
      .Field("positionFormat", &SimulatedAdPanel::positionFormat)
      .Field("countdownFormat", &SimulatedAdPanel::countdownFormat)
      .Field("closableText", &SimulatedAdPanel::closableText);
}

VELMORA_REGISTER_COMPONENT(SimulatedAdPanel, "SimulatedAdPanel")

void SimulatedAdPanel::OnClose(std::function<void()> close) {
  if (!closeButton) {
    Engine::Log::Warning("SimulatedAdPanel on '{}' has no close button", GetGameObject().GetTransform().Path());
    return;
  }
  // Drops the earlier subscription first, so wiring the button again replaces the callback and one
  // click does not run two. The new one is tied to this component's life.
  m_closeClicks.Dispose();
  m_closeClicks = closeButton->OnClickAsObservable().Subscribe(std::move(close));
  m_closeClicks.AddTo(*this);
}

void SimulatedAdPanel::Show(const SimulatedAd& ad) {
  const bool rewarded = ad.Kind() == AdKind::Rewarded;
  SetText(title, rewarded ? rewardedTitle : plaqueTitle);
  SetText(position, FormatLabel(positionFormat, ad.Position()));
  SetText(countdown, rewarded ? FormatLabel(countdownFormat, ad.SecondsShown()) : closableText);
}

}  // namespace Velmora::Platform
