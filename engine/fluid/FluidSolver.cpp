/*
 * Ties the plane simulation to the scene: it builds the simulation from the component's fields,
 * feeds it emitters and colliders, and reports contacts in world space. Awake must run first, as
 * until then stepping and killing do nothing and the position list is empty. In a step the
 * emitters run first, then the colliders are cut to shapes, the simulation advances, and listeners
 * hear the report last. Collider indices serve as shape ids throughout, which lets ColliderOf turn
 * a contact back into its collider.
 */
#include "engine/fluid/FluidSolver.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSystem.h"

namespace Velmora::Engine {

namespace {

// A whole number or number field that must be above a bound, as a load error naming the field.
template <class V>
void Above(Fields<FluidSolver>& f, const char* name, V FluidSolver::*member, V bound) {
  f.Custom(
      name,
      [member, bound](FluidSolver& s, const Json& json, ReadContext& ctx) {
        V value{};
        FieldCodec<V>::Read(json, value, ctx);
        // Negated so that NaN fails as well. The value is read into a local, so a refused one
        // never reaches the field.
        if (!(value > bound)) return ctx.Error("must be more than " + std::to_string(bound));
        s.*member = value;
      },
      [member](const FluidSolver& s, FluidSolver& t, const CloneContext&) { t.*member = s.*member; });
}

Vector3 FromPlane(const Matrix4& toWorld, Vector2 point) { return Vector3(toWorld * Vector4(point, 0.0F, 1.0F)); }

}  // namespace

void FluidSolver::Describe(Fields<FluidSolver>& f) {
  // Zero would break the simulation's arithmetic, as the kernel factors and lattice reach divide
  // by lengths derived from the radius.
  Above(f, "radius", &FluidSolver::radius, 0.0F);
  Above(f, "iterations", &FluidSolver::iterations, 0);
  Above(f, "substeps", &FluidSolver::substeps, 0);
  Above(f, "capacity", &FluidSolver::capacity, 0);
  f.Field("gravity", &FluidSolver::gravity)
      .Field("boundsMin", &FluidSolver::boundsMin)
      .Field("boundsMax", &FluidSolver::boundsMax)
      .Field("colliders", &FluidSolver::colliders);
}

FluidSettings FluidSolver::Settings() const {
  // Friction and viscosity are not set here, so they keep the defaults of FluidSettings. The
  // simulation stores its own copy, so later changes to these fields do not reach it.
  FluidSettings settings;
  settings.radius = radius;
  settings.iterations = iterations;
  settings.substeps = substeps;
  settings.gravity = gravity;
  settings.boundsMin = boundsMin;
  settings.boundsMax = boundsMax;
  settings.capacity = capacity;
  return settings;
}

void FluidSolver::Awake() {
  // Built before registering, so the system never holds a solver without its simulation.
  m_simulation = std::make_unique<FluidSimulation>(Settings());
  GetWorld().GetSystem<FluidSystem>().Add(*this);
}

void FluidSolver::OnDestroy() {
  // The world may already be gone when the object is destroyed, and then there is nothing to
  // leave.
  if (World* world = World::CurrentOrNull()) world->GetSystem<FluidSystem>().Remove(*this);
}

Matrix4 FluidSolver::PlaneToWorld() const {
  const Transform& t = GetTransform();
  // Scale is left out, so lengths such as the particle radius mean the same in the plane and in
  // the world.
  return glm::translate(Matrix4(1.0F), t.Position()) * glm::mat4_cast(t.Rotation());
}

Matrix4 FluidSolver::WorldToPlane() const { return glm::inverse(PlaneToWorld()); }

void FluidSolver::AddEmitter(FluidEmitter& emitter) { m_emitters.emplace_back(&emitter); }

void FluidSolver::RemoveEmitter(FluidEmitter& emitter) {
  // Also sweeps out references whose emitter no longer exists.
  std::erase_if(m_emitters, [&](const Ref<FluidEmitter>& e) { return !e || e.Get() == &emitter; });
}

Collider* FluidSolver::ColliderOf(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= colliders.size()) return nullptr;
  return colliders[static_cast<std::size_t>(id)].Get();
}

void FluidSolver::KillAll() {
  if (m_simulation) m_simulation->KillAll();
}

std::vector<Vector3> FluidSolver::ParticlePositions() const {
  std::vector<Vector3> positions;
  if (!m_simulation) return positions;
  const Matrix4 toWorld = PlaneToWorld();
  positions.reserve(m_simulation->Count());
  for (const Vector2 p : m_simulation->Positions()) positions.push_back(FromPlane(toWorld, p));
  return positions;
}

void FluidSolver::Step(float dt) {
  if (!m_simulation || !(dt > 0.0F)) return;
  // A copy (an emitter may come or go as another emits) in a spare list that keeps its room.
  ScratchList<Ref<FluidEmitter>> emitters;
  emitters->assign(m_emitters.begin(), m_emitters.end());
  for (const auto& emitter : *emitters)
    if (emitter && emitter->IsActiveAndEnabled()) emitter->Emit(dt);
  const Matrix4 toPlane = WorldToPlane();
  // One entry per collider, empty or not, keeps shape index and collider index equal.
  m_shapes.resize(colliders.size());
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    const Collider* collider = colliders[i].Get();
    // Entries survive from the last step; without the reset a disabled or destroyed collider would
    // go on pushing the liquid.
    m_shapes[i].reset();
    if (collider != nullptr && collider->IsActiveAndEnabled())
      m_shapes[i] = FluidShape::Cut(collider->WorldGeometry(), toPlane, collider->IsTrigger());
  }
  m_simulation->Step(dt, m_shapes);
  // Warns once per solver, so a fluid that keeps losing particles does not flood the log.
  if (m_simulation->RemovedNonFinite() > 0 && !m_warnedNonFinite) {
    m_warnedNonFinite = true;
    Log::Warning("the fluid of '{}' lost {} particles whose position was not a number", GetGameObject().Name(),
                 m_simulation->RemovedNonFinite());
  }
  // The report is a copy: a listener that kills the liquid or destroys a collider changes the next one.
  const Matrix4 toWorld = PlaneToWorld();
  // Normals are directions: they turn with the plane but must not be shifted by its position.
  const glm::mat3 rotation = glm::mat3(toWorld);
  m_report.contacts.clear();
  for (const auto& contact : m_simulation->Contacts())
    m_report.contacts.push_back({contact.distance, FromPlane(toWorld, contact.point),
                                 rotation * Vector3(contact.normal, 0.0F), contact.particle,
                                 static_cast<int>(contact.shape)});
  m_collisions.OnNext(m_report);
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::FluidSolver, "FluidSolver");
