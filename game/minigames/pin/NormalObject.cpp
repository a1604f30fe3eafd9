/*
 * Registers the empty NormalObject marker so that it can be created by name.
 */
#include "game/minigames/pin/NormalObject.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::NormalObject, "NormalObject")
