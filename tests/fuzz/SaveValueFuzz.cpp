// Any bytes as the file of a saved value. The decoder gives a value or says
// why not, and a value it gives encodes back to the very same bytes (the
// payload has one spelling per value). Through the store and the game's
// properties: the bytes stand as the file of one key of each kind, the game
// reads every property without crashing, and after its next checkpoint every
// one of those keys has a file that decodes to a value of the key's kind.
#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace Velmora;

struct KeyOfKind {
  const char* key;
  SaveKind kind;
};
// One key the game saves of each kind.
constexpr KeyOfKind kKeys[] = {
    {SaveData::EnableAdsKey, SaveKind::Bool},         {SaveData::LevelKey, SaveKind::Int},
    {SaveData::FirstLaunchKey, SaveKind::Long},       {SaveData::GiftGaugeKey, SaveKind::Float},
    {SaveData::BoySkinKey, SaveKind::String},         {SaveData::SkinUnlockKey, SaveKind::StringList},
    {SaveData::InteriorPutKey, SaveKind::StringList}, {SaveData::GiftSkinKey, SaveKind::String},
};

void CheckDecoder(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes[0] != 0) return;
  std::string error;
  const auto value = SavePayload::Decode(bytes.subspan(1), &error);
  if (!value) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  const std::vector<std::uint8_t> image = DataSerializer::FileImage(*value);
  FUZZ_CHECK(image.size() == bytes.size() && std::equal(image.begin(), image.end(), bytes.begin()));
}

void ReadEveryProperty() {
  SaveData::FirstLaunch();
  SaveData::Level();
  SaveData::StartLevel();
  SaveData::AchieveLevel();
  SaveData::EnableAds();
  SaveData::EnableHaptic();
  SaveData::EnableMusic();
  SaveData::Coin();
  SaveData::Relation();
  SaveData::RelationGauge();
  SaveData::GiftGauge();
  SaveData::GiftGetCount();
  SaveData::GiftSkin();
  SaveData::BoySkin();
  SaveData::GirlSkin();
  SaveData::AdditionalReward();
  SaveData::HasReviewed();
  SaveData::IsUnlockedSkin("boy_01");
  SaveData::GetFurniture(FurnitureEnum::Chair);
  SaveData::IsUnlockedFurniture(FurnitureEnum::Wall, "01");
  SaveData::GetInteriorPutData();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::QuietLog();
  // The shipped tables, as the game has them when it reads its save: skins are checked against the
  // skin table, so without it every input would log that the table is missing.
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckDecoder(bytes);

  const auto& root = Fuzz::ScratchFolder("save_value");
  DataSerializer* store = &DataSerializer::Open(root);
  store->ClearAllData();
  for (const auto& [key, kind] : kKeys) {
    std::ofstream file(store->FilePath(key), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // A new process finds these files.
  store = &DataSerializer::Open(root);
  ReadEveryProperty();
  // A file that held another kind, or nothing readable, is replaced by the default at the checkpoint.
  FUZZ_CHECK(SaveData::Apply());
  for (const auto& [key, kind] : kKeys) {
    const auto value = DataSerializer::ReadFile(store->FilePath(key));
    FUZZ_CHECK(value.has_value());
    FUZZ_CHECK(KindOf(*value) == kind);
  }
  return 0;
}
