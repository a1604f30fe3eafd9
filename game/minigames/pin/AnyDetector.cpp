/*
 * Makes the trigger relay known to the component registry as "AnyDetector".
 */
#include "game/minigames/pin/AnyDetector.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::AnyDetector, "AnyDetector")
