/*
 * Owns the objects and systems of one running game and drives them frame by frame. Step runs the
 * phases in a fixed order, with destruction and scene changes at the end. RefreshActivation
 * delivers Awake, OnEnable and OnDisable down a tree and queues Start, which RunStarts delivers
 * before the next Update. Flags on each behaviour record which hooks it has had, so that enabling
 * and disabling stay paired. Hooks may create or destroy things at almost any point, so the loops
 * here work on copies, fixed counts or indices, and destroyed behaviours leave null slots until
 * the frame ends.
 */
#include "engine/core/World.h"

#include <stdexcept>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/ScratchList.h"

namespace Velmora::Engine {

namespace {
World* g_current = nullptr;
}

// A new world becomes current at once and remembers the one before it, which the destructor puts
// back if this world is still current.
World::World() : m_application(*this) {
  m_previousCurrent = g_current;
  g_current = this;
}

World::~World() {
  m_shuttingDown = true;
  // Objects first (their OnDestroy may still talk to systems), then the systems.
  while (!m_objects.empty()) {
    // Repeated because an OnDestroy hook may create new objects; the passes go on until no live
    // root is left.
    auto roots = RootObjects();
    if (roots.empty()) break;
    for (GameObject* root : roots)
      if (!root->IsDestroyed()) DestroyNow(*root);
    std::erase_if(m_objects, [](const auto& o) { return o->IsDestroyed(); });
  }
  m_objects.clear();
  // Every system is shut down before any is freed, so one may still reach another in OnShutdown.
  for (auto* system : m_systemsOrdered) system->OnShutdown(*this);
  m_systemIndex.clear();
  m_systemsOrdered.clear();
  m_systems.clear();
  if (g_current == this) g_current = m_previousCurrent;
}

World& World::Current() {
  if (g_current == nullptr) throw std::logic_error("no world is current");
  return *g_current;
}
World* World::CurrentOrNull() { return g_current; }
void World::MakeCurrent() { g_current = this; }

Application& Application::Current() { return World::Current().GetApplication(); }

// The transform is made here as the object's first component. Parent links are set directly,
// without SetParent, so the new object starts with the default local pose under its parent and no
// hook runs.
GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  auto transform = std::make_shared<Transform>();
  transform->m_gameObject = object.get();
  transform->m_typeName = "Transform";
  object->m_transform = transform.get();
  object->m_components.push_back(std::move(transform));
  GameObject* raw = object.get();
  m_objects.push_back(std::move(object));
  if (parent != nullptr) {
    raw->m_transform->m_parent = parent;
    parent->m_children.push_back(raw->m_transform);
  }
  return raw;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : m_objects)
    if (!object->IsDestroyed() && object->GetTransform().Parent() == nullptr) roots.push_back(object.get());
  return roots;
}

// Counts the live roots created before the object. An object that is not in this world gives -1.
int World::RootIndexOf(const GameObject& object) const {
  int index = 0;
  for (const auto& o : m_objects) {
    if (o.get() == &object) return index;
    if (!o->IsDestroyed() && o->GetTransform().Parent() == nullptr) ++index;
  }
  return -1;
}

void World::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  EngineSystem* raw = system.get();
  m_systems.push_back(std::move(system));
  m_systemIndex[type] = raw;
  m_systemsOrdered.push_back(raw);
  // The stable sort keeps systems of equal priority in the order they were added.
  std::stable_sort(m_systemsOrdered.begin(), m_systemsOrdered.end(),
                   [](const EngineSystem* a, const EngineSystem* b) { return a->Priority() < b->Priority(); });
}

void World::RegisterComponent(Component& component) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    // The index lets destruction clear the behaviour's slot without a search, so it has to match
    // the list position whenever the list is rearranged.
    behaviour->m_listIndex = static_cast<int>(m_behaviours.size());
    m_behaviours.push_back(behaviour);
  }
  if (IsActivationSuspended()) m_activationBacklog.emplace_back(&component.GetGameObject());
}

void World::OnParentChanged(GameObject& object) {
  if (IsActivationSuspended())
    m_activationBacklog.emplace_back(&object);
  else
    RefreshActivation(object);
}

