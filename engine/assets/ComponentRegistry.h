// Every component type that scene files and prefabs may name, with its fields.
// A component registers itself once, in its own source file:
//   VELMORA_REGISTER_COMPONENT(Velmora::Engine::Image, "Image");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Fields.h"

namespace Velmora::Engine {

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    // std::type_index has no default constructor, so void fills the slot until Register sets the
    // real type.
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> create;
    std::function<void(Component&, const Json&, ReadContext&)> read;
    std::function<void(const Component&, Component&, const CloneContext&)> copy;
    std::vector<std::string> fieldNames;
  };

  static ComponentRegistry& Instance();

  template <class T>
  bool Register(std::string name) {
    Entry entry;
    entry.name = name;
    entry.type = std::type_index(typeid(T));
    entry.create = [] { return std::make_shared<T>(); };
    if constexpr (Described<T>) {
      // Of() runs T::Describe on its first use. Through the macro below that happens during static
      // initialisation, so Describe must not rely on globals of other source files.
      const auto& fields = Fields<T>::Of();
      for (const auto& f : fields.Entries()) entry.fieldNames.push_back(f.name);
      entry.read = [](Component& c, const Json& json, ReadContext& ctx) {
        // The cast is unchecked, so c must really be a T. "type" is skipped because it sits among
        // the fields in the same JSON object and would otherwise be an unknown field.
        Fields<T>::Of().ReadObject(static_cast<T&>(c), json, ctx, {"type"});
      };
      entry.copy = [](const Component& s, Component& t, const CloneContext& ctx) {
        Fields<T>::Of().CopyAll(static_cast<const T&>(s), static_cast<T&>(t), ctx);
      };
    } else {
      entry.read = [](Component& c, const Json& json, ReadContext& ctx) {
        // With no entries to match, ReadObject reports every key except "type" as an unknown
        // field.
        static const Fields<T> none;
        none.ReadObject(static_cast<T&>(c), json, ctx, {"type"});
      };
      // Nothing is described, so a clone keeps the values its constructor gave it.
      entry.copy = [](const Component&, Component&, const CloneContext&) {};
    }
    return Add(std::move(entry));
  }

  const Entry* Find(std::string_view name) const;
  const Entry* FindByType(std::type_index type) const;
  // Creates a registered component by name (its type name set), or null.
  std::shared_ptr<Component> Create(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  bool Add(Entry entry);
  std::unordered_map<std::string, Entry> m_byName;
  std::unordered_map<std::type_index, std::string> m_byType;
};

}  // namespace Velmora::Engine

// The extra level lets __LINE__ expand before ## pastes it; pasted directly, the name would end in
// the word __LINE__ itself.
#define VELMORA_CONCAT_INNER(a, b) a##b
#define VELMORA_CONCAT(a, b) VELMORA_CONCAT_INNER(a, b)
// The line number keeps two uses in one source file apart, and the unnamed namespace keeps equal
// lines of different files from clashing.
#define VELMORA_REGISTER_COMPONENT(Type, Name)                                        \
  namespace {                                                                         \
  [[maybe_unused]] const bool VELMORA_CONCAT(velmoraComponentRegistered_, __LINE__) = \
      ::Velmora::Engine::ComponentRegistry::Instance().Register<Type>(Name);          \
  }
