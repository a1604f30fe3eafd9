// The read rules of the saved values whose range a table decides: the
// relation runs from 0 to one past the relation table (the relation scenes
// are over), a worn skin is a skin of the table for that side, and the
// unlocked skins are skins of the table, each once. Without a table (an
// empty one) a value is taken as it stands.
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

#include "game/save/SaveData.h"
#include "game/tables/RelationMaster.h"
#include "game/tables/SkinMasterPack.h"

namespace Velmora {

namespace {

SaveData::ReadRule WornSkin(bool boy, const char* fallback) {
  return [boy, fallback](const SaveValue& value, std::string& why) -> std::optional<SaveValue> {
    const auto* name = std::get_if<std::string>(&value);
    const auto table = SkinMasterPack::Get();
    if (name == nullptr || table == nullptr || table->All().empty()) return std::nullopt;
    const SkinData* skin = table->Get(*name);
    if (skin != nullptr && (boy ? skin->IsBoy() : skin->IsGirl())) return std::nullopt;
    why = fmt::format("is '{}', not a {} skin of the skin table: it reads as '{}'", *name, boy ? "boy" : "girl",
                      fallback);
    return SaveValue(std::string(fallback));
  };
}

std::optional<SaveValue> UnlockedSkins(const SaveValue& value, std::string& why) {
  const auto* names = std::get_if<StringList>(&value);
  const auto table = SkinMasterPack::Get();
  if (names == nullptr || table == nullptr || table->All().empty()) return std::nullopt;
  StringList kept;
  std::set<std::string> seen;
  for (const auto& name : *names)
    if (table->Get(name) != nullptr && seen.insert(name).second) kept.push_back(name);
  if (kept.size() == names->size()) return std::nullopt;
  why = fmt::format("holds {} names, {} of them unknown to the skin table or repeated: it reads as the {} known ones",
                    names->size(), names->size() - kept.size(), kept.size());
  return SaveValue(std::move(kept));
}

std::optional<SaveValue> Relation(const SaveValue& value, std::string& why) {
  const auto* relation = std::get_if<std::int32_t>(&value);
  if (relation == nullptr) return std::nullopt;
  const int max = RelationMaster::Instance()->Max();
  const int most = max > 0 ? max + 1 : std::numeric_limits<std::int32_t>::max();
  if (*relation >= 0 && *relation <= most) return std::nullopt;
  const std::int32_t held = std::clamp<std::int32_t>(*relation, 0, most);
  why = fmt::format("is {}, outside 0 to {}: it reads as {}", *relation, most, held);
  return SaveValue(held);
}

[[maybe_unused]] const bool registered = [] {
  SaveData::SetReadRule(SaveData::BoySkinKey, WornSkin(true, SaveData::DefaultBoySkin));
  SaveData::SetReadRule(SaveData::GirlSkinKey, WornSkin(false, SaveData::DefaultGirlSkin));
  SaveData::SetReadRule(SaveData::SkinUnlockKey, UnlockedSkins);
  SaveData::SetReadRule(SaveData::RelationKey, Relation);
  return true;
}();

}  // namespace

}  // namespace Velmora
