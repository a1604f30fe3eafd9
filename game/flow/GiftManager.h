// The gift rules. Every cleared level fills the gift gauge by a gain that
// shrinks with the gifts already received; the gauge always points at one
// locked gift skin (SaveData::GiftSkin), and a full gauge leads to the gift
// scene, which receives or declines it. Either way the gauge empties and the
// next locked gift is chosen, in `giftOrder`, starting after the last one.
#pragma once

#include <array>
#include <string>

#include "game/tables/SkinData.h"

namespace Velmora {

class GiftManager {
 public:
  // Gauge gain per cleared level by gifts received so far (4 levels, 4, 5, 5, then 6), when the
  // gift table (GiftMaster) gives none; the shipped table paces the gifts over the whole ladder.
  static constexpr std::array<float, 5> GiftGaugeAdditions = {0.25F, 0.25F, 0.2F, 0.2F, 0.1667F};

  static float GiftGauge();
  // The row of the current gift skin, or null when there is no gift: no
  // skin left to give, or a name the skin table no longer has. Callers hide
  // the gauge then. Valid while the skin table stays loaded.
  static const SkinData* GiftSkinData();
  static bool HasGift() { return GiftSkinData() != nullptr; }

  // Start-up hook: a full gauge found at start (the app was closed on the
  // gift scene) counts as declined; a gift name the table no longer has is
  // replaced by the next gift.
  static void Initialize();
  // Adds this level's gain. Without a gift the gauge does not move.
  static void IncreaseGiftGauge();
  // The gift table's gain for the gifts received so far (the last one past its end).
  static float GetGiftGaugeAddition();
  // The gain once `received` gifts have been received (clamped into the table).
  static float GiftGaugeAdditionFor(int received);
  // Unlocks and equips the current gift skin, counts it, empties the gauge,
  // chooses the next gift, then saves it all at once. Nothing without a gift.
  static void ReceiveGift();
  // Empties the gauge and moves on to the next gift (a declined gift).
  static void ResetGift();
  // The first locked gift skin after `prev` in gift order, coming round to
  // `prev` itself last; from the start when `prev` is empty or unknown.
  // Empty when every gift skin is unlocked.
  static std::string GetNextGiftSkin(const std::string& prev);
  // Makes these rules compute SaveData::GiftSkin's default (done when the game loads).
  static void InstallGiftSkinDefault();
};

}  // namespace Velmora
