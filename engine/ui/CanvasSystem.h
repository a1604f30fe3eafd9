// Keeps the canvases of a world laid out and tells the renderer what to draw.
//
// Before pointer events and again after LateUpdate (before drawing), every
// enabled root canvas is put on its viewport, the rectangles held on the
// window's edges (ScreenEdges) are moved there, its rectangles are brought up
// to date, its layout runs (LayoutRebuilder) and its texts make the children
// they need for fallback fonts. The layout runs only when something it reads
// changed since it last ran (LayoutRebuilder::RebuildIfChanged). The renderer runs after this system in the
// same phase (any priority above -50) and reads BuildDrawList().
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Velmora::Engine {

class Canvas;
class Graphic;
class ScreenEdges;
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
  // The same into `out` (cleared first), which keeps its room for the next call.
  void CollectRootCanvases(std::vector<Canvas*>& out) const;
  void UpdateCanvases();

  // Enabled graphics on active objects of the enabled canvases, in drawing
  // order: the last is the topmost.
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  void CollectGraphicsInDrawOrder(std::vector<Graphic*>& out) const;
  // The graphics with their look: colours as their groups fade them, panels popping in and
  // out (a panel on its way out is drawn although it is inactive) and pressed controls.
  std::vector<UIDrawItem> BuildDrawList() const;

 private:
  World& m_world;
  std::vector<Canvas*> m_canvases;
  LayoutRebuilder::Memo& LayoutMemo(const Canvas& canvas);

  // Each root canvas's last layout.
  std::vector<std::pair<const Canvas*, LayoutRebuilder::Memo>> m_layoutMemos;
  // Room kept between updates, so that a steady frame allocates nothing.
  std::vector<Ref<Text>> m_texts;
  std::vector<Ref<ScreenEdges>> m_edgesScratch;
  mutable std::vector<Canvas*> m_rootsScratch;
};

}  // namespace Velmora::Engine
