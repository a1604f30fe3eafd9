/*
 * Registers the behaviour under its name and adds nothing else.
 */
#include "game/services/EnableGDPR.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::EnableGDPR, "EnableGDPR")
