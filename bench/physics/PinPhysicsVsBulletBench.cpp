// What the engine adds on top of Bullet: the hardest pin stage is played by
// its solution up to a busy moment (the pins pulled, bodies falling), then
// its physics world is stepped on its own, one fixed step at a time,
// alternating with a plain Bullet world of the same bodies and settings
// built from the same colliders (same shapes, masses, gravity, friction,
// damping, layer pairs, triggers as objects without contact response) whose
// contacts are read from its manifolds and compared with the step before,
// as a program on Bullet alone would find its begin and end events. Both
// sides run in the same process, step for step, so the ratio holds on a
// loaded machine.
//
//   build/bench/velmora_bench --benchmark_filter=PinPhysicsVsBullet
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "bench/common/StagePlayTimings.h"
#include "bench/physics/FloorOfBodies.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace Velmora;
using namespace Velmora::Engine;
using namespace Velmora::Engine::BulletConversions;

// Layer pairs as the scene sets them.
class LayerFilter final : public btOverlapFilterCallback {
 public:
  // Setting a filter callback replaces Bullet's own group and mask test, so the override below
  // repeats that test before it asks about layers.
  explicit LayerFilter(const LayerCollisionMatrix& matrix) : m_matrix(matrix) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const bool groups = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                        (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    if (!groups) return false;
    // Bullet keeps the added collision object as the proxy's client object. Its user index holds
    // the scene layer, which AddStatic, AddTrigger and AddBody each set.
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    return m_matrix.Collides(objectA->getUserIndex(), objectB->getUserIndex());
  }

 private:
  // Held by reference, so the matrix must outlive the filter.
  const LayerCollisionMatrix& m_matrix;
};

// Collision groups: which kinds of object meet.
constexpr int kDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kStaticTrigger = btBroadphaseProxy::SensorTrigger;
// Bullet has no group of its own for triggers that move, so the character bit, otherwise unused
// here, stands for them.
constexpr int kMovingTrigger = btBroadphaseProxy::CharacterFilter;
constexpr int kAll = btBroadphaseProxy::AllFilter;

// A Bullet world written the plain way: one dynamics world, a rigid body per
// body (a compound when it has several parts), static objects for the rest,
// and each trigger an object without contact response that follows its body.
class RawBulletWorld {
 public:
  // Triggers are added while the colliders are walked, solid parts are only gathered per body, and
  // the bodies come last. That order matters: AddBody needs all parts of a body at once to choose
  // between a plain shape and a compound, and it looks up the triggers that AddTrigger has left
  // waiting.
  RawBulletWorld(World& world, const PhysicsWorld& physics)
      : m_filter(physics.CollisionMatrix()),
        m_dispatcher(&m_config),
        m_dynamics(&m_dispatcher, &m_broadphase, &m_solver, &m_config) {
    m_dynamics.setGravity(ToBullet(physics.Gravity()));
    m_dynamics.getPairCache()->setOverlapFilterCallback(&m_filter);
    std::map<Rigidbody*, std::vector<Collider*>> parts;
    for (Collider* collider : world.FindObjectsOfType<Collider>()) {
      if (!collider->Enabled()) continue;
      Rigidbody* body = collider->AttachedRigidbody();
      if (collider->IsTrigger()) {
        AddTrigger(*collider, body);
      } else if (body == nullptr) {
        AddStatic(*collider);
      } else {
        parts[body].push_back(collider);
      }
    }
    for (auto& [body, colliders] : parts) AddBody(*body, colliders);
  }
  // The dynamics world holds raw pointers, and the vectors owning the objects are declared after
  // it and so destroyed before it. Everything is therefore taken out of the world while it still
  // exists.
  ~RawBulletWorld() {
    for (auto& body : m_bodies) m_dynamics.removeRigidBody(body.get());
    for (auto& object : m_objects) m_dynamics.removeCollisionObject(object.get());
  }
  // The Bullet members point at one another, so a copy would refer to the parts of the original.
  RawBulletWorld(const RawBulletWorld&) = delete;
  RawBulletWorld& operator=(const RawBulletWorld&) = delete;

  int Bodies() const { return static_cast<int>(m_bodies.size()); }
  int Objects() const { return static_cast<int>(m_objects.size()); }

