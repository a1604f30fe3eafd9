/*
 * Registers VerticalLayoutGroup under the type name that scene data uses.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Engine::VerticalLayoutGroup, "VerticalLayoutGroup");
