// A picture (or a plain colour when it has none) filling its rectangle.
//
// A filled image shows only part of itself: fillAmount (0..1) of its
// rectangle from fillOrigin along fillMethod (horizontal, vertical, or
// radial about the centre). FilledGeometry() gives the shown part as
// triangles with texture coordinates, for the renderer and for tests.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

struct UIVertex {
  Vector2 position{0.0F, 0.0F};  // in the rectangle's own space
  Vector2 uv{0.0F, 0.0F};
};

class Image final : public Graphic {
 public:
  FileRef picture;
  ImageType imageType = ImageType::Simple;  // "type" names the component in files
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  float fillAmount = 1.0F;
  bool fillClockwise = true;
  bool preserveAspect = false;

  static void Describe(Fields<Image>& f);

  // The picture's file name ("" for a plain colour).
  const std::string& PictureName() const { return picture.name; }
  void SetPicture(std::string name) { picture.name = std::move(name); }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

  // Triangles (three vertices each) covering what is shown.
  std::vector<UIVertex> FilledGeometry() const;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::ImageType> {
  static constexpr std::array names{"Simple", "Filled"};
};
template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::FillMethod> {
  static constexpr std::array names{"Horizontal", "Vertical", "Radial360"};
};
