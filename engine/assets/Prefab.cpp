/*
 * Builds live objects from prefab and scene JSON, and clones objects that already exist. A builder
 * walks the node tree recursively, creating each object, reading its keys and components and then
 * its children; a node that names a prefab builds that prefab first and applies its overrides on
 * top. References are queued during the walk and resolved when the tree is complete. Cloning
 * follows the same idea in two passes: create everything, then copy fields with references mapped
 * to the copies. Activation stays suspended in the World throughout, so that objects become active
 * only when they are filled in.
 */
#include "engine/assets/Prefab.h"

#include <array>
#include <map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {

// Depth starts at 0 and grows by one for each prefab inside a prefab, not for plain children. A
// prefab that contains itself is built at depths 0 to 16, and the node at depth 16 then reports
// the error instead of recursing for ever.
constexpr int kMaxNesting = 16;

// Declared ahead because BuildNode and BuildPrefabImpl call each other.
GameObject* BuildPrefabImpl(World& world, const Prefab& prefab, Transform* parent, LoadReport& report, int depth);

std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// The keys an object node or an override may hold, found in one pass over the
// node (its keys are compared once, not searched for one by one).
enum class NodeKey {
  Name,
  Active,
  Tag,
  Layer,
  Position,
  Rotation,
  Scale,
  Components,
  Children,
  Prefab,
  Overrides,
  Comment,
  Path,
  Type,
  Other
};
// The keys before Other number the slots of NodeKeys::values, so Other must stay last and a new
// key goes before it.
constexpr size_t kNodeKeyCount = static_cast<size_t>(NodeKey::Other);

// Switching on the length leaves at most three comparisons: "scale" has 5 letters and is compared
// only with "layer" and "scale". A new key must go under the case of its own length, or it is
// never recognised.
NodeKey Identify(const std::string& key) {
  switch (key.size()) {
    case 3:
      if (key == "tag") return NodeKey::Tag;
      break;
    case 4:
      if (key == "name") return NodeKey::Name;
      if (key == "path") return NodeKey::Path;
      if (key == "type") return NodeKey::Type;
      break;
    case 5:
      if (key == "layer") return NodeKey::Layer;
      if (key == "scale") return NodeKey::Scale;
      break;
    case 6:
      if (key == "active") return NodeKey::Active;
      if (key == "prefab") return NodeKey::Prefab;
      break;
    case 7:
      if (key == "comment") return NodeKey::Comment;
      break;
    case 8:
      if (key == "position") return NodeKey::Position;
      if (key == "rotation") return NodeKey::Rotation;
      if (key == "children") return NodeKey::Children;
      break;
    case 9:
      if (key == "overrides") return NodeKey::Overrides;
      break;
    case 10:
      if (key == "components") return NodeKey::Components;
      break;
    default:
      break;
  }
  return NodeKey::Other;
}

// Each key becomes one bit of a mask: Layer is number 3, so its bit is 1 << 3 = 8.
constexpr unsigned Bit(NodeKey key) { return 1U << static_cast<unsigned>(key); }
// "path" and "type" are left out, so an object node that holds them gets an error. "comment" is
// accepted but its value is not read.
constexpr unsigned kObjectKeys = Bit(NodeKey::Name) | Bit(NodeKey::Active) | Bit(NodeKey::Tag) | Bit(NodeKey::Layer) |
                                 Bit(NodeKey::Position) | Bit(NodeKey::Rotation) | Bit(NodeKey::Scale) |
                                 Bit(NodeKey::Components) | Bit(NodeKey::Children) | Bit(NodeKey::Prefab) |
                                 Bit(NodeKey::Overrides) | Bit(NodeKey::Comment);
// Used only for overrides without "type", since that key sends an override down the component
// branch before this mask is applied.
constexpr unsigned kObjectOverrideKeys = Bit(NodeKey::Path) | Bit(NodeKey::Name) | Bit(NodeKey::Active) |
                                         Bit(NodeKey::Tag) | Bit(NodeKey::Layer) | Bit(NodeKey::Position) |
                                         Bit(NodeKey::Rotation) | Bit(NodeKey::Scale) | Bit(NodeKey::Children);

// A node's values by key (null where the node does not have the key).
struct NodeKeys {
  // These point into the JSON node and own nothing, so the node must outlive them unchanged.
  std::array<const Json*, kNodeKeyCount> values{};
  const Json* operator[](NodeKey key) const { return values[static_cast<size_t>(key)]; }
};

