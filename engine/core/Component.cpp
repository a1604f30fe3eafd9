#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }
World& Component::GetWorld() const { return m_gameObject->GetWorld(); }
const std::string& Component::Name() const { return m_gameObject->Name(); }

const std::string& Component::TypeName() const {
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

void Behaviour::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  World& world = GetWorld();
  if (!world.IsActivationSuspended()) world.RefreshActivation(GetGameObject());
}

bool Behaviour::IsActiveAndEnabled() const {
  return m_enabled && !IsDestroyPending() && !IsDestroyed() && GetGameObject().ActiveInHierarchy();
}

}  // namespace Velmora::Engine
