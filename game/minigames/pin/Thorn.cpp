/*
 * Registers the thorn under its stored type name; the header holds its behaviour.
 */
#include "game/minigames/pin/Thorn.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::Thorn, "Thorn")