// The node's keys in one pass; keys outside `allowed` are reported with `unknown`, in the node's order.
NodeKeys CollectKeys(const Json& node, unsigned allowed, const char* unknown, ReadContext& ctx) {
  NodeKeys keys;
  for (auto it = node.begin(); it != node.end(); ++it) {
    const NodeKey key = Identify(it.key());
    // Other is ruled out first because it has neither an allowed bit nor a slot in values.
    if (key == NodeKey::Other || (allowed & Bit(key)) == 0) {
      ctx.PushField(it.key());
      ctx.Error(unknown);
      ctx.PopField();
      continue;
    }
    keys.values[static_cast<size_t>(key)] = &it.value();
  }
  return keys;
}

// Only the keys a node is known by (no errors): the name a child's errors are filed under.
NodeKeys PeekKeys(const Json& node) {
  NodeKeys keys;
  // A node that is not an object yields no keys here; BuildNode reports it when it gets there.
  if (!node.is_object()) return keys;
  for (auto it = node.begin(); it != node.end(); ++it)
    if (const NodeKey key = Identify(it.key()); key != NodeKey::Other)
      keys.values[static_cast<size_t>(key)] = &it.value();
  return keys;
}

// True only when the key is present and its codec added no error, which is seen by comparing the
// error count before and after. Callers apply the value only on true, so a missing or bad key
// leaves the object's setting alone.
template <class V>
bool ReadValue(const Json* value, const char* key, V& out, ReadContext& ctx) {
  if (value == nullptr) return false;
  ctx.PushField(key);
  const size_t before = ctx.Report().Errors().size();
  FieldCodec<V>::Read(*value, out, ctx);
  ctx.PopField();
  return ctx.Report().Errors().size() == before;
}

const std::string* StringAt(const Json* value) {
  return value != nullptr && value->is_string() ? &value->get_ref<const std::string&>() : nullptr;
}

// Applies the object-level keys (name is handled by the caller).
void ReadObjectKeys(GameObject& object, const NodeKeys& keys, ReadContext& ctx) {
  bool active = true;
  if (ReadValue(keys[NodeKey::Active], "active", active, ctx)) object.SetActive(active);
  std::string tag;
  if (ReadValue(keys[NodeKey::Tag], "tag", tag, ctx)) object.SetTag(tag);
  if (const Json* layerValue = keys[NodeKey::Layer]) {
    const Json& layerJson = *layerValue;
    ctx.PushField("layer");
    if (layerJson.is_string()) {
      const auto& layerName = layerJson.get_ref<const std::string&>();
      const int layer = Layers::NameToLayer(layerName);
      if (layer < 0)
        ctx.Error("unknown layer \"" + layerName + "\"");
      else
        object.SetLayer(layer);
    } else if (const auto number = WholeNumber(layerJson);
               layerJson.is_number_integer() && number && *number >= 0 && *number < Layers::Count) {
      // A float such as 3.0 would pass WholeNumber, but the is_number_integer test turns it away
      // to the error below.
      object.SetLayer(static_cast<int>(*number));
    } else {
      ctx.Error("expected a layer name or a number from 0 to 31");
    }
    ctx.PopField();
  }
  Transform& t = object.GetTransform();
  // The starting values here are only somewhere to read into; they never reach the object, because
  // each setter waits for a successful read. That is also why position and scale can share v.
  Vector3 v{0.0F, 0.0F, 0.0F};
  if (ReadValue(keys[NodeKey::Position], "position", v, ctx)) t.SetLocalPosition(v);
  Quaternion q = QuaternionIdentity();
  if (ReadValue(keys[NodeKey::Rotation], "rotation", q, ctx)) t.SetLocalRotation(q);
  if (ReadValue(keys[NodeKey::Scale], "scale", v, ctx)) t.SetLocalScale(v);
}

