// Small builders for physics scenes in tests, and a behaviour that writes the
// contacts it hears into a journal ("Probe enter Wall", "Ball hit Floor").
#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/common/HookRecorder.h"

namespace Velmora::Tests {

// Builds objects with a box or sphere collider, gives them a body on request, and turns the
// contacts they hear into lines of text. A test places its objects, attaches a recorder to those
// it watches, steps the world, and then reads the journal. The journal belongs to the test and
// must outlive the callbacks that write to it. This constant is the frame length StepFrames uses.
inline constexpr float kFixedStep = 0.02F;

// Lines are told from the owner's side: its own name, the verb, then the other collider's name.
// Triggers give "enter" and "exit", solid contacts "hit" and "left". Without a journal the
// contacts are dropped.
class ContactRecorder : public Engine::Behaviour {
 public:
  Journal* journal = nullptr;
  void OnTriggerEnter(Engine::Collider& other) override { Note("enter", other.Name()); }
  void OnTriggerExit(Engine::Collider& other) override { Note("exit", other.Name()); }
  void OnCollisionEnter(const Engine::Collision& c) override { Note("hit", c.GetCollider().Name()); }
  void OnCollisionExit(const Engine::Collision& c) override { Note("left", c.GetCollider().Name()); }

 private:
  void Note(const char* what, const std::string& other) {
    if (journal != nullptr) journal->Add(Name() + " " + what + " " + other);
  }
};

// Call it before the steps to be watched, since earlier contacts are not written down.
inline ContactRecorder* Record(Engine::GameObject& object, Journal& journal) {
  auto* recorder = object.AddComponent<ContactRecorder>();
  recorder->journal = &journal;
  return recorder;
}

inline Engine::GameObject* MakeBox(Engine::World& world, const std::string& name, Engine::Vector3 position,
                                   Engine::Vector3 size, bool trigger = false) {
  Engine::GameObject* object = world.CreateGameObject(name);
  object->GetTransform().SetPosition(position);
  auto* box = object->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return object;
}

inline Engine::GameObject* MakeSphere(Engine::World& world, const std::string& name, Engine::Vector3 position,
                                      float radius, bool trigger = false) {
  Engine::GameObject* object = world.CreateGameObject(name);
  object->GetTransform().SetPosition(position);
  auto* sphere = object->AddComponent<Engine::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(trigger);
  return object;
}

// For an object from MakeBox or MakeSphere, which carries a collider but no body of its own.
inline Engine::Rigidbody* AddBody(Engine::GameObject& object, bool kinematic, float mass = 1.0F) {
  auto* body = object.AddComponent<Engine::Rigidbody>();
  body->SetIsKinematic(kinematic);
  body->SetMass(mass);
  return body;
}

// Runs frames of exactly one fixed step each.
inline void StepFrames(Engine::World& world, int frames) {
  // At 0.02 seconds a frame, 50 frames make one second.
  for (int i = 0; i < frames; ++i) world.Step(kFixedStep);
}

}  // namespace Velmora::Tests
