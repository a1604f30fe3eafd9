/*
 * Turns a rectangle and a fill amount into a list of triangles whose texture coordinates are cut
 * together with the shape, so a partly filled picture is cropped, not squeezed. Straight fills cut
 * down one quad; the radial fill builds a fan from the centre and finds its rim with EdgePoint.
 * The result is built afresh from the public fields and the current rectangle on each call, and
 * nothing is cached.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(Image, "Image");

void Image::Describe(Fields<Image>& f) {
  f.Inherit<Graphic>()
      .Field("picture", &Image::picture)
      .Field("imageType", &Image::imageType)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect);
}

namespace {

void Quad(std::vector<UIVertex>& out, const Rect& r, Vector2 uvMin, Vector2 uvMax) {
  const UIVertex a{{r.XMin(), r.YMin()}, {uvMin.x, uvMin.y}};
  const UIVertex b{{r.XMin(), r.YMax()}, {uvMin.x, uvMax.y}};
  const UIVertex c{{r.XMax(), r.YMax()}, {uvMax.x, uvMax.y}};
  const UIVertex d{{r.XMax(), r.YMin()}, {uvMax.x, uvMin.y}};
  out.insert(out.end(), {a, b, c, a, c, d});
}

// The point on the rectangle's edge in direction `angle` (radians, 0 = right, counter-clockwise) from the centre.
Vector2 EdgePoint(float angle) {
  // Scaling by the larger component makes that one reach 0.5, which lands on the edge: at 45
  // degrees d is about (0.707, 0.707), t is 0.707 and the point is (1, 1). The larger component is
  // never below about 0.707, so the division cannot hit zero.
  const Vector2 d{std::cos(angle), std::sin(angle)};
  const float t = 0.5F / std::max(std::abs(d.x), std::abs(d.y));
  return Vector2{0.5F, 0.5F} + d * t;  // in 0..1 of the rectangle
}

}  // namespace

std::vector<UIVertex> Image::FilledGeometry() const {
  std::vector<UIVertex> out;
  Rect r = GetRectTransform().GetRect();
  const float amount = Clamp01(fillAmount);
  // A full amount takes the plain quad for each fill method, so the radial case below never has to
  // sweep a whole turn.
  if (imageType == ImageType::Simple || amount >= 1.0F) {
    Quad(out, r, {0.0F, 0.0F}, {1.0F, 1.0F});
    return out;
  }
  if (amount <= 0.0F) return out;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      const bool fromRight = fillOrigin == 1;
      const float w = r.width * amount;
      // With a width of 200 and an amount of 0.25 from the right, the part is the last 50 units
      // and its u runs from 0.75 to 1.
      const Rect part{fromRight ? r.XMax() - w : r.x, r.y, w, r.height};
      Quad(out, part, {fromRight ? 1.0F - amount : 0.0F, 0.0F}, {fromRight ? 1.0F : amount, 1.0F});
      break;
    }
    case FillMethod::Vertical: {
      const bool fromTop = fillOrigin == 1;
      const float h = r.height * amount;
      const Rect part{r.x, fromTop ? r.YMax() - h : r.y, r.width, h};
      Quad(out, part, {0.0F, fromTop ? 1.0F - amount : 0.0F}, {1.0F, fromTop ? 1.0F : amount});
      break;
    }
    case FillMethod::Radial360: {
      // A fan about the centre, starting at the origin side and sweeping the filled angle.
      constexpr float kPi = 3.14159265358979F;
      const float starts[4] = {-kPi / 2.0F, 0.0F, kPi / 2.0F, kPi};
      const float start = starts[std::clamp(fillOrigin, 0, 3)];
      const float sweep = 2.0F * kPi * amount * (fillClockwise ? -1.0F : 1.0F);
      // Between two corners the edge is straight, so the fan needs only the
      // corners that the sweep passes: the shape is exact.
      std::vector<float> angles{start};
      const float direction = fillClockwise ? -1.0F : 1.0F;
      // This range of k covers the corners within one turn either way of each start. From the
      // bottom (-90 degrees), clockwise by a quarter, the sweep passes only the corner at -135,
      // giving the angles -90, -135, -180 and two triangles.
      for (int k = -8; k <= 8; ++k) {
        const float corner = kPi / 4.0F + static_cast<float>(k) * kPi / 2.0F;
        const float along = (corner - start) * direction;
        if (along > 0.0F && along < std::abs(sweep)) angles.push_back(corner);
      }
      // The corners were found in rising angle, which is backwards for a clockwise sweep; the
      // start stays first.
      std::sort(angles.begin() + 1, angles.end(),
                [&](float a, float b) { return (a - start) * direction < (b - start) * direction; });
      angles.push_back(start + sweep);
      const UIVertex centre{r.Center(), {0.5F, 0.5F}};
      auto vertex = [&](float angle) {
        const Vector2 n = EdgePoint(angle);
        return UIVertex{r.PointAt(n), n};
      };
      for (size_t i = 1; i < angles.size(); ++i)
        out.insert(out.end(), {centre, vertex(angles[i - 1]), vertex(angles[i])});
      break;
    }
  }
  return out;
}

}  // namespace Velmora::Engine
