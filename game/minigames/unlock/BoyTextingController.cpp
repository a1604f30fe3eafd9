/*
 * Registers the texting boy's controller under its full component name.
 */
#include "game/minigames/unlock/BoyTextingController.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::UnLock::BoyTextingController, "Velmora.UnLock.BoyTextingController")
