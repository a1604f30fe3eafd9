/*
 * Routes parameters set by name to where the material keeps them: the built-in names go to the
 * members color, emission and picture, any other name to the map of its kind. Each setter and its
 * getter must agree on the built-in names, or a value would be written to one place and read from
 * another.
 */
#include "engine/render/Material.h"

namespace Velmora::Engine {

void Material::Describe(Fields<Material>& f) {
  f.Field("color", &Material::color)
      .Field("picture", &Material::picture)
      .Field("emission", &Material::emission)
      .Field("renderMode", &Material::renderMode)
      .Field("unlit", &Material::unlit)
      .Field("floats", &Material::floats)
      .Field("colors", &Material::colors)
      .Field("textures", &Material::textures);
}

void Material::SetColor(std::string_view name, const Color& value) {
  if (name == "_Color")
    color = value;
  else if (name == "_EmissionColor")
    emission = value;
  else
    colors[std::string(name)] = value;
}

// A name that was never set reads as black, just like one set to black; HasColor tells them apart.
Color Material::GetColor(std::string_view name) const {
  if (name == "_Color") return color;
  if (name == "_EmissionColor") return emission;
  auto it = colors.find(std::string(name));
  return it == colors.end() ? Color::Black() : it->second;
}

bool Material::HasColor(std::string_view name) const {
  return name == "_Color" || name == "_EmissionColor" || colors.contains(std::string(name));
}

void Material::SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = floats.find(std::string(name));
  return it == floats.end() ? fallback : it->second;
}

bool Material::HasFloat(std::string_view name) const { return floats.contains(std::string(name)); }

void Material::SetTexture(std::string_view name, const FileRef& value) {
  if (name == "_MainTex")
    picture = value;
  else
    textures[std::string(name)] = value;
}

FileRef Material::GetTexture(std::string_view name) const {
  if (name == "_MainTex") return picture;
  auto it = textures.find(std::string(name));
  return it == textures.end() ? FileRef{} : it->second;
}

// The picture counts only when its reference tests true, while any other name counts once it has
// been set, even to an empty reference.
bool Material::HasTexture(std::string_view name) const {
  return name == "_MainTex" ? static_cast<bool>(picture) : textures.contains(std::string(name));
}

}  // namespace Velmora::Engine
