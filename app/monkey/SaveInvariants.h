// What must hold of saved progress at any moment of play, whatever the player
// did: coins and counts never below zero, both gauges within 0..1, the saved
// levels inside the level table, a value of the right kind under every key,
// every file of the store readable, and every value the store calls saved
// equal to what its file holds. Values are read through the store, never
// through SaveData, so a check stores no defaults and writes nothing.
#pragma once

#include <string>
#include <vector>

#include "game/save/DataSerializer.h"
#include "game/tables/LevelMaster.h"

namespace Velmora::App {

// Each broken rule, as a sentence naming the key and the value; empty when all hold.
std::vector<std::string> CheckSaveInvariants(DataSerializer& store, const LevelMaster& levels);

}  // namespace Velmora::App
