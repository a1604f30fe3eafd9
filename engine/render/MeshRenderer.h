// Draws a mesh (a primitive or a mesh asset) with the renderer's material:
//   { "type": "MeshRenderer", "mesh": "Sphere", "color": "#FFC83D", "emission": "#201000" }
#pragma once

#include "engine/render/Renderer.h"

namespace Velmora::Engine {

class MeshRenderer : public Renderer {
 public:
  const MeshRef& Mesh() const { return m_mesh; }
  void SetMesh(PrimitiveType primitive) {
    m_mesh.primitive = primitive;
    m_mesh.asset = {};
  }
  void SetMesh(const MeshRef& mesh) { m_mesh = mesh; }

  Bounds LocalBounds() const override;

  static void Describe(Fields<MeshRenderer>& f);

 protected:
  bool HasGeometry() const override;

 private:
  MeshRef m_mesh;
};

}  // namespace Velmora::Engine
