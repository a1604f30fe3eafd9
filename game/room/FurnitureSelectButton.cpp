/*
 * Registers the furniture tab under the name that data uses.
 */
#include "game/room/FurnitureSelectButton.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::FurnitureSelectButton, "FurnitureSelectButton")
