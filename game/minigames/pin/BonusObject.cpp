/*
 * Registers the empty BonusObject marker so that it can be created by name.
 */
#include "game/minigames/pin/BonusObject.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::BonusObject, "BonusObject")
