// Triangle meshes: the primitives the content builds characters, props and
// stages from (box, sphere, capsule, cylinder, plane, quad), and small mesh
// assets authored as data. Meshes are plain CPU data here; the GL backend
// uploads them. Triangles are clockwise seen from the front (the world is
// left-handed), and meshes are flat-shaded (each triangle has its own
// vertices carrying the face normal) except the smooth sphere and capsule,
// finer and with shared outward normals, for rounded figures seen close.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace Velmora::Engine {

// The box around `bounds` after `matrix` (its eight corners transformed).
Bounds TransformBounds(const Bounds& bounds, const Matrix4& matrix);
// Distance along the ray to the box (0 from inside), or nullopt when it misses.
std::optional<float> IntersectRay(const Bounds& bounds, const Ray& ray);

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad, SmoothSphere, SmoothCapsule };

struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;
  Bounds bounds;
  // Unique per built mesh, so that device caches never mistake one for another.
  std::uint64_t id = 0;

  size_t TriangleCount() const { return indices.size() / 3; }
  // Splits shared vertices so that every triangle carries its face normal.
  void MakeFlat();
  void RecalculateBounds();
};

// The shared mesh of a primitive, built once. Sizes follow the usual
// conventions: box 1 x 1 x 1, sphere of diameter 1, capsule and cylinder of
// height 2 and radius 0.5 along Y, plane 10 x 10 facing +Y, quad 1 x 1 in XY
// facing -Z (towards a camera that looks along +Z); the smooth sphere and
// capsule have the sizes of the sphere and the capsule.
const MeshData& PrimitiveMesh(PrimitiveType type);

// A mesh authored as data: { "type": "Mesh", "positions": [[x,y,z], ...],
// "triangles": [a, b, c, ...], "uvs": [[u,v], ...] (optional) }.
struct MeshAsset {
  std::vector<Vector3> positions;
  std::vector<int> triangles;
  std::vector<Vector2> uvs;

  static void Describe(Fields<MeshAsset>& f);
  void OnLoaded(ReadContext& ctx);
  // The flat-shaded mesh (empty when the data were broken).
  const MeshData& Data() const { return m_data; }

 private:
  MeshData m_data;
};

// What a renderer draws: a primitive or a mesh asset, written in data as the
// primitive's name ("Box") or the asset's name.
struct MeshRef {
  std::optional<PrimitiveType> primitive = PrimitiveType::Box;
  AssetRef<MeshAsset> asset;

  // The mesh, or null when the named asset cannot be loaded.
  const MeshData* Get() const;
  // A stable key for caches (the primitive's or the asset's name).
  std::string Key() const;
};

template <>
struct FieldCodec<MeshRef> {
  static void Read(const Json& json, MeshRef& out, ReadContext& ctx);
  static void Copy(const MeshRef& s, MeshRef& t, const CloneContext&) { t = s; }
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::PrimitiveType> {
  static constexpr std::array names{"Box",   "Sphere", "Capsule",      "Cylinder",
                                    "Plane", "Quad",   "SmoothSphere", "SmoothCapsule"};
};
