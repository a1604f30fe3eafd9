// Primitive meshes are built smooth (each vertex with its outward normal),
// oriented so that every triangle faces outwards, then split flat; the
// smooth sphere and capsule keep their shared normals and are finer.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

#include "engine/assets/ComponentRegistry.h"

namespace Velmora::Engine {

// The result stays aligned to the axes, so it can be larger than the turned shape: a 1 x 1 x 1 box
// turned 45 degrees about Y gets bounds about 1.41 wide in X and Z. The w of each transformed
// corner is dropped, so the matrix must not be a projection.
Bounds TransformBounds(const Bounds& bounds, const Matrix4& matrix) {
  const Vector3 min = bounds.Min();
  const Vector3 max = bounds.Max();
  Vector3 low(0.0F);
  Vector3 high(0.0F);
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose min or max per axis: i = 5 (binary 101) takes max.x, min.y,
    // max.z.
    const Vector3 corner((i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y, (i & 4) != 0 ? max.z : min.z);
    const Vector3 p(matrix * Vector4(corner, 1.0F));
    // The first corner starts the box; growing it from the initial zeros would always include the
    // origin.
    low = i == 0 ? p : glm::min(low, p);
    high = i == 0 ? p : glm::max(high, p);
  }
  return Bounds::FromMinMax(low, high);
}

// Narrows the stretch [near, far] of the ray that lies between the box's two planes on each axis
// in turn. For a box from -0.5 to 0.5 and a ray from z = -2 along +Z through its middle, the Z
// planes give 1.5 and 2.5, so the result is 1.5. Distances count in lengths of ray.direction, so
// they are world units only when it is normalised.
std::optional<float> IntersectRay(const Bounds& bounds, const Ray& ray) {
  const Vector3 min = bounds.Min();
  const Vector3 max = bounds.Max();
  // Starting at 0 gives 0 from inside, and makes a box behind the ray miss, since its far ends up
  // below near.
  float near = 0.0F;
  float far = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    // A ray parallel to these planes would divide by almost zero; it misses if it starts outside
    // them, otherwise this axis sets no limit.
    if (std::abs(direction) < 1e-8F) {
      if (origin < min[axis] || origin > max[axis]) return std::nullopt;
      continue;
    }
    float t0 = (min[axis] - origin) / direction;
    float t1 = (max[axis] - origin) / direction;
    // A ray running towards the negative side meets the max plane first.
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return std::nullopt;
  }
  return near;
}

// The first position starts the box so that the origin is not drawn in; without positions the
// bounds stay at their default.
void MeshData::RecalculateBounds() {
  bounds = {};
  for (size_t i = 0; i < positions.size(); ++i) {
    if (i == 0)
      bounds = Bounds{positions[i], Vector3(0.0F)};
    else
      bounds.Encapsulate(positions[i]);
  }
}

namespace {
// Counting from 1 leaves 0 for meshes that were never built, and the atomic keeps ids distinct
// when threads build meshes at once.
std::uint64_t NewMeshId() {
  static std::atomic<std::uint64_t> nextId{1};
  return nextId++;
}
}  // namespace

// Writes one new vertex per index, so a quad of 4 vertices and 6 indices becomes 6 vertices. The
// old normals are ignored and replaced by ones computed from the winding. Every index must be
// within positions, which is not checked here. The result is built aside because the old arrays
// are read until the end.
void MeshData::MakeFlat() {
  MeshData flat;
  flat.positions.reserve(indices.size());
  flat.normals.reserve(indices.size());
  flat.uvs.reserve(indices.size());
  // Written as t + 2 < size so that an empty list does not underflow; an incomplete last triangle
  // is dropped.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Vector3& a = positions[indices[t]];
    const Vector3& b = positions[indices[t + 1]];
    const Vector3& c = positions[indices[t + 2]];
    Vector3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // A triangle without area has no direction; Up stands in, as dividing by its zero length would
    // give NaN.
    normal = length > 1e-12F ? normal / length : Vectors::Up;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t index = indices[t + k];
      flat.positions.push_back(positions[index]);
      flat.normals.push_back(normal);
      // uvs may be missing, as they are optional in a mesh asset; such vertices get (0, 0).
      flat.uvs.push_back(index < uvs.size() ? uvs[index] : Vector2(0.0F, 0.0F));
      flat.indices.push_back(static_cast<std::uint32_t>(flat.indices.size()));
    }
  }
  flat.RecalculateBounds();
  // The geometry has changed, so a cache that knows the old id must not reuse what it holds.
  flat.id = NewMeshId();
  *this = std::move(flat);
}

