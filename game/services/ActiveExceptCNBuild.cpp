/*
 * Registers the behaviour under its name and adds no code of its own.
 */
#include "game/services/ActiveExceptCNBuild.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::ActiveExceptCNBuild, "ActiveExceptCNBuild")