void World::ResumeActivation() {
  if (m_activationSuspended == 0) return;
  // Suspensions nest: only the resume that brings the count to zero wakes anything.
  if (--m_activationSuspended > 0) return;
  // Taken out before any hook runs, so that a suspend and resume inside an Awake works on a list
  // of its own.
  auto backlog = std::move(m_activationBacklog);
  m_activationBacklog.clear();
  std::unordered_map<const GameObject*, bool> listed;
  for (const auto& ref : backlog)
    if (GameObject* o = ref.Get()) listed[o] = true;
  // Refresh the topmost listed objects, in creation order, so parents wake before children.
  // By index, on a held copy: an Awake may create objects (a figure instantiating its skin).
  for (size_t i = 0; i < m_objects.size(); ++i) {
    const std::shared_ptr<GameObject> object = m_objects[i];
    if (object->IsDestroyed() || !listed.contains(object.get())) continue;
    // RefreshActivation goes down to the children itself, so with a parent and its child both
    // listed only the parent is refreshed here.
    bool ancestorListed = false;
    for (const Transform* t = object->GetTransform().Parent(); t != nullptr && !ancestorListed; t = t->Parent())
      ancestorListed = listed.contains(&t->GetGameObject());
    if (!ancestorListed) RefreshActivation(*object);
  }
}

namespace {
void LogHookFailure(const Component& where, const char* hook, const std::exception& e) {
  Log::Error("{} in {}.{} of '{}'", e.what(), where.TypeName(), hook, where.GetTransform().Path());
}
}  // namespace

// An exception from one hook is logged and the caller goes on with the next behaviour. Only types
// derived from std::exception are caught.
void World::Guard(const Component& where, const char* hook, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogHookFailure(where, hook, e);
  }
}

// Compares what each behaviour should be with what it has been told and delivers the difference,
// so calling it again without a change runs no hook.
void World::RefreshActivation(GameObject& root) {
  if (root.IsDestroyed()) return;
  Ref<GameObject> keep(&root);
  const bool objectActive = root.ActiveInHierarchy();
  // Snapshot: hooks may add or remove components.
  ScratchList<Ref<Component>> components;
  for (const auto& c : root.Components()) components->emplace_back(c.get());
  for (auto& ref : *components) {
    auto* b = dynamic_cast<Behaviour*>(ref.Get());
    if (b == nullptr || b->IsDestroyPending()) continue;
    if (objectActive && !b->m_awoken) {
      // Set before the call, so that a refresh started from inside Awake does not wake the
      // behaviour a second time.
      b->m_awoken = true;
      Guard(*b, "Awake", [b] { b->Awake(); });
      if (!ref) continue;
    }
    // Asked afresh for each behaviour, since an Awake or OnEnable before it may have disabled it
    // or deactivated the object.
    const bool wanted = b->m_awoken && b->m_enabled && root.ActiveInHierarchy() && !b->IsDestroyPending();
    if (wanted && !b->m_enableDelivered) {
      b->m_enableDelivered = true;
      // A behaviour switched off and on again before its Start ran is still in the queue and must
      // not enter it twice.
      if (!b->m_started && !b->m_startQueued) {
        b->m_startQueued = true;
        m_startQueue.emplace_back(b);
      }
      Guard(*b, "OnEnable", [b] { b->OnEnable(); });
    } else if (!wanted && b->m_enableDelivered) {
      b->m_enableDelivered = false;
      Guard(*b, "OnDisable", [b] { b->OnDisable(); });
    }
  }
  if (!keep) return;
  ScratchList<Transform*> children;
  children->assign(root.GetTransform().Children().begin(), root.GetTransform().Children().end());
  for (Transform* child : *children) {
    Ref<GameObject> c(&child->GetGameObject());
    if (c && !c->IsDestroyPending()) RefreshActivation(*c);
  }
}

void World::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit) {
  // Behaviours added during the visit are left out, and the second bound in the loop covers a list
  // that gets shorter. Unlike RunBehaviours, this also visits those still waiting for Start.
  const size_t count = m_behaviours.size();
  for (size_t i = 0; i < count && i < m_behaviours.size(); ++i) {
    Behaviour* b = m_behaviours[i];
    if (b != nullptr && b->m_awoken && b->IsActiveAndEnabled()) visit(*b);
  }
}