namespace {

// Collects a smooth mesh whose normals point outwards.
struct Builder {
  MeshData mesh;

  // Positions, normals and uvs grow together, so the returned index serves all three.
  std::uint32_t Vertex(const Vector3& position, const Vector3& outward, const Vector2& uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(outward);
    mesh.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
  }
  // Adds a triangle turned so that it faces along its vertices' normals
  // (clockwise seen from outside: cross(b - a, c - a) points out).
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3& pa = mesh.positions[a];
    const Vector3 face = glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
    if (glm::length(face) < 1e-12F) return;  // degenerate (a pole)
    const Vector3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    // Swapping two corners reverses the winding, so callers may pass corners in either direction
    // as long as the normals point outwards.
    if (glm::dot(face, outward) < 0.0F) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  // Split along the diagonal a to c: the corners must follow the outline, in either direction, or
  // the two triangles would overlap.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // Hands the mesh over by moving it out, so the builder is finished afterwards. Only the smooth
  // path sets bounds and id itself, because MakeFlat does both.
  MeshData Finish(bool smooth = false) {
    if (smooth) {
      mesh.RecalculateBounds();
      mesh.id = NewMeshId();
    } else {
      mesh.MakeFlat();
    }
    return std::move(mesh);
  }
};

constexpr float kPi = 3.14159265358979F;

// Each face has its own four corners and shows the whole picture; once flat, the box has 12
// triangles and 36 vertices.
MeshData BuildBox() {
  Builder b;
  const Vector3 normals[6] = {Vectors::Right, Vectors::Left,    Vectors::Up,
                              Vectors::Down,  Vectors::Forward, Vectors::Back};
  for (const Vector3& n : normals) {
    // The up direction must not be parallel to the normal, or the cross product below would be
    // zero and the face would collapse to a line.
    const Vector3 up = std::abs(n.y) > 0.5F ? Vectors::Forward : Vectors::Up;
    // Right as seen by someone facing the side: for Back, (0, 1, 0) crossed with (0, 0, 1) gives
    // (1, 0, 0), so the picture is not mirrored.
    const Vector3 right = glm::cross(up, -n);
    const Vector3 c = n * 0.5F;
    const auto v0 = b.Vertex(c - right * 0.5F - up * 0.5F, n, {0, 0});
    const auto v1 = b.Vertex(c - right * 0.5F + up * 0.5F, n, {0, 1});
    const auto v2 = b.Vertex(c + right * 0.5F + up * 0.5F, n, {1, 1});
    const auto v3 = b.Vertex(c + right * 0.5F - up * 0.5F, n, {1, 0});
    b.Quad(v0, v1, v2, v3);
  }
  return b.Finish();
}

// A body of revolution around Y: rings of (radius, y, outward normal in the
// radial plane), joined by quads; the first and last ring may be single points.
struct Ring {
  float radius;
  float y;
  Vector2 normal;  // (radial, y)
  // The picture's v for the whole ring; u runs around it from 0 to 1.
  float v;
};

// Only neighbouring rings are joined, so they must be listed in order along the surface, from one
// end to the other.
void Revolve(Builder& b, const std::vector<Ring>& rings, int segments) {
  std::vector<std::vector<std::uint32_t>> ids(rings.size());
  for (size_t r = 0; r < rings.size(); ++r) {
    // The first column is repeated at the end, 21 vertices for 20 segments: the place is the same
    // but u is 1 instead of 0. Sharing it would squeeze the whole picture backwards into the last
    // strip.
    for (int s = 0; s <= segments; ++s) {
      const float angle = 2.0F * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const float cx = std::cos(angle);
      const float cz = std::sin(angle);
      const Ring& ring = rings[r];
      const Vector3 position(ring.radius * cx, ring.y, ring.radius * cz);
      const Vector3 normal(ring.normal.x * cx, ring.normal.y, ring.normal.x * cz);
      ids[r].push_back(b.Vertex(position, normal, {static_cast<float>(s) / static_cast<float>(segments), ring.v}));
    }
  }
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < segments; ++s) b.Quad(ids[r][s], ids[r + 1][s], ids[r + 1][s + 1], ids[r][s + 1]);
}

