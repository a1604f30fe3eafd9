// Keeps the canvases of a world laid out and tells the renderer what to draw.
//
// Before pointer events and again after LateUpdate (before drawing), every
// enabled root canvas is put on its viewport, its rectangles are brought up
// to date, its layout runs (LayoutRebuilder) and its texts make the children
// they need for fallback fonts. The renderer runs after this system in the
// same phase (any priority above -50) and reads BuildDrawList().
#pragma once

#include <array>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Velmora::Engine {

class Canvas;
class Graphic;
class Text;

// One graphic to draw, in drawing order.
struct UIDrawItem {
  const Graphic* graphic = nullptr;   // an Image, Text, TextSubMesh or GuideMask
  const Canvas* canvas = nullptr;     // its root canvas
  std::array<Vector3, 4> corners{};   // pixels: lower left, upper left, upper right, lower right
  Color color;                        // Graphic::EffectiveColor
  std::vector<const Graphic*> masks;  // masks that clip it, outermost first
  bool isMask = false;                // it writes the clip shape for its children
  bool visible = true;                // false for a mask's graphic with showMaskGraphic off
  // How the renderer moves the graphic's pixels after placing it: a popping panel or a pressed
  // button scales about its centre (the identity for everything else).
  Matrix4 transform{1.0F};
};

class CanvasSystem final : public EngineSystem {
 public:
  explicit CanvasSystem(World& world) : m_world(world) {}
  int Priority() const override { return -50; }

  void OnPointerEvents(World& /*world*/) override { UpdateCanvases(); }
  void OnAfterLateUpdate(World& /*world*/) override { UpdateCanvases(); }

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Enabled root canvases in drawing order.
  std::vector<Canvas*> RootCanvases() const;
  void UpdateCanvases();

  // Enabled graphics on active objects of the enabled canvases, in drawing
  // order: the last is the topmost.
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // The graphics with their look: colours as their groups fade them, panels popping in and
  // out (a panel on its way out is drawn although it is inactive) and pressed controls.
  std::vector<UIDrawItem> BuildDrawList() const;

 private:
  World& m_world;
  std::vector<Canvas*> m_canvases;
  std::vector<Ref<Text>> m_texts;  // room kept between updates
};

}  // namespace Velmora::Engine
