/*
 * Registers the camera component under its scene name; its accessors are inline in the header.
 */
#include "engine/fluid/FluidRenderer.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Engine::FluidRenderer, "FluidRenderer");
