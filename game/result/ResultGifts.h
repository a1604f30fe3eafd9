// What the result screens ask of the gift rules and the skin table. The gift
// rules and the skin table land separately; until then these read the saved
// values directly, and only these bodies change when they arrive.
#pragma once

#include <optional>
#include <string>

namespace Velmora::Result::ResultGifts {

float GiftGauge();
void IncreaseGiftGauge();
// The gauge picture of the gift skin; none when there is no gift to fill
// towards (no gift skin left, or one the skin table does not know).
std::optional<std::string> GiftGaugePicture();
std::string BoyIcon();
std::string GirlIcon();

}  // namespace Velmora::Result::ResultGifts
