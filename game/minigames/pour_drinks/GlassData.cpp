/*
 * Registers GlassData under the name "GlassData"; its values come from Describe.
 */
#include "game/minigames/pour_drinks/GlassData.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::PourDrinks::GlassData, "GlassData")
