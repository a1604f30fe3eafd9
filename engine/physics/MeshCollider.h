// A collider made of triangles: `vertices` in the object's frame and
// `triangles`, three vertex indices each. With `convex` the collider is the
// hull of the vertices. A mesh collider on a moving body is always taken as
// its hull (the simulation cannot move a hollow mesh).
#pragma once

#include "engine/physics/Collider.h"

namespace Velmora::Engine {

class MeshCollider final : public Collider {
 public:
  const std::vector<Vector3>& Vertices() const { return vertices; }
  const std::vector<int>& Triangles() const { return triangles; }
  // Indices outside the vertex list drop their triangle.
  void SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles);
  bool Convex() const { return convex; }
  void SetConvex(bool value);

  static void Describe(Fields<MeshCollider>& f);

 protected:
  ColliderGeometry LocalGeometry() const override;

 private:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  bool convex = false;
};

}  // namespace Velmora::Engine
