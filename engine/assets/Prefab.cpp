#include "engine/assets/Prefab.h"

#include <map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {

constexpr int kMaxNesting = 16;

GameObject* BuildPrefabImpl(World& world, const Prefab& prefab, Transform* parent, LoadReport& report, int depth);

std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

template <class V>
bool ReadValue(const Json& node, const char* key, V& out, ReadContext& ctx) {
  auto it = node.find(key);
  if (it == node.end()) return false;
  ctx.PushField(key);
  const size_t before = ctx.Report().Errors().size();
  FieldCodec<V>::Read(*it, out, ctx);
  ctx.PopField();
  return ctx.Report().Errors().size() == before;
}

// Applies the object-level keys (name is handled by the caller).
void ReadObjectKeys(GameObject& object, const Json& node, ReadContext& ctx) {
  bool active = true;
  if (ReadValue(node, "active", active, ctx)) object.SetActive(active);
  std::string tag;
  if (ReadValue(node, "tag", tag, ctx)) object.SetTag(tag);
  if (auto it = node.find("layer"); it != node.end()) {
    ctx.PushField("layer");
    if (it->is_string()) {
      const int layer = Layers::NameToLayer(it->get<std::string>());
      if (layer < 0)
        ctx.Error("unknown layer \"" + it->get<std::string>() + "\"");
      else
        object.SetLayer(layer);
    } else if (const auto number = WholeNumber(*it);
               it->is_number_integer() && number && *number >= 0 && *number < Layers::Count) {
      object.SetLayer(static_cast<int>(*number));
    } else {
      ctx.Error("expected a layer name or a number from 0 to 31");
    }
    ctx.PopField();
  }
  Transform& t = object.GetTransform();
  Vector3 v{0.0F, 0.0F, 0.0F};
  if (ReadValue(node, "position", v, ctx)) t.SetLocalPosition(v);
  Quaternion q = QuaternionIdentity();
  if (ReadValue(node, "rotation", q, ctx)) t.SetLocalRotation(q);
  if (ReadValue(node, "scale", v, ctx)) t.SetLocalScale(v);
}

void ReadComponentFields(Component& component, const ComponentRegistry::Entry& entry, const Json& fields,
                         ReadContext& ctx) {
  const std::string savedComponent = ctx.component;
  ctx.component = entry.name;
  entry.read(component, fields, ctx);
  ctx.component = savedComponent;
}

void AddComponents(GameObject& object, const Json& list, ReadContext& ctx) {
  if (!list.is_array()) {
    ctx.PushField("components");
    ctx.Error(std::string("expected a list, found ") + JsonTypeName(list));
    ctx.PopField();
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      ctx.PushField("components[" + std::to_string(i) + "]");
      ctx.Error("a component needs a \"type\"");
      ctx.PopField();
      continue;
    }
    const std::string type = c["type"].get<std::string>();
    const auto* entry = ComponentRegistry::Instance().Find(type);
    if (entry == nullptr) {
      const std::string saved = ctx.component;
      ctx.component = type;
      ctx.Error("unknown component type");
      ctx.component = saved;
      continue;
    }
    auto component = entry->create();
    component->SetTypeName(entry->name);
    ReadComponentFields(*component, *entry, c, ctx);
    object.AttachComponent(std::move(component));
  }
}

Component* FindComponentOfEntry(GameObject& object, const ComponentRegistry::Entry& entry) {
  for (const auto& c : object.Components()) {
    const Component& component = *c;
    if (std::type_index(typeid(component)) == entry.type) return c.get();
  }
  return nullptr;
}

GameObject* BuildNode(World& world, const Json& node, Transform* parent, ReadContext& ctx,
                      const std::string& objectPath, int depth);

void BuildChildren(World& world, GameObject& object, const Json& node, ReadContext& ctx, const std::string& objectPath,
                   int depth) {
  auto it = node.find("children");
  if (it == node.end()) return;
  if (!it->is_array()) {
    ctx.PushField("children");
    ctx.Error(std::string("expected a list, found ") + JsonTypeName(*it));
    ctx.PopField();
    return;
  }
  for (const auto& child : *it) {
    std::string childName = "?";
    if (child.is_object() && child.contains("name") && child["name"].is_string())
      childName = child["name"].get<std::string>();
    else if (child.is_object() && child.contains("prefab") && child["prefab"].is_string())
      childName = child["prefab"].get<std::string>();
    BuildNode(world, child, &object.GetTransform(), ctx, JoinPath(objectPath, childName), depth);
  }
}