void ReadComponentFields(Component& component, const ComponentRegistry::Entry& entry, const Json& fields,
                         ReadContext& ctx) {
  // Errors name ctx.component, so it is set for this read only and then put back.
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
    // find needs an object, so anything else gets end(); the is_object test that follows keeps
    // that iterator from being dereferenced.
    const auto typeIt = c.is_object() ? c.find("type") : c.end();
    if (!c.is_object() || typeIt == c.end() || !typeIt->is_string()) {
      ctx.PushField("components[" + std::to_string(i) + "]");
      ctx.Error("a component needs a \"type\"");
      ctx.PopField();
      continue;
    }
    const std::string& type = typeIt->get_ref<const std::string&>();
    const auto* entry = ComponentRegistry::Instance().Find(type);
    if (entry == nullptr) {
      const std::string saved = ctx.component;
      ctx.component = type;
      ctx.Error("unknown component type");
      ctx.component = saved;
      continue;
    }
    // A field that fails to read is reported but does not stop the component: it is attached with
    // that field unset by the read, so one load shows as many problems as possible.
    auto component = entry->create();
    component->SetTypeName(entry->name);
    ReadComponentFields(*component, *entry, c, ctx);
    // Queued references hold the addresses of fields inside the component. Moving the shared_ptr
    // hands over ownership without moving the component, so those addresses stay good for
    // RunFixups.
    object.AttachComponent(std::move(component));
  }
}

// Compares the exact dynamic type, so a component of a class derived from the entry's type does
// not match. With several of the same type, the first one is returned.
Component* FindComponentOfEntry(GameObject& object, const ComponentRegistry::Entry& entry) {
  for (const auto& c : object.Components()) {
    const Component& component = *c;
    if (std::type_index(typeid(component)) == entry.type) return c.get();
  }
  return nullptr;
}

GameObject* BuildNode(World& world, const Json& node, Transform* parent, ReadContext& ctx,
                      const std::string& objectPath, int depth);

void BuildChildren(World& world, GameObject& object, const Json* children, ReadContext& ctx,
                   const std::string& objectPath, int depth) {
  if (children == nullptr) return;
  if (!children->is_array()) {
    ctx.PushField("children");
    ctx.Error(std::string("expected a list, found ") + JsonTypeName(*children));
    ctx.PopField();
    return;
  }
  for (const auto& child : *children) {
    static const std::string unnamed = "?";
    const NodeKeys keys = PeekKeys(child);
    const std::string* childName = StringAt(keys[NodeKey::Name]);
    // Errors of a child without a name are filed under its prefab's name, or "?" if it has
    // neither, as in "Body/?".
    if (childName == nullptr) childName = StringAt(keys[NodeKey::Prefab]);
    // depth is passed on unchanged, since plain children do not count as prefab nesting. A null
    // result is ignored and the remaining siblings are still built.
    BuildNode(world, child, &object.GetTransform(), ctx, JoinPath(objectPath, childName ? *childName : unnamed), depth);
  }
}

// Each override picks an object by path inside the instance. With "type" it writes into a
// component already there; without it, it changes the object itself and may add children. A faulty
// override is reported and the next one still runs.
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
    // The previous round left the path of its own target here, or of a child built under it.
    ctx.objectPath = instancePath;
    ctx.PushField("overrides[" + std::to_string(i) + "]");
    if (!o.is_object()) {
      ctx.Error("expected an object");
      ctx.PopField();
      continue;
    }
    const auto pathIt = o.find("path");
    // A missing path gives "", which selects the root of the instance.
    const std::string path = pathIt != o.end() && pathIt->is_string() ? pathIt->get<std::string>() : "";
    Transform* target = path.empty() ? &instance.GetTransform() : instance.GetTransform().Find(path);
    if (target == nullptr) {
      ctx.Error("the instance has no object at path '" + path + "'");
      ctx.PopField();
      continue;
    }
    // From here on errors are filed under the target object and its own field names, not under the
    // entry of the overrides list.
    ctx.PopField();
    ctx.objectPath = JoinPath(instancePath, path);
    GameObject& object = target->GetGameObject();
    if (const auto typeIt = o.find("type"); typeIt != o.end()) {
      const std::string type = typeIt->is_string() ? typeIt->get<std::string>() : "";
      const auto* entry = ComponentRegistry::Instance().Find(type);
      Component* component = entry == nullptr ? nullptr : FindComponentOfEntry(object, *entry);
      if (component == nullptr) {
        const std::string saved = ctx.component;
        ctx.component = type;
        ctx.Error(entry == nullptr ? "unknown component type" : "the object has no such component to override");
        ctx.component = saved;
        continue;
      }
      // The registered reader skips only "type", so "path" would count as an unknown field. It is
      // removed from a copy because the list itself is const. Fields the override does not mention
      // keep the values from the prefab.
      Json fields = o;
      fields.erase("path");
      ReadComponentFields(*component, *entry, fields, ctx);
    } else {
      const NodeKeys keys = CollectKeys(o, kObjectOverrideKeys,
                                        "unknown key of an override (give \"type\" to override a component)", ctx);
      std::string name;
      if (ReadValue(keys[NodeKey::Name], "name", name, ctx)) object.SetName(name);
      ReadObjectKeys(object, keys, ctx);
      // New objects under the object at the path (a hat on the head bone of a shared body).
      BuildChildren(world, object, keys[NodeKey::Children], ctx, JoinPath(instancePath, path), depth);
    }
  }
}