  // The triggers moved with their bodies, one step, and the contacts that began and ended.
  void Step(float seconds) {
    // Followers take the pose their body reached in the previous step, since this runs before the
    // simulation moves the bodies on.
    for (const Follower& f : m_followers) {
      f.object->setWorldTransform(f.body->getWorldTransform() * f.local);
      m_dynamics.updateSingleAabb(f.object);
    }
    // With zero substeps allowed, Bullet takes one step of exactly the given length. A step of
    // 0.02 s is not cut into sixtieths with a rest carried over, so each call does the work of one
    // engine step.
    m_dynamics.stepSimulation(seconds, 0);
    m_touching.clear();
    btDispatcher* dispatcher = m_dynamics.getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
      const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
      // A manifold can exist with no points, or with points still apart, when only the bounding
      // boxes meet. The pair counts as touching at the first point within the contact offset, and
      // the break keeps the manifold from adding it again.
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        if (manifold->getContactPoint(p).getDistance() > PhysicsWorld::ContactOffset) continue;
        // The addresses serve as identities, stable because the objects live as long as this
        // world. Putting the smaller first makes a pair equal to itself even if Bullet swaps the
        // two bodies, which would otherwise look like one contact ending and another beginning.
        const auto a = reinterpret_cast<std::uintptr_t>(manifold->getBody0());
        const auto b = reinterpret_cast<std::uintptr_t>(manifold->getBody1());
        m_touching.emplace_back(std::min(a, b), std::max(a, b));
        break;
      }
    }
    // set_difference needs both ranges sorted. m_before already is, being the sorted list of the
    // step before.
    std::ranges::sort(m_touching);
    m_began.clear();
    m_ended.clear();
    // With pairs P and Q touching before and Q and R now, R has begun and P has ended, which adds
    // two events. In the first step m_before is empty, so every touching pair counts as begun.
    std::ranges::set_difference(m_touching, m_before, std::back_inserter(m_began));
    std::ranges::set_difference(m_before, m_touching, std::back_inserter(m_ended));
    // Swapping keeps the memory of both vectors for reuse. The old list left in m_touching is
    // cleared at the next step.
    std::swap(m_before, m_touching);
    m_events += static_cast<int>(m_began.size() + m_ended.size());
  }
  int Events() const { return m_events; }
  // After the swap in Step the latest contacts are in m_before, not in m_touching.
  int Touching() const { return static_cast<int>(m_before.size()); }
  // Counts pairs the broadphase keeps for overlapping bounding boxes, so it can exceed the number
  // of touching pairs.
  int Pairs() { return m_dynamics.getPairCache()->getNumOverlappingPairs(); }

 private:
  // Ties a trigger to the body it sits on; local is the trigger's pose in the body's frame. Both
  // pointers are borrowed from m_objects and m_bodies.
  struct Follower {
    btCollisionObject* object;
    const btRigidBody* body;
    btTransform local;
  };

  // Bullet objects and compounds store plain pointers to their shapes, so each shape is held here
  // for the life of the world. Callers may then pass on the bare pointer.
  std::shared_ptr<btCollisionShape> Keep(std::shared_ptr<btCollisionShape> shape) {
    m_shapes.push_back(shape);
    return shape;
  }

  static btTransform PoseOf(const ColliderGeometry& g) { return ToBullet(g.position, g.rotation); }

  void AddStatic(const Collider& collider) {
    const ColliderGeometry g = collider.WorldGeometry();
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(Keep(MakeShape(g)).get());
    object->setWorldTransform(PoseOf(g));
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    object->setFriction(0.6F);
    // Set before the object is added, because Bullet can ask the layer filter about new pairs
    // during the add itself.
    object->setUserIndex(collider.GetGameObject().Layer());
    // All bits are set in kAll, so each exclusive-or clears one: static objects skip each other
    // and the fixed triggers, as neither side moves.
    m_dynamics.addCollisionObject(object.get(), kStatic, kAll ^ kStatic ^ kStaticTrigger);
    m_objects.push_back(std::move(object));
  }

  void AddTrigger(const Collider& collider, const Rigidbody* body) {
    const ColliderGeometry g = collider.WorldGeometry();
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(Keep(MakeShape(g)).get());
    object->setWorldTransform(PoseOf(g));
    // Contacts are still found but push nothing, and the kinematic flag marks an object moved from
    // outside, as Step does with followers.
    object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet skips a pair when neither object is active, so the trigger is kept awake.
    object->setActivationState(DISABLE_DEACTIVATION);
    object->setUserIndex(collider.GetGameObject().Layer());
    // Contacts are wanted where a body takes part: a trigger that stays put meets bodies and moving triggers only.
    if (body != nullptr) {
      m_dynamics.addCollisionObject(object.get(), kMovingTrigger, kAll);
      // The Bullet body does not exist yet, so the trigger's world pose waits here until AddBody
      // can make it relative.
      m_pendingFollowers.emplace_back(object.get(), body, PoseOf(g));
    } else {
      m_dynamics.addCollisionObject(object.get(), kStaticTrigger, kDynamic | kKinematic | kMovingTrigger);
    }
    m_objects.push_back(std::move(object));
  }

  // A single collider becomes the body's shape directly, with the body placed at the collider's
  // pose. Several become children of a compound placed at the transform, so bodyPose can differ
  // from the pose of the game object.
  void AddBody(const Rigidbody& rigidbody, const std::vector<Collider*>& colliders) {
    const Transform& transform = rigidbody.GetTransform();
    const btTransform pose = ToBullet(transform.Position(), transform.Rotation());
    std::shared_ptr<btCollisionShape> shape;
    btTransform bodyPose = pose;
    if (colliders.size() == 1) {
      const ColliderGeometry g = colliders.front()->WorldGeometry();
      shape = Keep(MakeShape(g));
      bodyPose = PoseOf(g);
    } else {
      auto compound = std::make_shared<btCompoundShape>();
      for (const Collider* collider : colliders) {
        const ColliderGeometry g = collider->WorldGeometry();
        // Turns a world pose into one relative to the body: with the body at x = 2 and a part at x
        // = 3, both unrotated, the child sits at x = 1.
        compound->addChildShape(pose.inverse() * PoseOf(g), Keep(MakeShape(g)).get());
      }
      shape = Keep(compound);
    }
    const bool kinematic = rigidbody.IsKinematic();
    // Bullet takes zero mass as immovable, which suits kinematic bodies. The lower bound keeps a
    // dynamic body of mass 0 movable.
    const float mass = kinematic ? 0.0F : std::max(rigidbody.Mass(), 1e-4F);
    btVector3 inertia(0.0F, 0.0F, 0.0F);
    if (!kinematic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(bodyPose);
    if (kinematic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bodies never fall asleep, so a step keeps its full cost even once they have come to rest.
    body->forceActivationState(DISABLE_DEACTIVATION);
    // Bullet's damping runs from 0 to 1, so a drag of 3 is taken as 1.
    body->setDamping(std::clamp(rigidbody.Drag(), 0.0F, 1.0F), std::clamp(rigidbody.AngularDrag(), 0.0F, 1.0F));
    body->setFriction(0.6F);
    const auto c = rigidbody.Constraints();
    // Bullet multiplies motion on each axis by a factor: freezing only Y gives (1, 0, 1).
    auto free = [&](RigidbodyConstraints flag) { return HasConstraint(c, flag) ? 0.0F : 1.0F; };
    body->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                    free(RigidbodyConstraints::FreezePositionY),
                                    free(RigidbodyConstraints::FreezePositionZ)));
    body->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                     free(RigidbodyConstraints::FreezeRotationY),
                                     free(RigidbodyConstraints::FreezeRotationZ)));
    body->setUserIndex(rigidbody.GetGameObject().Layer());
    if (kinematic)
      m_dynamics.addRigidBody(body.get(), kKinematic, kAll);
    else
      m_dynamics.addRigidBody(body.get(), kDynamic, kAll);
    // Must follow addRigidBody, which gives a dynamic body the world's gravity and would overwrite
    // a zero set earlier.
    body->setGravity(rigidbody.UseGravity() && !kinematic ? m_dynamics.getGravity() : btVector3(0, 0, 0));
    // The body carries on at the speed it has in the engine, less any part along a frozen axis.
    if (!kinematic) body->setLinearVelocity(ToBullet(rigidbody.Velocity()) * body->getLinearFactor());
    // Triggers on this body follow it from where they sit on it now.
    for (auto it = m_pendingFollowers.begin(); it != m_pendingFollowers.end();) {
      if (std::get<1>(*it) != &rigidbody) {
        ++it;
        continue;
      }
      // Relative to bodyPose, not to the transform, because Step multiplies by the Bullet body's
      // own pose. At the start that product gives back the trigger's present pose.
      m_followers.push_back({std::get<0>(*it), body.get(), bodyPose.inverse() * std::get<2>(*it)});
      it = m_pendingFollowers.erase(it);
    }
    m_bodies.push_back(std::move(body));
  }

  // Declaration order matters from here to m_dynamics: the dispatcher takes the configuration, and
  // the dynamics world takes the parts above it. Destruction runs the other way, so the world goes
  // before what it points to.
  LayerFilter m_filter;
  btDefaultCollisionConfiguration m_config;
  btCollisionDispatcher m_dispatcher;
  btDbvtBroadphase m_broadphase;
  btSequentialImpulseConstraintSolver m_solver;
  btDiscreteDynamicsWorld m_dynamics;
  std::vector<std::shared_ptr<btCollisionShape>> m_shapes;
  std::vector<std::unique_ptr<btRigidBody>> m_bodies;
  std::vector<std::unique_ptr<btCollisionObject>> m_objects;
  // Filled by AddTrigger and drained by AddBody once the matching body has been built.
  std::vector<std::tuple<btCollisionObject*, const Rigidbody*, btTransform>> m_pendingFollowers;
  std::vector<Follower> m_followers;
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> m_before;
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> m_touching;
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> m_began;
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> m_ended;
  int m_events = 0;
};

