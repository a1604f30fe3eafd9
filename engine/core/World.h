// The running game world: every object, the frame loop, time, the calendar
// clock, random numbers, application state, scene loading and the engine's
// systems. One world is current at a time (the app's, or a test's).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Velmora::Engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();
  // Makes this world the current one (a new world makes itself current).
  void MakeCurrent();

  // --- objects
  GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
  const std::vector<std::shared_ptr<GameObject>>& Objects() const { return m_objects; }
  std::vector<GameObject*> RootObjects() const;
  int RootIndexOf(const GameObject& object) const;
  void Destroy(Object* target, float delaySeconds = 0.0F);
  // Destroys at once, without waiting for the end of the frame (tear-down and scene loads).
  void DestroyImmediate(Object* target);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : m_objects) {
      if (object->IsDestroyed() || object->IsDestroyPending()) continue;
      if (!includeInactive && !object->ActiveInHierarchy()) continue;
      for (const auto& c : object->Components()) {
        auto* t = dynamic_cast<T*>(c.get());
        if (t == nullptr || c->IsDestroyPending()) continue;
        if (!includeInactive) {
          const auto* b = dynamic_cast<const Behaviour*>(c.get());
          if (b != nullptr && !b->Enabled()) continue;
        }
        return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> result;
    for (const auto& object : m_objects) {
      if (object->IsDestroyed() || object->IsDestroyPending()) continue;
      if (!includeInactive && !object->ActiveInHierarchy()) continue;
      for (const auto& c : object->Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyPending()) result.push_back(t);
    }
    return result;
  }

  // --- the frame
  // Runs one frame of `unscaledDeltaSeconds` of real time.
  void Step(float unscaledDeltaSeconds);
  // Runs frames of the given length until `frames` have passed or the app quits.
  void Run(int frames, float frameSeconds = 1.0F / 60.0F);

  // --- scenes
  // Loads the named scene in place of the current one at the end of this frame.
  void LoadScene(const std::string& name);
  void ReloadScene() { LoadScene(m_activeScene); }
  // Loads at once (start-up, tests); false if the scene does not exist.
  bool LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return m_activeScene; }
  bool IsSceneLoadPending() const { return !m_pendingScene.empty(); }
  // Told after a scene's objects had Awake and OnEnable, before their Start.
  int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
  void RemoveSceneLoadedListener(int id);
  int SceneLoadCount() const { return m_sceneLoadCount; }
  // The frame count when the current scene was loaded (its objects woke at the end of that frame).
  int SceneLoadFrame() const { return m_sceneLoadFrame; }

  // True while the world is being torn down (its objects' OnDisable and OnDestroy run then).
  bool IsShuttingDown() const { return m_shuttingDown; }

  // --- state
  Time& GetTime() { return m_time; }
  Clock& GetClock() { return m_clock; }
  Random& GetRandom() { return m_random; }
  Application& GetApplication() { return m_application; }

  // --- systems
  template <class T>
  T& GetSystem() {
    if (T* found = FindSystem<T>()) return *found;
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    AddSystem(std::type_index(typeid(T)), std::move(system));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = m_systemIndex.find(std::type_index(typeid(T)));
    return it == m_systemIndex.end() ? nullptr : static_cast<T*>(it->second);
  }

  // --- activation, used while objects are built from data
  // While suspended, new and changed objects get no Awake/OnEnable/OnDisable.
  void SuspendActivation() { ++m_activationSuspended; }
  void ResumeActivation();
  bool IsActivationSuspended() const { return m_activationSuspended > 0; }
  // Delivers Awake/OnEnable/OnDisable to the subtree so that hooks match its state.
  void RefreshActivation(GameObject& root);

  // Every behaviour of every object, notified of an application event.
  void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit);
  // Runs a hook and logs an exception from it, naming the object, instead of stopping the frame.
  void Guard(const Component& where, const char* hook, const std::function<void()>& call);

 private:
  friend class GameObject;
  friend class Transform;
  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
  void RegisterComponent(Component& component);
  void OnParentChanged(GameObject& object);
  void RunFixedSteps();
  void RunStarts();
  void RunBehaviours(void (Behaviour::*hook)(), const char* name);
  void ProcessDestructions();
  void DestroyNow(Object& target);
  void DestroyObjectTree(GameObject& object);
  void DestroyComponentNow(Component& component);
  void FinishPendingSceneLoad();
  void CompactBehaviours();
  template <class F>
  void ForEachSystem(F&& f) {
    // A copy: a system may be created while a phase runs (it joins from the next phase). The outermost
    // phase copies into a list that keeps its room, so a steady frame allocates nothing; a phase run
    // from inside another takes a copy of its own.
    if (m_systemsInPhase) {
      const auto systems = m_systemsOrdered;
      for (auto* system : systems) f(*system);
      return;
    }
    m_systemsInPhase = true;
    m_systemsSnapshot.assign(m_systemsOrdered.begin(), m_systemsOrdered.end());
    struct EndPhase {
      bool& inPhase;
      ~EndPhase() { inPhase = false; }
    } end{m_systemsInPhase};
    for (size_t i = 0; i < m_systemsSnapshot.size(); ++i) f(*m_systemsSnapshot[i]);
  }

  std::vector<std::shared_ptr<GameObject>> m_objects;
  std::vector<Behaviour*> m_behaviours;  // in creation order; nulls compacted at frame end
  std::vector<Ref<Behaviour>> m_startQueue;
  struct PendingDestroy {
    std::weak_ptr<Object> target;
    float dueTime = 0.0F;
  };
  std::vector<PendingDestroy> m_pendingDestroys;
  std::string m_activeScene;
  std::string m_pendingScene;
  int m_sceneLoadCount = 0;
  int m_sceneLoadFrame = 0;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> m_sceneLoadedListeners;
  int m_nextListenerId = 1;
  Time m_time;
  Clock m_clock;
  Random m_random;
  Application m_application;
  std::vector<std::unique_ptr<EngineSystem>> m_systems;
  std::vector<EngineSystem*> m_systemsOrdered;
  std::vector<EngineSystem*> m_systemsSnapshot;  // the running phase's copy of m_systemsOrdered
  bool m_systemsInPhase = false;
  std::unordered_map<std::type_index, EngineSystem*> m_systemIndex;
  int m_activationSuspended = 0;
  std::vector<Ref<GameObject>> m_activationBacklog;
  std::uint64_t m_nextInstanceId = 1;
  World* m_previousCurrent = nullptr;
  bool m_shuttingDown = false;
};

}  // namespace Velmora::Engine
