// Object templates (prefabs) and scene files, built into live objects.
//
// A node of a prefab or scene file:
//   { "name": "Boy", "active": true, "tag": "Boy", "layer": "Default",
//     "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//     "components": [ { "type": "BoxCollider", "size": [1,2,1] } ],
//     "children": [ ... ] }
// A nested prefab instance:
//   { "prefab": "Coin", "name": "Coin1", "position": [1,0,0],
//     "overrides": [ { "path": "Mesh", "type": "MeshRenderer", "color": "#FFC83D" },
//                    { "path": "Glow", "active": false },
//                    { "path": "Body/Head", "children": [ nodes ] } ],   (added under that object)
//     "components": [...], "children": [...] }     (added to the instance)
// A prefab file is one root node. A scene file is { "objects": [ nodes ] }.
// Reference fields hold object paths: in a prefab relative to its root ("" is
// the root itself), in a scene starting with a root object's name.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Fields.h"

namespace Velmora::Engine {

class Prefab {
 public:
  Prefab(std::string name, std::string file, std::shared_ptr<const Json> root)
      : m_name(std::move(name)), m_file(std::move(file)), m_root(std::move(root)) {}
  const std::string& Name() const { return m_name; }
  const std::string& File() const { return m_file; }
  const Json& Root() const { return *m_root; }

  // The prefab of that name (cached), or null after adding the problem to `report`.
  static std::shared_ptr<const Prefab> Load(const std::string& name, LoadReport& report);
  static std::shared_ptr<const Prefab> Load(const std::string& name);
  // Forgets the prefabs made so far (with the asset cache: AssetDatabase::ClearCache).
  static void ClearCache();

 private:
  std::string m_name;
  std::string m_file;
  std::shared_ptr<const Json> m_root;
};

// A prefab referenced by name from another file.
struct PrefabRef {
  std::string name;
  std::shared_ptr<const Prefab> Get() const {
    if (!m_cache && !name.empty()) m_cache = Prefab::Load(name);
    return m_cache;
  }
  explicit operator bool() const { return !name.empty(); }

 private:
  mutable std::shared_ptr<const Prefab> m_cache;
};

template <>
struct FieldCodec<PrefabRef> {
  static void Read(const Json& json, PrefabRef& out, ReadContext& ctx);
  static void Copy(const PrefabRef& s, PrefabRef& t, const CloneContext&) { t = s; }
};

// Creates an instance of a prefab under `parent` (or at the root) with the
// template's local pose. Awake and OnEnable of its active objects run before
// it returns. Null (problems logged) if the prefab cannot be built.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
// Copies a live object and its descendants; references inside the copied
// hierarchy point into the copy, references outside it are kept.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
  const GameObject& source = original.GetGameObject();
  GameObject* copy = Instantiate(source, parent);
  if (copy == nullptr) return nullptr;
  // The same component index on the copy.
  const auto& components = source.Components();
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == &original && i < copy->Components().size())
      return dynamic_cast<T*>(copy->Components()[i].get());
  return copy->GetComponent<T>();
}

// Builds a prefab into the world without delivering hooks to its objects
// (the caller resumes activation). Problems go to `report`.
GameObject* BuildPrefab(World& world, const Prefab& prefab, Transform* parent, LoadReport& report);
// Builds the named scene file's objects into the world (used by scene loads and validation).
bool BuildSceneFile(World& world, const std::string& name, LoadReport& report);

}  // namespace Velmora::Engine