// Frame of the play at which the world is taken over (the solution's pins are pulled by then).
constexpr int kBusyFrame = 240;
// Steps timed on each side per play; three plays that reach the busy frame give 450 samples a
// side.
constexpr int kSteps = 150;

// The comparison runs inside the frame callback of a normal stage play. The benchmark's own time
// therefore covers the whole play, and the figures to compare are the counters.
void PinPhysicsVsBullet(benchmark::State& state) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  const int stage = static_cast<int>(state.range(0));
  auto solution = StageSolution::For("Pin", stage);
  if (!solution) {
    state.SkipWithError("no solution for the stage");
    return;
  }
  std::vector<double> engineMicros;
  std::vector<double> rawMicros;
  int bodies = 0;
  int objects = 0;
  int rawEvents = 0;
  int rawPairs = 0;
  for (auto _ : state) {
    App::StagePlaySettings settings;
    int frame = 0;
    settings.afterFrame = [&](World& world) {
      // Equality lets the comparison run once per play, even if another frame follows the call to
      // Quit.
      if (++frame != kBusyFrame) return;
      PhysicsWorld& physics = world.GetSystem<PhysicsWorld>();
      const float step = world.GetTime().fixedDeltaTime;
      // Copied from the live scene at this moment, so both sides start from the same poses. From
      // here each runs on its own, and results are not passed between them.
      RawBulletWorld raw(world, physics);
      bodies = raw.Bodies();
      objects = raw.Objects();
      for (int i = 0; i < kSteps; ++i) {
        double start = Bench::CpuMicros();
        physics.Simulate(step);
        double end = Bench::CpuMicros();
        engineMicros.push_back(end - start);
        start = Bench::CpuMicros();
        raw.Step(step);
        end = Bench::CpuMicros();
        rawMicros.push_back(end - start);
      }
      // Overwritten by each play, so the count counters describe the last one, while the medians
      // span the steps of all plays.
      rawEvents = raw.Events();
      rawPairs = raw.Pairs();
      world.GetApplication().Quit();
    };
    App::StagePlayer::Play(*solution, solution->solution, settings);
  }
  // A play that ends before the busy frame adds no samples; with none at all there is no median to
  // report.
  if (engineMicros.empty()) {
    state.SkipWithError("the play ended before the busy frame");
    return;
  }
  const double engine = Bench::Percentile(engineMicros, 0.5);
  const double raw = Bench::Percentile(rawMicros, 0.5);
  state.counters["engine_step_us"] = engine;
  state.counters["raw_bullet_step_us"] = raw;
  // A value of 1.2 means the engine's median step takes a fifth longer than plain Bullet's.
  state.counters["engine_over_raw"] = engine / raw;
  state.counters["bodies"] = bodies;
  state.counters["other_objects"] = objects;
  state.counters["raw_contact_events"] = rawEvents;
  state.counters["raw_pairs"] = rawPairs;
}
BENCHMARK(PinPhysicsVsBullet)->Arg(13)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same comparison on 200 boxes and spheres dropped in a grid onto a floor (PhysicsStep200Bodies' scene).
void PhysicsVsBullet200Bodies(benchmark::State& state) {
  World world;
  Bench::BuildFloorOfBodies(world);
  auto& physics = world.GetSystem<PhysicsWorld>();
  constexpr float kStep = 0.02F;
  // The raw world is built after this step, so it takes over bodies already one step into their
  // fall, velocities included.
  physics.Simulate(kStep);
  RawBulletWorld raw(world, physics);
  std::vector<double> engineMicros;
  std::vector<double> rawMicros;
  // Nothing is rebuilt between iterations: each is the next step of the same drop, timed once per
  // side.
  for (auto _ : state) {
    double start = Bench::CpuMicros();
    physics.Simulate(kStep);
    engineMicros.push_back(Bench::CpuMicros() - start);
    start = Bench::CpuMicros();
    raw.Step(kStep);
    rawMicros.push_back(Bench::CpuMicros() - start);
  }
  const double engine = Bench::Percentile(engineMicros, 0.5);
  const double rawMedian = Bench::Percentile(rawMicros, 0.5);
  state.counters["engine_step_us"] = engine;
  state.counters["raw_bullet_step_us"] = rawMedian;
  state.counters["engine_over_raw"] = engine / rawMedian;
  state.counters["bodies"] = raw.Bodies();
}
// The fixed count makes each run cover the same stretch: 200 steps of 0.02 s are four simulated
// seconds.
BENCHMARK(PhysicsVsBullet200Bodies)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