// ---------------------------------------------------------------- the frame

void World::Step(float unscaledDeltaSeconds) {
  World* previous = g_current;
  g_current = this;
  m_time.unscaledDeltaTime = unscaledDeltaSeconds;
  // The frame is capped first and scaled afterwards: 0.5 s with a maximum of 1/3 and a scale of 2
  // gives about 0.667. The unscaled clocks take the full 0.5.
  m_time.deltaTime = std::min(unscaledDeltaSeconds, m_time.maximumDeltaTime) * m_time.timeScale;
  m_time.time += m_time.deltaTime;
  m_time.unscaledTime += unscaledDeltaSeconds;
  m_time.realtimeSinceStartup += unscaledDeltaSeconds;
  ++m_time.frameCount;

  ForEachSystem([&](EngineSystem& s) { s.OnFrameStart(*this); });
  RunFixedSteps();
  ForEachSystem([&](EngineSystem& s) { s.OnPointerEvents(*this); });
  // Comes after fixed steps and pointer events, so that behaviours they enable get Start before
  // their first Update in this same frame.
  RunStarts();
  RunBehaviours(&Behaviour::Update, "Update");
  ForEachSystem([&](EngineSystem& s) { s.OnAfterUpdate(*this); });
  RunBehaviours(&Behaviour::LateUpdate, "LateUpdate");
  ForEachSystem([&](EngineSystem& s) { s.OnAfterLateUpdate(*this); });
  ProcessDestructions();
  FinishPendingSceneLoad();
  // Closing the gaps moves behaviours to other indices, so it waits until the loops of this frame
  // are done.
  CompactBehaviours();
  if (previous != nullptr) g_current = previous;
}

void World::Run(int frames, float frameSeconds) {
  for (int i = 0; i < frames && !m_application.IsQuitRequested(); ++i) Step(frameSeconds);
}

void World::RunFixedSteps() {
  // What does not fill a step is carried over: with a step of 0.02, a frame of 0.05 runs two steps
  // and leaves 0.01. The small tolerance below lets a sum that rounding left just short of a step
  // still count.
  m_time.fixedAccumulator += m_time.deltaTime;
  const float step = m_time.fixedDeltaTime;
  if (step <= 0.0F) return;
  while (m_time.fixedAccumulator >= step - 1e-6F) {
    m_time.fixedAccumulator -= step;
    m_time.fixedTime += step;
    m_time.inFixedStep = true;
    // Needs m_started, so a behaviour gets its first FixedUpdate in a frame after the one in which
    // it started.
    RunBehaviours(&Behaviour::FixedUpdate, "FixedUpdate");
    ForEachSystem([&](EngineSystem& s) { s.OnFixedStep(*this); });
    m_time.inFixedStep = false;
  }
}

void World::RunStarts() {
  // Starts queued by other Starts run in the same phase.
  for (size_t i = 0; i < m_startQueue.size(); ++i) {
    Behaviour* b = m_startQueue[i].Get();
    if (b == nullptr) continue;
    // Cleared even when the behaviour turns out inactive, so that enabling it later can queue its
    // Start again.
    b->m_startQueued = false;
    if (b->m_started || !b->IsActiveAndEnabled()) continue;
    b->m_started = true;
    Guard(*b, "Start", [b] { b->Start(); });
  }
  m_startQueue.clear();
}

void World::RunBehaviours(void (Behaviour::*hook)(), const char* name) {
  // Behaviours registered by a hook wait for the next phase that runs. The list may grow meanwhile
  // but does not shrink, as destruction only nulls slots.
  const size_t count = m_behaviours.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = m_behaviours[i];
    if (b == nullptr || !b->m_started || !b->IsActiveAndEnabled()) continue;
    // Guarded as Guard does, without wrapping the call in a std::function (an allocation per behaviour per frame).
    try {
      (b->*hook)();
    } catch (const std::exception& e) {
      LogHookFailure(*b, name, e);
    }
  }
}

