// What the result screens ask of the gift rules and the skin table, in the
// few words the screens need.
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