void ApplyOverrides(World& world, GameObject& instance, const Json& list, ReadContext& ctx,
                    const std::string& instancePath, int depth) {
  if (!list.is_array()) {
    ctx.PushField("overrides");
    ctx.Error(std::string("expected a list, found ") + JsonTypeName(list));
    ctx.PopField();
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& o = list[i];
    ctx.objectPath = instancePath;
    ctx.PushField("overrides[" + std::to_string(i) + "]");
    if (!o.is_object()) {
      ctx.Error("expected an object");
      ctx.PopField();
      continue;
    }
    const std::string path = o.contains("path") && o["path"].is_string() ? o["path"].get<std::string>() : "";
    Transform* target = path.empty() ? &instance.GetTransform() : instance.GetTransform().Find(path);
    if (target == nullptr) {
      ctx.Error("the instance has no object at path '" + path + "'");
      ctx.PopField();
      continue;
    }
    ctx.PopField();
    ctx.objectPath = JoinPath(instancePath, path);
    GameObject& object = target->GetGameObject();
    if (o.contains("type")) {
      const std::string type = o["type"].is_string() ? o["type"].get<std::string>() : "";
      const auto* entry = ComponentRegistry::Instance().Find(type);
      Component* component = entry == nullptr ? nullptr : FindComponentOfEntry(object, *entry);
      if (component == nullptr) {
        const std::string saved = ctx.component;
        ctx.component = type;
        ctx.Error(entry == nullptr ? "unknown component type" : "the object has no such component to override");
        ctx.component = saved;
        continue;
      }
      Json fields = o;
      fields.erase("path");
      ReadComponentFields(*component, *entry, fields, ctx);
    } else {
      for (auto it = o.begin(); it != o.end(); ++it) {
        static const char* allowed[] = {"path",     "name",     "active", "tag",     "layer",
                                        "position", "rotation", "scale",  "children"};
        if (std::none_of(std::begin(allowed), std::end(allowed), [&](const char* k) { return it.key() == k; })) {
          ctx.PushField(it.key());
          ctx.Error("unknown key of an override (give \"type\" to override a component)");
          ctx.PopField();
        }
      }
      std::string name;
      if (ReadValue(o, "name", name, ctx)) object.SetName(name);
      ReadObjectKeys(object, o, ctx);
      // New objects under the object at the path (a hat on the head bone of a shared body).
      BuildChildren(world, object, o, ctx, JoinPath(instancePath, path), depth);
    }
  }
}

GameObject* BuildNode(World& world, const Json& node, Transform* parent, ReadContext& ctx,
                      const std::string& objectPath, int depth) {
  ctx.objectPath = objectPath;
  ctx.component.clear();
  if (!node.is_object()) {
    ctx.Error(std::string("expected an object node, found ") + JsonTypeName(node));
    return nullptr;
  }
  static const char* keys[] = {"name",  "active",     "tag",      "layer",  "position",  "rotation",
                               "scale", "components", "children", "prefab", "overrides", "comment"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (std::none_of(std::begin(keys), std::end(keys), [&](const char* k) { return it.key() == k; })) {
      ctx.PushField(it.key());
      ctx.Error("unknown key of an object");
      ctx.PopField();
    }
  }

  GameObject* object = nullptr;
  if (auto prefabName = node.find("prefab"); prefabName != node.end()) {
    if (!prefabName->is_string()) {
      ctx.PushField("prefab");
      ctx.Error("expected a prefab name");
      ctx.PopField();
      return nullptr;
    }
    if (depth >= kMaxNesting) {
      ctx.Error("prefabs nest too deeply (a prefab that contains itself?)");
      return nullptr;
    }
    auto nested = Prefab::Load(prefabName->get<std::string>(), ctx.Report());
    if (!nested) {
      ctx.PushField("prefab");
      ctx.Error("no prefab named '" + prefabName->get<std::string>() + "'");
      ctx.PopField();
      return nullptr;
    }
    object = BuildPrefabImpl(world, *nested, parent, ctx.Report(), depth + 1);
    if (object == nullptr) return nullptr;
    ctx.objectPath = objectPath;
    std::string name;
    if (ReadValue(node, "name", name, ctx)) object->SetName(name);
    ReadObjectKeys(*object, node, ctx);
    if (auto overrides = node.find("overrides"); overrides != node.end())
      ApplyOverrides(world, *object, *overrides, ctx, objectPath, depth);
    ctx.objectPath = objectPath;
  } else {
    std::string name = "GameObject";
    ReadValue(node, "name", name, ctx);
    object = world.CreateGameObject(name, parent);
    ReadObjectKeys(*object, node, ctx);
    if (node.contains("overrides")) {
      ctx.PushField("overrides");
      ctx.Error("overrides apply only to prefab instances");
      ctx.PopField();
    }
  }
  if (auto components = node.find("components"); components != node.end()) AddComponents(*object, *components, ctx);
  BuildChildren(world, *object, node, ctx, objectPath, depth);
  return object;
}

