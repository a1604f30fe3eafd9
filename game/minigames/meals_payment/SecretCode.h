// The payment terminal's codes: the keypad compares four characters, so a
// shorter code is padded with "0" and a longer one cut; the keypad has the
// digits 1 to 9 only, so a code is matchable only when it is four of them.
#pragma once

#include <optional>
#include <string>

namespace Velmora::Game::MealsPayment::Scripts {

inline constexpr size_t kCodeLength = 4;

// "12" → "1200", "123456" → "1234".
std::string PadSecret(std::string secret);
// Why a stage code cannot be typed on the keypad, or nothing when it can.
std::optional<std::string> UnmatchableReason(const std::string& secret);

}  // namespace Velmora::Game::MealsPayment::Scripts
