/*
 * Keeps the component types that can be created by name. The type map stores just a name, so a
 * lookup by C++ type goes on through the name map and ends at the same entry.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace Velmora::Engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(Entry entry) {
  if (m_byName.contains(entry.name)) {
    Log::Error("component type '{}' is registered twice", entry.name);
    return false;
  }
  // Must run before the entry is moved away below. A type registered under a second name is found
  // by type under that newer name.
  m_byType[entry.type] = entry.name;
  const std::string name = entry.name;
  m_byName.emplace(name, std::move(entry));
  return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  auto it = m_byName.find(std::string(name));
  return it == m_byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::FindByType(std::type_index type) const {
  auto it = m_byType.find(type);
  return it == m_byType.end() ? nullptr : Find(it->second);
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  const Entry* entry = Find(name);
  if (entry == nullptr) return nullptr;
  auto component = entry->create();
  // The name comes from the registry, so the created object carries exactly the name it was
  // registered under.
  component->SetTypeName(entry->name);
  return component;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : m_byName) names.push_back(name);
  return names;
}

}  // namespace Velmora::Engine
