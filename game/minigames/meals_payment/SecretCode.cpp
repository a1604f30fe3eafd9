/*
 * Brings codes to the keypad's fixed length and explains why a stage's code could never be typed.
 */
#include "game/minigames/meals_payment/SecretCode.h"

namespace Velmora::Game::MealsPayment::Scripts {

std::string PadSecret(std::string secret) {
  while (secret.size() < kCodeLength) secret += "0";
  // Only ever cuts: the loop has already brought the size to at least four.
  secret.resize(kCodeLength);
  return secret;
}

std::optional<std::string> UnmatchableReason(const std::string& secret) {
  if (secret.empty()) return "the code is empty";
  if (secret.size() != kCodeLength)
    return "the code '" + secret + "' has " + std::to_string(secret.size()) +
           " characters; the keypad takes four (a shorter code is padded with 0, which no key types)";
  // Length is judged before content, so "120" is reported for its three characters and "1204" for
  // its 0.
  for (char c : secret) {
    if (c == '0') return "the code '" + secret + "' holds a 0, which no key types";
    if (c < '1' || c > '9') return "the code '" + secret + "' holds '" + std::string(1, c) + "', which is not a digit";
  }
  return std::nullopt;
}

}  // namespace Velmora::Game::MealsPayment::Scripts