void World::CompactBehaviours() {
  if (std::find(m_behaviours.begin(), m_behaviours.end(), nullptr) == m_behaviours.end()) return;
  std::erase(m_behaviours, nullptr);
  for (size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->m_listIndex = static_cast<int>(i);
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* target, float delaySeconds) {
  if (target == nullptr || target->IsDestroyed()) return;
  if (dynamic_cast<Transform*>(target) != nullptr) {
    Log::Error("a Transform cannot be destroyed on its own; destroy its object");
    return;
  }
  // The due time is on the scaled clock, so a time scale of 0 holds delayed requests back. A
  // request at time 2 with delay 0.5 falls due at 2.5; a negative delay counts as zero.
  m_pendingDestroys.push_back({target->weak_from_this(), m_time.time + std::max(0.0F, delaySeconds)});
}

void World::DestroyImmediate(Object* target) {
  if (target == nullptr || target->IsDestroyed()) return;
  DestroyNow(*target);
  std::erase_if(m_objects, [](const auto& o) { return o->IsDestroyed(); });
}

void World::ProcessDestructions() {
  if (m_pendingDestroys.empty()) return;
  // Destructions requested by OnDestroy hooks in this pass wait for the next frame.
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (auto& pending : m_pendingDestroys) {
    if (pending.dueTime <= m_time.time + 1e-6F)
      due.push_back(std::move(pending));
    else
      later.push_back(std::move(pending));
  }
  // Put back before any hook runs, so that requests made by OnDestroy are added to this list and
  // not overwritten.
  m_pendingDestroys = std::move(later);
  // Checked one by one, because destroying a parent also destroys a child that was due in the same
  // pass. The lock keeps the target alive during the call.
  for (auto& pending : due)
    if (auto target = pending.target.lock(); target && !target->IsDestroyed()) DestroyNow(*target);
  std::erase_if(m_objects, [](const auto& o) { return o->IsDestroyed(); });
}

void World::DestroyNow(Object& target) {
  if (auto* object = dynamic_cast<GameObject*>(&target)) {
    // Stops a second destruction when one of the object's own hooks asks for it again.
    if (object->IsDestroyPending()) return;
    // The subtree is unhooked first, so a parent that lives on keeps no pointer into it.
    object->GetTransform().DetachFromParent();
    DestroyObjectTree(*object);
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    DestroyComponentNow(*component);
  }
}

// Works in passes over the whole tree: mark all as pending, run the hooks, tell systems and
// listeners, then mark as destroyed. References into the tree therefore still resolve during the
// hooks. The shared pointers in the list keep every object alive until the last pass is over.
void World::DestroyObjectTree(GameObject& root) {
  std::vector<std::shared_ptr<GameObject>> tree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    tree.push_back(std::static_pointer_cast<GameObject>(o.shared_from_this()));
    o.MarkDestroyPending();
    for (const auto& c : o.m_components) c->MarkDestroyPending();
    for (Transform* child : o.GetTransform().Children()) collect(child->GetGameObject());
  };
  collect(root);
  for (auto& object : tree) {
    for (const auto& c : object->m_components) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b == nullptr) continue;
      // OnDisable goes only to behaviours that were told OnEnable, and OnDestroy only to those
      // that had Awake.
      if (b->m_enableDelivered) {
        b->m_enableDelivered = false;
        Guard(*b, "OnDisable", [b] { b->OnDisable(); });
      }
      if (b->m_awoken) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
    }
  }
  for (auto& object : tree) {
    for (auto* system : m_systemsOrdered) system->OnObjectDestroyed(*object);
    for (const auto& c : object->m_components) c->NotifyDestroyListeners();
    // Moved out before the calls, so a listener that adds or removes listeners does not disturb
    // the loop.
    auto listeners = std::move(object->m_destroyListeners);
    object->m_destroyListeners.clear();
    for (auto& [id, listener] : listeners) {
      try {
        listener();
      } catch (const std::exception& e) {
        Log::Error("destroy listener of '{}' failed: {}", object->Name(), e.what());
      }
    }
  }
  for (auto& object : tree) {
    for (const auto& c : object->m_components) {
      // The slot is nulled and not erased, since this may run inside a hook called from
      // RunBehaviours, whose index must stay good.
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && b->m_listIndex >= 0 &&
                                                       b->m_listIndex < static_cast<int>(m_behaviours.size()) &&
                                                       m_behaviours[static_cast<size_t>(b->m_listIndex)] == b)
        m_behaviours[static_cast<size_t>(b->m_listIndex)] = nullptr;
      c->MarkDestroyed();
    }
    object->MarkDestroyed();
  }
  // Children keep no pointer to a parent that is gone.
  for (auto& object : tree) {
    object->GetTransform().m_children.clear();
    object->GetTransform().m_parent = nullptr;
  }
}

