// The look of a renderer: colour (with alpha), picture, emission, blending,
// and named parameters the game sets by name ("_Color", "_MainTex",
// "_EmissionColor", and any other float or colour a special look reads).
// Every renderer owns its material, so setting a parameter changes only that
// renderer.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {

enum class RenderMode {
  Opaque,       // alpha ignored
  Transparent,  // blended, drawn after opaque objects from back to front
};

struct Material {
  Color color = Color::White();
  FileRef picture;
  Color emission = Color::Black();
  RenderMode renderMode = RenderMode::Opaque;
  // Not lit: the colour shows as it is (labels, sprites, glowing props).
  bool unlit = false;
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  // Pictures under other names than "_MainTex": no look draws them, but they
  // are kept so that the game (and a headless test) can read back what it set.
  std::map<std::string, FileRef> textures;

  static void Describe(Fields<Material>& f);

  // "_Color" and "_EmissionColor" are the colour and the emission; any other name is kept as given.
  void SetColor(std::string_view name, const Color& value);
  Color GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0.0F) const;
  bool HasFloat(std::string_view name) const;
  // "_MainTex" is the picture; other names are kept in `textures` (drawn by no look).
  void SetTexture(std::string_view name, const FileRef& picture);
  // What SetTexture last gave that name ("_MainTex": the picture); empty when never set.
  FileRef GetTexture(std::string_view name) const;
  bool HasTexture(std::string_view name) const;

  // Drawn blended: transparent mode, or an opaque material faded below full alpha.
  bool IsBlended() const { return renderMode == RenderMode::Transparent || color.a < 0.999F; }
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::RenderMode> {
  static constexpr std::array names{"Opaque", "Transparent"};
};
