/*
 * Turns elapsed time into rows of particles added to a FluidSolver. The emitter joins its solver
 * in Start and leaves in OnDestroy; in between, Emit carries the stream length not yet poured over
 * from call to call in m_travel. Each particle's offset comes from Jitter, whose generator state
 * lives in the emitter.
 */
#include "engine/fluid/FluidEmitter.h"

#include <cmath>
#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fluid/FluidSolver.h"

namespace Velmora::Engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31U);
}

// FNV-1a: the same number for the same path on every build.
std::uint64_t HashOf(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return hash;
}
}  // namespace

void FluidEmitter::Describe(Fields<FluidEmitter>& f) {
  f.Field("solver", &FluidEmitter::solver).Field("width", &FluidEmitter::width).Field("speed", &FluidEmitter::speed);
}

void FluidEmitter::Start() {
  if (FluidSolver* s = solver.Get()) s->AddEmitter(*this);
}

void FluidEmitter::OnDestroy() {
  if (FluidSolver* s = solver.Get()) s->RemoveEmitter(*this);
}

void FluidEmitter::KillAll() {
  if (FluidSolver* s = solver.Get()) s->KillAll();
}

float FluidEmitter::Jitter() {
  // Seeded on the first draw, so the path at that moment counts; a later change of path leaves the
  // sequence alone.
  if (!m_seeded) {
    m_random = GetWorld().GetRandom().SeedValue() ^ HashOf(GetTransform().Path());
    m_seeded = true;
  }
  // Uniform in [-1, 1).
  return static_cast<float>(SplitMix(m_random) >> 40U) / static_cast<float>(1ULL << 23U) - 1.0F;
}

void FluidEmitter::Emit(float dt) {
  FluidSolver* s = solver.Get();
  // The negated comparisons also stop on NaN. Clearing m_travel makes a restarted stream begin
  // without leftover length.
  if (s == nullptr || s->Simulation() == nullptr || !(speed > 0.0F) || !(dt > 0.0F)) {
    m_travel = 0.0F;
    return;
  }
  const float diameter = s->Simulation()->Settings().Diameter();
  const Matrix4 toPlane = s->WorldToPlane();
  const Transform& t = GetTransform();
  // The position takes the translation (w = 1); the direction below uses only the 3x3 part.
  const Vector3 origin = Vector3(toPlane * Vector4(t.Position(), 1.0F));
  const Vector3 up3 = glm::mat3(toPlane) * (t.Rotation() * Vector3(0.0F, 1.0F, 0.0F));
  Vector2 up{up3.x, up3.y};
  if (glm::length(up) < 1e-6F) return;  // pointing out of the plane: nothing reaches it
  up = glm::normalize(up);
  const Vector2 across{up.y, -up.x};
  // The small term keeps a width of exactly four diameters from rounding down to three.
  const int count = std::max(1, static_cast<int>(std::floor(width / diameter + 1e-4F)));
  m_travel += speed * dt;
  // With diameter 0.02 and m_travel 0.05, rows land 0.03 and 0.01 ahead, and 0.01 carries over.
  while (m_travel >= diameter) {
    m_travel -= diameter;
    for (int k = 0; k < count; ++k) {
      // Centres the row: four particles sit at -1.5, -0.5, 0.5 and 1.5 diameters.
      const float offset = (static_cast<float>(k) - static_cast<float>(count - 1) * 0.5F) * diameter;
      const Vector2 jitter = Vector2(Jitter(), Jitter()) * (0.01F * diameter);
      const Vector2 at = Vector2(origin.x, origin.y) + across * offset + up * m_travel + jitter;
      if (!s->AddParticle(at, up * speed)) return;  // at capacity: the stream waits
      ++m_emitted;
    }
  }
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::FluidEmitter, "FluidEmitter");
