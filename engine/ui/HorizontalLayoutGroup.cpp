/*
 * Makes the left-to-right layout group available as a component by name.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Engine::HorizontalLayoutGroup, "HorizontalLayoutGroup");
