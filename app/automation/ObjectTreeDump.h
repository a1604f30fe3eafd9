// The object tree as JSON: every root in the world with its children, each
// with its name, active flags, tag, layer, world position, components and the
// text it shows. Numbers are rounded so that a dump (and the state hash made
// from it) does not change with the last bits of a float.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace Velmora::App {

nlohmann::ordered_json DumpObjectTree(const Engine::World& world);
// A readable text form: one object a line, indented by depth.
std::string DumpObjectTreeText(const Engine::World& world);

}  // namespace Velmora::App