GameObject* BuildPrefabImpl(World& world, const Prefab& prefab, Transform* parent, LoadReport& report, int depth) {
  ReadContext ctx(prefab.File(), report);
  GameObject* root = nullptr;
  ctx.SetResolverSource([&root]() -> ReadContext::Resolver {
    return [&root](const std::string& path) -> GameObject* {
      if (root == nullptr) return nullptr;
      Transform* t = path.empty() ? &root->GetTransform() : root->GetTransform().Find(path);
      return t == nullptr ? nullptr : &t->GetGameObject();
    };
  });
  world.SuspendActivation();
  root = BuildNode(world, prefab.Root(), parent, ctx, "", depth);
  ctx.RunFixups();
  world.ResumeActivation();
  return root;
}

}  // namespace

namespace {
// One prefab per name, as long as the database hands out the same parsed file;
// the asset cache's clearing clears it too, so that the old parses go then and
// not in the middle of the next load.
std::map<std::string, std::shared_ptr<const Prefab>>& PrefabCache() {
  static std::map<std::string, std::shared_ptr<const Prefab>> cache;
  return cache;
}
}  // namespace

void Prefab::ClearCache() { PrefabCache().clear(); }

std::shared_ptr<const Prefab> Prefab::Load(const std::string& name, LoadReport& report) {
  auto& cache = PrefabCache();
  auto json = AssetDatabase::LoadJson(AssetKind::Prefab, name, report);
  if (!json) return nullptr;
  if (auto it = cache.find(name); it != cache.end() && &it->second->Root() == json.get()) return it->second;
  auto prefab = std::make_shared<const Prefab>(name, AssetDatabase::Find(AssetKind::Prefab, name)->string(), json);
  cache[name] = prefab;
  return prefab;
}

std::shared_ptr<const Prefab> Prefab::Load(const std::string& name) {
  LoadReport report;
  auto prefab = Load(name, report);
  report.LogAll();
  return prefab;
}

void FieldCodec<PrefabRef>::Read(const Json& json, PrefabRef& out, ReadContext& ctx) {
  if (json.is_null()) {
    out = {};
    return;
  }
  if (!json.is_string()) return ctx.Error(std::string("expected a prefab name, found ") + JsonTypeName(json));
  out = {};
  out.name = json.get<std::string>();
  if (!AssetDatabase::Find(AssetKind::Prefab, out.name)) ctx.Error("no prefab named '" + out.name + "'");
}

GameObject* BuildPrefab(World& world, const Prefab& prefab, Transform* parent, LoadReport& report) {
  world.SuspendActivation();
  GameObject* root = BuildPrefabImpl(world, prefab, parent, report, 0);
  // The caller's ResumeActivation delivers the hooks.
  return root;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  World& world = World::Current();
  LoadReport report;
  GameObject* root = BuildPrefabImpl(world, prefab, parent, report, 0);
  report.LogAll();
  return root;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  World& world = World::Current();
  LoadReport report;
  world.SuspendActivation();
  GameObject* root = BuildPrefabImpl(world, prefab, parent, report, 0);
  if (root != nullptr) root->GetTransform().SetPositionAndRotation(position, rotation);
  world.ResumeActivation();
  report.LogAll();
  return root;
}

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
  auto loaded = prefab.Get();
  if (!loaded) {
    Log::Error("cannot instantiate the missing prefab '{}'", prefab.name);
    return nullptr;
  }
  return Instantiate(*loaded, parent);
}