void World::DestroyComponentNow(Component& component) {
  if (component.IsDestroyPending()) return;
  // Same order as for a tree, but the object and its other components live on.
  component.MarkDestroyPending();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (b->m_enableDelivered) {
      b->m_enableDelivered = false;
      Guard(*b, "OnDisable", [b] { b->OnDisable(); });
    }
    if (b->m_awoken) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
  }
  component.NotifyDestroyListeners();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (b->m_listIndex >= 0 && b->m_listIndex < static_cast<int>(m_behaviours.size()) &&
        m_behaviours[static_cast<size_t>(b->m_listIndex)] == b)
      m_behaviours[static_cast<size_t>(b->m_listIndex)] = nullptr;
  }
  component.MarkDestroyed();
  auto& list = component.GetGameObject().m_components;
  // Comes last: this may drop the last owner, after which the component must not be used.
  std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(const std::string& name) { m_pendingScene = name; }

int World::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
  m_sceneLoadedListeners.emplace_back(m_nextListenerId, std::move(listener));
  // Returns the id just stored and moves on to the next.
  return m_nextListenerId++;
}

void World::RemoveSceneLoadedListener(int id) {
  std::erase_if(m_sceneLoadedListeners, [id](const auto& entry) { return entry.first == id; });
}

void World::FinishPendingSceneLoad() {
  if (m_pendingScene.empty()) return;
  // Taken and cleared before loading, so that a LoadScene call made while the new scene wakes is
  // kept for a later frame.
  const std::string name = std::move(m_pendingScene);
  m_pendingScene.clear();
  LoadSceneNow(name);
}

bool World::LoadSceneNow(const std::string& name) {
  World* previous = g_current;
  g_current = this;
  // Looked up before anything is destroyed, so an unknown name leaves the running scene as it was.
  auto builder = SceneRegistry::Find(name);
  if (!builder) {
    Log::Error("scene '{}' does not exist", name);
    g_current = previous;
    return false;
  }
  // A root marked to survive loads keeps its whole subtree, as only roots are looked at.
  for (GameObject* root : RootObjects())
    if (!root->m_survivesLoads && !root->IsDestroyPending()) DestroyNow(*root);
  std::erase_if(m_objects, [](const auto& o) { return o->IsDestroyed(); });
  std::erase_if(m_pendingDestroys, [](const PendingDestroy& p) { return p.target.expired(); });
  m_activeScene = name;
  ++m_sceneLoadCount;
  m_sceneLoadFrame = m_time.frameCount;
  // Holds back Awake and OnEnable until the whole scene stands, so hooks can find objects built
  // after their own.
  SuspendActivation();
  bool built = false;
  try {
    built = builder(*this);
  } catch (const std::exception& e) {
    Log::Error("scene '{}' failed to build: {}", name, e.what());
  }
  // Runs after a failed build too, since the suspension count must come back down. Whatever was
  // built is then woken and announced as usual.
  ResumeActivation();
  if (!built) Log::Error("scene '{}' loaded with errors", name);
  EventLog::Record("scene", {{"name", name}});
  ForEachSystem([&](EngineSystem& s) { s.OnSceneLoaded(*this); });
  // Iterates a copy, so listeners may add or remove entries while they are called.
  auto listeners = m_sceneLoadedListeners;
  for (auto& [id, listener] : listeners) {
    try {
      listener(name);
    } catch (const std::exception& e) {
      Log::Error("scene-loaded listener failed: {}", e.what());
    }
  }
  g_current = previous;
  // True means that the scene was found and loaded, even if its builder reported errors.
  return true;
}

}  // namespace Velmora::Engine
