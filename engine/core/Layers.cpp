/*
 * Keeps one process-wide table of layer names and converts between names, indices and bit masks.
 * The table is filled with its default names on first use, and lookups, renames and the reset all
 * work on that one copy.
 */
#include "engine/core/Layers.h"

namespace Velmora::Engine {

namespace {
std::array<std::string, Layers::Count> DefaultNames() {
  std::array<std::string, Layers::Count> names{};
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}
std::array<std::string, Layers::Count>& Names() {
  static std::array<std::string, Layers::Count> names = DefaultNames();
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match slot 3.
  if (name.empty()) return -1;
  for (int i = 0; i < Count; ++i)
    if (Names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string empty;
  if (layer < 0 || layer >= Count) return empty;
  return Names()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= Count) return;
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (auto name : names) {
    const int layer = NameToLayer(name);
    // Each layer sets the bit at its own index: "Default" and "UI" give 1 | 32 = 33.
    if (layer >= 0) mask |= 1U << static_cast<unsigned>(layer);
  }
  return mask;
}

void Layers::ResetNames() { Names() = DefaultNames(); }

}  // namespace Velmora::Engine
