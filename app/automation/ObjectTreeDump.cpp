/*
 * Builds a JSON picture of the world's objects and can print it as indented text. Node describes
 * one object and calls itself for the children, while AppendText walks the finished JSON rather
 * than the world, so both forms show the same objects and rounded numbers.
 */
#include "app/automation/ObjectTreeDump.h"

#include <fmt/format.h>

#include <cmath>

#include "app/automation/TextReaders.h"

namespace Velmora::App {

namespace {

using Engine::GameObject;

// Four decimals, and never "-0".
double Rounded(float value) {
  // 1.23456 becomes 12345.6, rounds to 12346 and ends as 1.2346.
  const double rounded = std::round(static_cast<double>(value) * 1e4) / 1e4;
  // Negative zero equals 0.0, so -0.00003, which rounds to -0, comes back as plain 0.
  return rounded == 0.0 ? 0.0 : rounded;
}

// The three numbers form a JSON array, which AppendText reads by index.
nlohmann::ordered_json Vector(const Engine::Vector3& v) { return {Rounded(v.x), Rounded(v.y), Rounded(v.z)}; }

// Name, active flags and position are written for every object; the other keys appear only when
// they have something to say, so readers must check for them first.
nlohmann::ordered_json Node(const GameObject& object) {
  const Engine::Transform& transform = object.GetTransform();
  nlohmann::ordered_json node;
  node["name"] = object.Name();
  node["active"] = object.ActiveInHierarchy();
  node["activeSelf"] = object.ActiveSelf();
  node["position"] = Vector(transform.Position());
  if (object.Tag() != "Untagged") node["tag"] = object.Tag();
  if (object.Layer() != 0) node["layer"] = object.Layer();
  const Engine::Vector3 euler = transform.LocalEulerAngles();
  // Testing the rounded angles keeps a tiny float error from adding a rotation key.
  if (Rounded(euler.x) != 0.0 || Rounded(euler.y) != 0.0 || Rounded(euler.z) != 0.0) node["rotation"] = Vector(euler);
  const Engine::Vector3 scale = transform.LocalScale();
  if (scale != Engine::Vector3(1.0F, 1.0F, 1.0F)) node["scale"] = Vector(scale);
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  for (const auto& component : object.Components()) {
    // The transform is left out because its values are already in the node; components about to be
    // destroyed are left out too.
    if (component.get() == &transform || component->IsDestroyPending()) continue;
    // The cast gives null for a component that is not a behaviour, and such a component is never
    // marked disabled.
    const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(component.get());
    components.push_back(behaviour != nullptr && !behaviour->Enabled() ? component->TypeName() + " (disabled)"
                                                                       : component->TypeName());
  }
  if (!components.empty()) node["components"] = components;
  if (auto text = TextReaders::Read(object)) node["text"] = *text;
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (const Engine::Transform* child : transform.Children())
    if (!child->GetGameObject().IsDestroyed() && !child->GetGameObject().IsDestroyPending())
      children.push_back(Node(child->GetGameObject()));
  if (!children.empty()) node["children"] = children;
  return node;
}

void AppendText(const nlohmann::ordered_json& node, int depth, std::string& out) {
  const auto& p = node["position"];
  // An empty string padded to twice the depth makes the indent: depth 2 gives four spaces.
  out += fmt::format("{:{}}{}{} ({}, {}, {})", "", depth * 2, node["name"].get<std::string>(),
                     node["active"].get<bool>() ? "" : " [inactive]", p[0].get<double>(), p[1].get<double>(),
                     p[2].get<double>());
  if (node.contains("components")) {
    std::vector<std::string> names = node["components"].get<std::vector<std::string>>();
    out += " " + fmt::format("{}", fmt::join(names, ", "));
  }
  if (node.contains("text")) out += " \"" + node["text"].get<std::string>() + "\"";
  out += "\n";
  if (node.contains("children"))
    for (const auto& child : node["children"]) AppendText(child, depth + 1, out);
}

}  // namespace

// The ordered JSON type keeps keys in the order they are added, so that order is part of the
// output.
nlohmann::ordered_json DumpObjectTree(const Engine::World& world) {
  nlohmann::ordered_json roots = nlohmann::ordered_json::array();
  for (const GameObject* root : world.RootObjects())
    if (!root->IsDestroyPending()) roots.push_back(Node(*root));
  nlohmann::ordered_json dump;
  dump["scene"] = world.ActiveSceneName();
  dump["objects"] = roots;
  return dump;
}

std::string DumpObjectTreeText(const Engine::World& world) {
  const nlohmann::ordered_json dump = DumpObjectTree(world);
  std::string out = "scene " + dump["scene"].get<std::string>() + "\n";
  // Roots start at depth 1, which sets them two spaces in under the scene line.
  for (const auto& root : dump["objects"]) AppendText(root, 1, out);
  return out;
}

}  // namespace Velmora::App
