#include "game/result/ResultGifts.h"

#include <algorithm>
#include <array>

#include "game/flow/SaveData.h"

namespace Velmora::Result::ResultGifts {

namespace {
// The raise of each gauge step by the number of gifts already received.
constexpr std::array<float, 5> kGaugeAdditions = {0.25F, 0.25F, 0.2F, 0.2F, 0.1667F};
}  // namespace

float GiftGauge() { return SaveData::GiftGauge(); }

void IncreaseGiftGauge() {
  if (!GiftGaugePicture()) return;
  const int last = static_cast<int>(kGaugeAdditions.size()) - 1;
  const float add = kGaugeAdditions[static_cast<size_t>(std::clamp(SaveData::GiftGetCount(), 0, last))];
  SaveData::SetGiftGauge(GiftGauge() + add);
}

std::optional<std::string> GiftGaugePicture() {
  const std::string gift = SaveData::GiftSkin();
  if (gift.empty()) return std::nullopt;
  return std::string();
}

std::string BoyIcon() { return {}; }
std::string GirlIcon() { return {}; }

}  // namespace Velmora::Result::ResultGifts
