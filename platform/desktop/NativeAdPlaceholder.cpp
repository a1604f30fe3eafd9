/*
 * Labels the slot with its ad position and lays it out in one of two ways, by canvas coordinates
 * or by stretching to the parent. References that are not set are skipped.
 */
#include "platform/desktop/NativeAdPlaceholder.h"

#include "engine/assets/ComponentRegistry.h"
#include "platform/desktop/LabelFormat.h"

namespace Velmora::Platform {

void NativeAdPlaceholder::Describe(Engine::Fields<NativeAdPlaceholder>& f) {
  f.Field("slot", &NativeAdPlaceholder::slot)
      .Field("label", &NativeAdPlaceholder::label)
      .Field("labelFormat", &NativeAdPlaceholder::labelFormat);
}

VELMORA_REGISTER_COMPONENT(NativeAdPlaceholder, "NativeAdPlaceholder")

void NativeAdPlaceholder::ShowPosition(const std::string& position) {
  if (!label) return;
  std::string text = FormatLabel(labelFormat, position);
  if (label->GetText() != text) label->SetText(std::move(text));
}

void NativeAdPlaceholder::PlaceOnCanvas(const Engine::Rect& canvasRect) {
  if (!slot) return;
  // With anchors and pivot all in the lower-left corner, the size delta is the plain size and the
  // anchored position is the rectangle's minimum, so canvas units need no conversion.
  slot->anchorMin = {0.0F, 0.0F};
  slot->anchorMax = {0.0F, 0.0F};
  slot->pivot = {0.0F, 0.0F};
  slot->sizeDelta = canvasRect.Size();
  slot->SetAnchoredPosition(canvasRect.Min());
}

void NativeAdPlaceholder::FillParent() {
  Engine::RectTransform::Of(GetGameObject()).Stretch();
  if (slot) slot->Stretch();
}

}  // namespace Velmora::Platform