// Returns null when the node is not an object or its prefab cannot be named, loaded or built;
// nothing further of that node is built then. Other errors are reported and the object is still
// returned.
GameObject* BuildNode(World& world, const Json& node, Transform* parent, ReadContext& ctx,
                      const std::string& objectPath, int depth) {
  ctx.objectPath = objectPath;
  ctx.component.clear();
  if (!node.is_object()) {
    ctx.Error(std::string("expected an object node, found ") + JsonTypeName(node));
    return nullptr;
  }
  const NodeKeys keys = CollectKeys(node, kObjectKeys, "unknown key of an object", ctx);

  GameObject* object = nullptr;
  if (const Json* prefabName = keys[NodeKey::Prefab]) {
    if (!prefabName->is_string()) {
      ctx.PushField("prefab");
      ctx.Error("expected a prefab name");
      ctx.PopField();
      return nullptr;
    }
    // Checked before loading, so that a cycle ends here with an error at the node that goes one
    // level too far.
    if (depth >= kMaxNesting) {
      ctx.Error("prefabs nest too deeply (a prefab that contains itself?)");
      return nullptr;
    }
    const std::string& nestedName = prefabName->get_ref<const std::string&>();
    auto nested = Prefab::Load(nestedName, ctx.Report());
    if (!nested) {
      ctx.PushField("prefab");
      ctx.Error("no prefab named '" + nestedName + "'");
      ctx.PopField();
      return nullptr;
    }
    // The nested prefab gets a ReadContext of its own, so its errors name its own file and its
    // references resolve from its own root. The keys and overrides below are read with the outer
    // ctx, so references in them resolve in the outer file.
    object = BuildPrefabImpl(world, *nested, parent, ctx.Report(), depth + 1);
    if (object == nullptr) return nullptr;
    ctx.objectPath = objectPath;
    std::string name;
    // Without a "name" key the instance keeps the name given by the prefab.
    if (ReadValue(keys[NodeKey::Name], "name", name, ctx)) object->SetName(name);
    ReadObjectKeys(*object, keys, ctx);
    if (const Json* overrides = keys[NodeKey::Overrides])
      ApplyOverrides(world, *object, *overrides, ctx, objectPath, depth);
    // ApplyOverrides leaves the path of its last target behind; errors from the components below
    // belong to this object again.
    ctx.objectPath = objectPath;
  } else {
    std::string name = "GameObject";
    // A missing or unreadable name leaves the default in place.
    ReadValue(keys[NodeKey::Name], "name", name, ctx);
    object = world.CreateGameObject(name, parent);
    ReadObjectKeys(*object, keys, ctx);
    if (keys[NodeKey::Overrides] != nullptr) {
      ctx.PushField("overrides");
      ctx.Error("overrides apply only to prefab instances");
      ctx.PopField();
    }
  }
  // Done for both kinds of node: on a prefab instance these components are added to the ones the
  // prefab brought.
  if (const Json* components = keys[NodeKey::Components]) AddComponents(*object, *components, ctx);
  BuildChildren(world, *object, keys[NodeKey::Children], ctx, objectPath, depth);
  return object;
}

