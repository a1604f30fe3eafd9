/*
 * Turns the gift rules and the current skins into the plain values a screen draws: a gauge rate
 * and picture names.
 */
#include "game/result/ResultGifts.h"

#include "game/flow/GiftManager.h"
#include "game/tables/SkinMasterPack.h"

namespace Velmora::Result::ResultGifts {

float GiftGauge() { return GiftManager::GiftGauge(); }

void IncreaseGiftGauge() { GiftManager::IncreaseGiftGauge(); }

std::optional<std::string> GiftGaugePicture() {
  const SkinData* gift = GiftManager::GiftSkinData();
  if (gift == nullptr) return std::nullopt;
  return gift->gaugeFill.name;
}

// With no current skin the name comes back empty, where GiftGaugePicture returns no value, so a
// caller here gets a string in either case.
std::string BoyIcon() {
  const auto master = SkinMasterPack::Get();
  const SkinData* skin = master->GetCurrentBoySkin();
  return skin != nullptr ? skin->icon.name : std::string();
}

std::string GirlIcon() {
  const auto master = SkinMasterPack::Get();
  const SkinData* skin = master->GetCurrentGirlSkin();
  return skin != nullptr ? skin->icon.name : std::string();
}

}  // namespace Velmora::Result::ResultGifts
