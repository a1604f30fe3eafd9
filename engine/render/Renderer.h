// What every drawn thing shares: an enabled flag, its own material and its
// bounds in the world. Renderers only describe what to draw; the render
// backend reads them and never changes them.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Velmora::Engine {

class Renderer : public Behaviour {
 public:
  Material& GetMaterial() { return m_material; }
  const Material& GetMaterial() const { return m_material; }
  void SetMaterial(const Material& material) { m_material = material; }

  // Among blended objects at the same distance, the higher order is drawn later (on top).
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }

  // The mesh-space box, and the box around it in the world.
  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const;
  // Enabled, on an active object, and with something to draw.
  bool IsDrawn() const;

  // The material's fields are written flat on the renderer: { "color": ..., "picture": ... }.
  template <class T>
  requires std::is_base_of_v<Renderer, T>
  static void DescribeRenderer(Fields<T>& f) {
    for (const auto& entry : Fields<Material>::Of().Entries()) {
      auto read = entry.read;
      auto copy = entry.copy;
      f.Custom(
          entry.name, [read](T& target, const Json& json, ReadContext& ctx) { read(target.m_material, json, ctx); },
          [copy](const T& source, T& target, const CloneContext& ctx) {
            copy(source.m_material, target.m_material, ctx);
          });
    }
    f.Custom(
        "sortingOrder",
        [](T& target, const Json& json, ReadContext& ctx) { FieldCodec<int>::Read(json, target.m_sortingOrder, ctx); },
        [](const T& source, T& target, const CloneContext&) { target.m_sortingOrder = source.m_sortingOrder; });
  }

 protected:
  virtual bool HasGeometry() const { return true; }

 private:
  Material m_material;
  int m_sortingOrder = 0;
};

}  // namespace Velmora::Engine