GameObject* BuildPrefabImpl(World& world, const Prefab& prefab, Transform* parent, LoadReport& report, int depth) {
  ReadContext ctx(prefab.File(), report);
  GameObject* root = nullptr;
  // The resolver is set before the root exists, so both lambdas capture the variable by reference
  // and see the value BuildNode assigns. RunFixups calls them while root is still in scope.
  ctx.SetResolverSource([&root]() -> ReadContext::Resolver {
    return [&root](const std::string& path) -> GameObject* {
      if (root == nullptr) return nullptr;
      // Paths start below the root: an empty path is the root itself, and the root's name is not
      // part of the path, unlike in a scene file.
      Transform* t = path.empty() ? &root->GetTransform() : root->GetTransform().Find(path);
      return t == nullptr ? nullptr : &t->GetGameObject();
    };
  });
  world.SuspendActivation();
  root = BuildNode(world, prefab.Root(), parent, ctx, "", depth);
  // Must run after the whole tree is built, as a reference may name an object later in the file,
  // and before activation resumes, so that hooks find their references set.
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
  // A cached prefab counts only if it wraps the very JSON object the database returned just now.
  // After a new parse the address differs, and the entry is replaced below; holders of the old
  // shared_ptr keep their prefab.
  if (auto it = cache.find(name); it != cache.end() && &it->second->Root() == json.get()) return it->second;
  auto prefab = std::make_shared<const Prefab>(name, AssetDatabase::Find(AssetKind::Prefab, name)->string(), json);
  cache[name] = prefab;
  return prefab;
}

// For callers without a report of their own: errors go to the log and a failed load gives null.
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
  // Only checks that the prefab exists and does not build it. The name is kept even when the check
  // fails.
  if (!AssetDatabase::Find(AssetKind::Prefab, out.name)) ctx.Error("no prefab named '" + out.name + "'");
}

// Suspends activation and leaves it suspended, so the caller must call ResumeActivation once for
// each call, also when null is returned.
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
  // This outer pair holds activation past the ResumeActivation inside BuildPrefabImpl, so that
  // hooks run with the object already at its final position.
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
// One component and its clone, remembered by the first pass for the second. The pointers own
// nothing; the entry is the registration of the type both share.
struct ClonePair {
  const Component* source;
  Component* copy;
  const ComponentRegistry::Entry* entry;
};

// First pass of a clone: creates the objects and components and records each original with its
// copy in ctx.remap, but copies no described fields. A reference may point to something further
// down the tree whose copy does not exist yet.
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
  // The new object comes with its own transform, so it is mapped and filled by hand here and
  // skipped in the component loop.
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
    // create() makes the same type as the source, so once the source proves to be a Behaviour the
    // unchecked cast of the copy holds.
    if (auto* sb = dynamic_cast<const Behaviour*>(c.get()))
      static_cast<Behaviour&>(*component).SetEnabled(sb->Enabled());
    ctx.remap[c.get()] = component.get();
    // The raw pointer is taken before the move below empties component.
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
  // Built without a parent at first, so the tree being walked does not change even if parent lies
  // inside original.
  GameObject* copy = CloneTree(world, original, nullptr, ctx, pairs);
  // Second pass, with the remap complete: a reference to something inside the tree turns to its
  // copy, and one to something outside keeps pointing to the original target.
  for (const auto& pair : pairs) pair.entry->copy(*pair.source, *pair.copy, ctx);
  if (worldPositionStays) {
    // CloneTree copied local values, which mean something else without the old parent. An original
    // at local (1, 0, 0) under an unrotated, unscaled parent at (5, 0, 0) stands at (6, 0, 0), so
    // the copy is put there before SetParent keeps its world position. The other branch keeps (1,
    // 0, 0) relative to the new parent.
    copy->GetTransform().SetPositionAndRotation(original.GetTransform().Position(), original.GetTransform().Rotation());
    copy->GetTransform().SetParent(parent, true);
  } else {
    copy->GetTransform().SetParent(parent, false);
  }
  world.ResumeActivation();
  return copy;
}

// Loads a scene into the world. Objects built before or after an error stay in the world, so a
// false result does not mean that nothing was created.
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
      // The first part of a path names a root: "UI/Panel/Button" looks for a root "UI" and then
      // for "Panel/Button" below it. If several roots share the name, the search goes on to the
      // next when the rest is not found; without a slash the first match wins.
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
    // A root that fails is left out of roots, so it is not found by references, and the others are
    // still built.
    if (GameObject* root = BuildNode(world, node, nullptr, ctx, rootName, 0)) roots.push_back(root);
  }
  // Waits until every root is in the list, so objects may refer to roots that come later in the
  // file.
  ctx.RunFixups();
  world.ResumeActivation();
  return report.Errors().size() == before;
}

}  // namespace Velmora::Engine
