/*
 * Stores a triangle mesh in the object's frame and supplies it to the base class as a hollow or
 * convex shape. Both setters report the change through ShapeChanged; the base may still turn a
 * hollow mesh convex when it sits on a body.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/assets/ComponentRegistry.h"

namespace Velmora::Engine {

void MeshCollider::SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles) {
  vertices = std::move(meshVertices);
  triangles = std::move(meshTriangles);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
  convex = value;
  ShapeChanged();
}

ColliderGeometry MeshCollider::LocalGeometry() const {
  ColliderGeometry g;
  g.kind = convex ? ColliderGeometry::Kind::ConvexMesh : ColliderGeometry::Kind::Mesh;
  // Copied on each call, because the base class scales the returned vertices in place and the
  // stored ones must stay unscaled.
  g.vertices = vertices;
  g.triangles = triangles;
  return g;
}

void MeshCollider::Describe(Fields<MeshCollider>& f) {
  f.Inherit<Collider>()
      .Field("vertices", &MeshCollider::vertices)
      .Field("convex", &MeshCollider::convex)
      .Custom(
          "triangles",
          [](MeshCollider& c, const Json& json, ReadContext& ctx) {
            FieldCodec<std::vector<int>>::Read(json, c.triangles, ctx);
            // Checked once the list is stored; a count of 7, for instance, is reported.
            if (c.triangles.size() % 3 != 0) ctx.Error("expected three vertex indices per triangle");
          },
          [](const MeshCollider& s, MeshCollider& t, const CloneContext&) { t.triangles = s.triangles; });
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::MeshCollider, "MeshCollider");