// A flat disc closing a body of revolution at height y, facing up or down.
void Cap(Builder& b, float radius, float y, bool facingUp, int segments) {
  // The cap needs vertices of its own: the side's normals are horizontal, so Triangle could not
  // tell from them which way a level disc faces.
  const Vector3 n = facingUp ? Vectors::Up : Vectors::Down;
  const auto centre = b.Vertex({0.0F, y, 0.0F}, n, {0.5F, 0.5F});
  std::vector<std::uint32_t> rim;
  for (int s = 0; s <= segments; ++s) {
    const float angle = 2.0F * kPi * static_cast<float>(s) / static_cast<float>(segments);
    // Lays the rim on the circle inscribed in the picture: angle 0 maps to (1, 0.5), a quarter
    // turn to (0.5, 1).
    rim.push_back(b.Vertex({radius * std::cos(angle), y, radius * std::sin(angle)}, n,
                           {0.5F + 0.5F * std::cos(angle), 0.5F + 0.5F * std::sin(angle)}));
  }
  for (int s = 0; s < segments; ++s) b.Triangle(centre, rim[s], rim[s + 1]);
}

// Rings of a half sphere of `radius` centred at height `centreY`.
void HemisphereRings(std::vector<Ring>& rings, float radius, float centreY, bool upper, int steps, float vFrom,
                     float vTo) {
  // Adds steps + 1 rings from the bottom up in both halves, so a lower half followed by an upper
  // one is already in the order Revolve needs.
  for (int i = 0; i <= steps; ++i) {
    // From the equator to the pole for the upper half, the reverse for the lower.
    const float t = static_cast<float>(upper ? i : steps - i) / static_cast<float>(steps);
    const float phi = t * 0.5F * kPi;
    const float sign = upper ? 1.0F : -1.0F;
    const Ring ring{radius * std::cos(phi),
                    centreY + sign * radius * std::sin(phi),
                    {std::cos(phi), sign * std::sin(phi)},
                    upper ? vFrom + (vTo - vFrom) * t : vTo - (vTo - vFrom) * t};
    rings.push_back(ring);
  }
}

constexpr int kSegments = 20;

constexpr int kSmoothSegments = 32;

// With 7 steps each half has 8 rings; the shared equator is kept once, which leaves 15.
MeshData BuildSphere(int segments = kSegments, int steps = 7, bool smooth = false) {
  Builder b;
  std::vector<Ring> rings;
  HemisphereRings(rings, 0.5F, 0.0F, false, steps, 0.0F, 0.5F);
  rings.pop_back();  // the equator comes again with the upper half
  HemisphereRings(rings, 0.5F, 0.0F, true, steps, 0.5F, 1.0F);
  Revolve(b, rings, segments);
  return b.Finish(smooth);
}

// Both equators stay, at y = -0.5 and 0.5, and the quads between them form the straight wall,
// which takes v from 0.25 to 0.75. With a cap of radius 0.5 at each end the height is 2.
MeshData BuildCapsule(int segments = kSegments, int steps = 5, bool smooth = false) {
  Builder b;
  std::vector<Ring> rings;
  HemisphereRings(rings, 0.5F, -0.5F, false, steps, 0.0F, 0.25F);
  HemisphereRings(rings, 0.5F, 0.5F, true, steps, 0.75F, 1.0F);
  Revolve(b, rings, segments);
  return b.Finish(smooth);
}

MeshData BuildCylinder() {
  Builder b;
  // The two rings make an open tube; the caps below close it.
  Revolve(b, {{0.5F, -1.0F, {1.0F, 0.0F}, 0.0F}, {0.5F, 1.0F, {1.0F, 0.0F}, 1.0F}}, kSegments);
  Cap(b, 0.5F, 1.0F, true, kSegments);
  Cap(b, 0.5F, -1.0F, false, kSegments);
  return b.Finish();
}

MeshData BuildPlane() {
  Builder b;
  const auto v0 = b.Vertex({-5, 0, -5}, Vectors::Up, {0, 0});
  const auto v1 = b.Vertex({-5, 0, 5}, Vectors::Up, {0, 1});
  const auto v2 = b.Vertex({5, 0, 5}, Vectors::Up, {1, 1});
  const auto v3 = b.Vertex({5, 0, -5}, Vectors::Up, {1, 0});
  b.Quad(v0, v1, v2, v3);
  return b.Finish();
}

