/*
 * Keeps the gift cycle: a gauge that grows by a step depending on how many gifts were received,
 * and the name of the skin it leads to. All state sits in SaveData, and the skin table supplies
 * the candidates. ReceiveGift unlocks and wears the current gift, then ResetGift empties the gauge
 * and GetNextGiftSkin picks the next locked one, so unlocking has to come before resetting.
 */
#include "game/flow/GiftManager.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "game/common/StartupOrder.h"
#include "game/save/SaveData.h"
#include "game/tables/GiftMaster.h"
#include "game/tables/SkinMasterPack.h"

namespace Velmora {

namespace {

// Installed at load time, so that the default holds for every reader, tests included.
[[maybe_unused]] const bool defaultInstalled = (GiftManager::InstallGiftSkinDefault(), true);

[[maybe_unused]] const bool registered =
    (Engine::StartupHooks::Register(StartupOrder::GiftManager, "GiftManager.Initialize",
                                    [] { GiftManager::Initialize(); }),
     true);

// The gift skins in gift order; equal orders keep the table's order.
std::vector<const SkinData*> GiftSkinsInOrder(const SkinMaster& master) {
  // The pointers lead into the master's rows, so the caller must hold the master while using them,
  // as GetNextGiftSkin does.
  std::vector<const SkinData*> gifts;
  for (const auto& skin : master.All())
    if (skin.IsGift()) gifts.push_back(&skin);
  std::stable_sort(gifts.begin(), gifts.end(),
                   [](const SkinData* a, const SkinData* b) { return a->giftOrder < b->giftOrder; });
  return gifts;
}

}  // namespace

void GiftManager::InstallGiftSkinDefault() {
  // A function is handed over, not a name, so the skin table is consulted when the default is
  // needed and not at load time.
  SaveData::SetGiftSkinDefault([] { return GetNextGiftSkin(""); });
}

float GiftManager::GiftGauge() { return SaveData::GiftGauge(); }

const SkinData* GiftManager::GiftSkinData() {
  const std::string name = SaveData::GiftSkin();
  if (name.empty()) return nullptr;
  return SkinMasterPack::Get()->Get(name);
}

void GiftManager::Initialize() {
  const std::string stored = SaveData::GiftSkin();
  if (!stored.empty() && SkinMasterPack::Get()->Get(stored) == nullptr) {
    Engine::Log::Warning("the gift skin '{}' is not in the skin table; the next gift takes its place", stored);
    // The stored name is not among the gifts, so the search begins at the first one.
    SaveData::SetGiftSkin(GetNextGiftSkin(stored));
  }
  if (GiftGauge() >= 1.0F) ResetGift();
}

void GiftManager::IncreaseGiftGauge() {
  if (!HasGift()) return;
  // The sum is not capped: 0.8 plus 0.3 is kept as 1.1, and readers test for 1.0 or more.
  SaveData::SetGiftGauge(GiftGauge() + GetGiftGaugeAddition());
}

float GiftManager::GetGiftGaugeAddition() { return GiftGaugeAdditionFor(SaveData::GiftGetCount()); }

float GiftManager::GiftGaugeAdditionFor(int received) {
  const auto table = GiftMaster::Instance();
  const std::span<const float> gains = table->giftGaugeAdditions.empty()
                                           ? std::span<const float>(GiftGaugeAdditions)
                                           : std::span<const float>(table->giftGaugeAdditions);
  // Counts past the end keep the last gain: with 4 entries, 6 received gifts use index 3. The
  // local table keeps the span's data alive.
  const int last = static_cast<int>(gains.size()) - 1;
  return gains[static_cast<size_t>(std::clamp(received, 0, last))];
}

void GiftManager::ReceiveGift() {
  const SkinData* gift = GiftSkinData();
  if (gift == nullptr) return;
  const std::string name = gift->name;
  SaveData::UnlockSkin(name);
  SaveData::SetGiftGetCount(SaveData::GiftGetCount() + 1);
  if (gift->IsBoy())
    SaveData::SetBoySkin(name);
  else if (gift->IsGirl())
    SaveData::SetGirlSkin(name);
  ResetGift();
  // One checkpoint after every change: a kill right after the claim keeps the gift whole.
  SaveData::Apply();
}

void GiftManager::ResetGift() {
  // Does not save by itself; ReceiveGift and the debug action call Apply afterwards.
  SaveData::SetGiftGauge(0.0F);
  SaveData::SetGiftSkin(GetNextGiftSkin(SaveData::GiftSkin()));
}

std::string GiftManager::GetNextGiftSkin(const std::string& prev) {
  const auto master = SkinMasterPack::Get();
  const auto gifts = GiftSkinsInOrder(*master);
  // Start just after the first gift named `prev` (the whole list when there is none).
  size_t start = 0;
  if (!prev.empty()) {
    const auto at = std::find_if(gifts.begin(), gifts.end(), [&](const SkinData* s) { return s->name == prev; });
    if (at != gifts.end()) start = static_cast<size_t>(at - gifts.begin()) + 1;
  }
  // Tries each gift once, wrapping round. With A, B, C and prev B, start is 2 and the order is C,
  // A, B, so prev comes last and is returned again if it alone is locked. An empty list skips the
  // loop, and with it the division by zero.
  for (size_t i = 0; i < gifts.size(); ++i) {
    const SkinData* candidate = gifts[(start + i) % gifts.size()];
    if (!candidate->IsUnlocked()) return candidate->name;
  }
  return {};
}

}  // namespace Velmora
