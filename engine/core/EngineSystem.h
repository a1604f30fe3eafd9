// A module of the engine that takes part in the frame (physics, streams,
// tasks, tweens, input, rendering). Systems are created on first use through
// World::GetSystem<T>() and run in the order of their Priority() in each phase.
#pragma once

namespace Velmora::Engine {

class World;
class GameObject;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Lower runs first within a phase.
  virtual int Priority() const { return 0; }

  // After time has advanced: read input.
  virtual void OnFrameStart(World& /*world*/) {}
  // Once per fixed step, after the behaviours' FixedUpdate: physics step and contacts.
  virtual void OnFixedStep(World& /*world*/) {}
  // After the fixed steps: pointer events.
  virtual void OnPointerEvents(World& /*world*/) {}
  // After Update: per-frame streams, task resumption, tweens.
  virtual void OnAfterUpdate(World& /*world*/) {}
  // After LateUpdate: rendering reads the scene.
  virtual void OnAfterLateUpdate(World& /*world*/) {}
  // An object is about to be destroyed (its subtree has been marked).
  virtual void OnObjectDestroyed(GameObject& /*object*/) {}
  // A scene has been loaded (after Awake/OnEnable, before the game's listeners).
  virtual void OnSceneLoaded(World& /*world*/) {}
  // The world is going away.
  virtual void OnShutdown(World& /*world*/) {}
};

}  // namespace Velmora::Engine