// Seen looking along +Z, u grows to the right and v upwards, so a picture stands upright.
MeshData BuildQuad() {
  Builder b;
  const auto v0 = b.Vertex({-0.5F, -0.5F, 0}, Vectors::Back, {0, 0});
  const auto v1 = b.Vertex({-0.5F, 0.5F, 0}, Vectors::Back, {0, 1});
  const auto v2 = b.Vertex({0.5F, 0.5F, 0}, Vectors::Back, {1, 1});
  const auto v3 = b.Vertex({0.5F, -0.5F, 0}, Vectors::Back, {1, 0});
  b.Quad(v0, v1, v2, v3);
  return b.Finish();
}

}  // namespace

const MeshData& PrimitiveMesh(PrimitiveType type) {
  // The order must match PrimitiveType, whose value is the index. The first call builds all eight,
  // and the references handed out stay valid until the program ends.
  static const std::array<MeshData, 8> meshes{BuildBox(),
                                              BuildSphere(),
                                              BuildCapsule(),
                                              BuildCylinder(),
                                              BuildPlane(),
                                              BuildQuad(),
                                              BuildSphere(kSmoothSegments, 12, true),
                                              BuildCapsule(kSmoothSegments, 8, true)};
  return meshes.at(static_cast<size_t>(type));
}

void MeshAsset::Describe(Fields<MeshAsset>& f) {
  f.Field("positions", &MeshAsset::positions).Field("triangles", &MeshAsset::triangles).Field("uvs", &MeshAsset::uvs);
}

// Checks the authored data before building from them. The mesh is emptied first, so a failed check
// cannot leave an earlier one in place.
void MeshAsset::OnLoaded(ReadContext& ctx) {
  m_data = {};
  if (triangles.size() % 3 != 0) {
    ctx.PushField("triangles");
    ctx.Error("the number of indices must be a multiple of 3, found " + std::to_string(triangles.size()));
    ctx.PopField();
    return;
  }
  if (!uvs.empty() && uvs.size() != positions.size()) {
    ctx.PushField("uvs");
    ctx.Error("needs one entry per position (" + std::to_string(positions.size()) + "), found " +
              std::to_string(uvs.size()));
    ctx.PopField();
    return;
  }
  // MakeFlat reads positions by index without checking, so a bad index has to stop here; with 3
  // positions, 0 to 2 are valid. Only the first bad one is reported.
  for (size_t i = 0; i < triangles.size(); ++i) {
    if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= positions.size()) {
      ctx.PushField("triangles[" + std::to_string(i) + "]");
      ctx.Error("index " + std::to_string(triangles[i]) + " is outside the " + std::to_string(positions.size()) +
                " positions");
      ctx.PopField();
      return;
    }
  }
  m_data.positions = positions;
  m_data.uvs = uvs;
  // Triangles keep the order of the data, unlike in Builder, so the author's winding decides which
  // side is the front.
  for (int index : triangles) m_data.indices.push_back(static_cast<std::uint32_t>(index));
  m_data.MakeFlat();
}

// The primitive wins when both are set. The caller does not own the mesh.
const MeshData* MeshRef::Get() const {
  if (primitive) return &PrimitiveMesh(*primitive);
  if (auto loaded = asset.Get()) return &loaded->Data();
  return nullptr;
}

// The prefix keeps an asset apart from a primitive of the same name.
std::string MeshRef::Key() const {
  if (primitive) return EnumNames<PrimitiveType>::names.at(static_cast<size_t>(*primitive));
  return "mesh:" + asset.name;
}

// Primitive names are tried first, so an asset named "Box" cannot be reached from data. A value
// that is not a string leaves out unchanged.
void FieldCodec<MeshRef>::Read(const Json& json, MeshRef& out, ReadContext& ctx) {
  if (!json.is_string())
    return ctx.Error(std::string("expected a primitive or mesh name, found ") + JsonTypeName(json));
  const auto& name = json.get_ref<const std::string&>();
  const auto& names = EnumNames<PrimitiveType>::names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) {
      out.primitive = static_cast<PrimitiveType>(i);
      out.asset = {};
      return;
    }
  }
  // A MeshRef starts as a Box, and a primitive left set would hide the asset in Get and Key.
  out.primitive.reset();
  out.asset = {};
  FieldCodec<AssetRef<MeshAsset>>::Read(json, out.asset, ctx);
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_DATA_ASSET(Velmora::Engine::MeshAsset, "Mesh");
