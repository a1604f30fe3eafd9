/*
 * Links a component to the object that owns it: name, transform and world are read through
 * m_gameObject, so they can be asked for only after attachment. Destroy listeners are kept as
 * pairs of id and callback until a notification empties the list. A behaviour stores its enabled
 * flag here and asks the world to bring activation up to date.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }
World& Component::GetWorld() const { return m_gameObject->GetWorld(); }
const std::string& Component::Name() const { return m_gameObject->Name(); }

const std::string& Component::TypeName() const {
  // A name set through SetTypeName wins; otherwise the name is worked out once and cached, with
  // the scopes cut off, so a::b::Widget becomes Widget.
  if (m_typeName.empty()) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    m_typeName = (status == 0 && demangled != nullptr) ? demangled : typeid(*this).name();
    std::free(demangled);  // NOLINT: the demangler allocates with malloc
    const auto colon = m_typeName.rfind("::");
    if (colon != std::string::npos) m_typeName = m_typeName.substr(colon + 2);
  }
  return m_typeName;
}

int Component::AddDestroyListener(std::function<void()> listener) {
  m_destroyListeners.emplace_back(m_nextDestroyListenerId, std::move(listener));
  return m_nextDestroyListenerId++;
}

void Component::RemoveDestroyListener(int id) {
  std::erase_if(m_destroyListeners, [id](const auto& entry) { return entry.first == id; });
}

void Component::NotifyDestroyListeners() {
  // Moving the list out first lets a listener add or remove entries without disturbing this loop,
  // and keeps a second call from telling the same listeners twice.
  auto listeners = std::move(m_destroyListeners);
  m_destroyListeners.clear();
  for (auto& [id, listener] : listeners) {
    try {
      listener();
    } catch (const std::exception& e) {
      Log::Error("destroy listener of {} on '{}' failed: {}", TypeName(), Name(), e.what());
    }
  }
}

void Behaviour::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (!IsAttached()) return;  // read from data: hooks come when it is attached
  World& world = GetWorld();
  if (!world.IsActivationSuspended()) world.RefreshActivation(GetGameObject());
}

bool Behaviour::IsActiveAndEnabled() const {
  return m_enabled && !IsDestroyPending() && !IsDestroyed() && GetGameObject().ActiveInHierarchy();
}

}  // namespace Velmora::Engine