namespace {
struct ClonePair {
  const Component* source;
  Component* copy;
  const ComponentRegistry::Entry* entry;
};

GameObject* CloneTree(World& world, const GameObject& source, Transform* parent, CloneContext& ctx,
                      std::vector<ClonePair>& pairs) {
  GameObject* copy = world.CreateGameObject(source.Name(), parent);
  copy->SetTag(source.Tag());
  copy->SetLayer(source.Layer());
  copy->SetActive(source.ActiveSelf());
  const Transform& st = source.GetTransform();
  Transform& ct = copy->GetTransform();
  ct.SetLocalPosition(st.LocalPosition());
  ct.SetLocalRotation(st.LocalRotation());
  ct.SetLocalScale(st.LocalScale());
  ctx.remap[&source] = copy;
  ctx.remap[&st] = &ct;
  for (const auto& c : source.Components()) {
    if (c.get() == &st || c->IsDestroyPending()) continue;
    const Component& original = *c;
    const auto* entry = ComponentRegistry::Instance().FindByType(std::type_index(typeid(original)));
    if (entry == nullptr) {
      Log::Warning("'{}': the component {} is not registered and is left out of the copy", st.Path(), c->TypeName());
      continue;
    }
    auto component = entry->create();
    component->SetTypeName(entry->name);
    if (auto* sb = dynamic_cast<const Behaviour*>(c.get()))
      static_cast<Behaviour&>(*component).SetEnabled(sb->Enabled());
    ctx.remap[c.get()] = component.get();
    pairs.push_back({c.get(), component.get(), entry});
    copy->AttachComponent(std::move(component));
  }
  for (const Transform* child : st.Children()) CloneTree(world, child->GetGameObject(), &ct, ctx, pairs);
  return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  World& world = original.GetWorld();
  CloneContext ctx;
  std::vector<ClonePair> pairs;
  world.SuspendActivation();
  GameObject* copy = CloneTree(world, original, nullptr, ctx, pairs);
  for (const auto& pair : pairs) pair.entry->copy(*pair.source, *pair.copy, ctx);
  if (worldPositionStays) {
    copy->GetTransform().SetPositionAndRotation(original.GetTransform().Position(), original.GetTransform().Rotation());
    copy->GetTransform().SetParent(parent, true);
  } else {
    copy->GetTransform().SetParent(parent, false);
  }
  world.ResumeActivation();
  return copy;
}

bool BuildSceneFile(World& world, const std::string& name, LoadReport& report) {
  auto json = AssetDatabase::LoadJson(AssetKind::Scene, name, report);
  if (!json) return false;
  const std::string file = AssetDatabase::Find(AssetKind::Scene, name)->string();
  ReadContext ctx(file, report);
  if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) {
    ctx.Error("a scene file needs \"objects\", a list of object nodes");
    return false;
  }
  for (auto it = json->begin(); it != json->end(); ++it) {
    if (it.key() != "objects" && it.key() != "comment") {
      ctx.PushField(it.key());
      ctx.Error("unknown key of a scene file");
      ctx.PopField();
    }
  }
  std::vector<GameObject*> roots;
  ctx.SetResolverSource([&roots]() -> ReadContext::Resolver {
    return [&roots](const std::string& path) -> GameObject* {
      const size_t slash = path.find('/');
      const std::string rootName = path.substr(0, slash);
      for (GameObject* root : roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string::npos) return root;
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
      }
      return nullptr;
    };
  });
  world.SuspendActivation();
  const size_t before = report.Errors().size();
  for (const auto& node : (*json)["objects"]) {
    const std::string rootName =
        node.is_object() && node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "?";
    if (GameObject* root = BuildNode(world, node, nullptr, ctx, rootName, 0)) roots.push_back(root);
  }
  ctx.RunFixups();
  world.ResumeActivation();
  return report.Errors().size() == before;
}

}  // namespace Velmora::Engine
