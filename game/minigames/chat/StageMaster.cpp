#include "game/minigames/chat/StageMaster.h"

#include "engine/assets/AssetDatabase.h"
#include "game/tables/LevelStages.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Chat::StageMaster, "Velmora.Game.Chat.StageMaster")

// The level table's checks and the debug options keep chat levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Chat", []() -> std::optional<int> {
  Velmora::Engine::LoadReport report;
  auto master = Velmora::Engine::AssetDatabase::Load<Velmora::Game::Chat::StageMaster>(
      Velmora::Game::Chat::StageMaster::AssetName, report);
  if (!master) return std::nullopt;
  return master->Max();
})
