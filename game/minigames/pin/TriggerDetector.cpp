/*
 * Registers the detector by name; the header holds the callback forwarding.
 */
#include "game/minigames/pin/TriggerDetector.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::TriggerDetector, "TriggerDetector")
