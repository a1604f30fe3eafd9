// Content checks of the text table for `velmora validate`: every row has a
// unique key, English and Simplified Chinese texts with the same placeholders
// in every column, and every key the game uses has a row (keys named by code,
// by text components in scenes and prefabs, by fake-reward rows, and one
// relation-level name per relation row and for level 0).
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "game/tables/FakeRewardMaster.h"
#include "game/tables/RelationMaster.h"
#include "game/text/LocalizeTextMaster.h"

namespace Velmora {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::Json;
using Engine::LoadReport;

// One place that needs a text row, with what the report prints when the row is missing. Keys
// looked up by code have no location, so those fields stay empty and usedBy, added to the end of
// the message, says where the key comes from.
struct KeyUse {
  std::string key;
  std::string file;
  std::string objectPath;
  std::string component;
  std::string field;
  std::string usedBy;
};

// The component types whose "key" field names a text row.
bool IsTextComponent(const Json& component) {
  // On a const nlohmann::json, operator[] with a missing key is undefined behaviour, so contains()
  // has to come before each access, here and in CollectFromNode().
  if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) return false;
  const auto& type = component["type"].get_ref<const std::string&>();
  return type == "LocalizeUIText" || type == "LocalizeSceneText";
}

// Walks a node and its children depth first and builds the path on the way down: a child "Label"
// under "Panel" is reported as "Panel/Label". A missing name counts as empty and the walk goes on.
void CollectFromNode(const Json& node, const std::string& file, const std::string& path, std::vector<KeyUse>& uses) {
  if (!node.is_object()) return;
  const std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
  const std::string here = path.empty() ? name : path + "/" + name;
  auto collect = [&](const Json& list, const char* field) {
    if (!node.contains(field) || !list.is_array()) return;
    for (const auto& c : list)
      if (IsTextComponent(c) && c.contains("key") && c["key"].is_string())
        uses.push_back({c["key"].get<std::string>(), file, here, c["type"].get<std::string>(), "key", ""});
  };
  if (node.contains("components")) collect(node["components"], "components");
  // Overrides are read just like components, so an entry counts only if it carries its own type
  // and a string key.
  if (node.contains("overrides")) collect(node["overrides"], "overrides");
  if (node.contains("children") && node["children"].is_array())
    for (const auto& child : node["children"]) CollectFromNode(child, file, here, uses);
}

// Keys are not made unique here: a key used in three places gives three entries, and so three
// problems with their own locations if its row is missing.
std::vector<KeyUse> CollectUses() {
  std::vector<KeyUse> uses;
  for (const auto& key : UsedTextKeys::All()) uses.push_back({key, "", "", "", "", " (looked up by the game's code)"});
  for (const auto& asset : AssetDatabase::All()) {
    if (asset.kind != AssetKind::Scene && asset.kind != AssetKind::Prefab) continue;
    LoadReport ignored;  // broken files are reported by the generic loading
    auto json = AssetDatabase::LoadJson(asset.kind, asset.name, ignored);
    if (!json) continue;
    // A prefab's JSON is itself the root node, while a scene lists its roots under "objects".
    if (asset.kind == AssetKind::Prefab)
      CollectFromNode(*json, asset.path.string(), "", uses);
    else if (json->contains("objects") && (*json)["objects"].is_array())
      for (const auto& root : (*json)["objects"]) CollectFromNode(root, asset.path.string(), "", uses);
  }
  LoadReport tables;
  if (auto pack = AssetDatabase::Load<FakeRewardMasterPack>(FakeRewardMasterPack::AssetName, tables)) {
    const auto file = AssetDatabase::Find(AssetKind::Data, FakeRewardMasterPack::AssetName)->string();
    for (size_t m = 0; m < pack->masters.size(); ++m)
      for (size_t i = 0; i < pack->masters[m].data.size(); ++i)
        if (const auto& key = pack->masters[m].data[i].localizeKey; !key.empty())
          uses.push_back({key, file, "", FakeRewardMasterPack::AssetName,
                          "masters[" + std::to_string(m) + "].data[" + std::to_string(i) + "].localizeKey", ""});
  }
  if (auto relations = AssetDatabase::Load<RelationMaster>(RelationMaster::AssetName, tables)) {
    const auto file = AssetDatabase::Find(AssetKind::Data, RelationMaster::AssetName)->string();
    // The bound is inclusive: with Max() at 3 the keys are RELATION_0 to RELATION_3, four in all.
    for (int level = 0; level <= relations->Max(); ++level)
      uses.push_back({"RELATION_" + std::to_string(level), file, "", RelationMaster::AssetName, "relations",
                      " (the name of relation level " + std::to_string(level) + ")"});
  }
  return uses;
}

// The numbers of a text's placeholders, and what keeps it from formatting ("" when nothing does):
// braces must pair up or be doubled, and placeholders are numbered from {0} without a gap, since the
// game passes its arguments in order and a text asking for more shows unformatted.
struct PlaceholderReading {
  std::set<int> numbers;
  std::string problem;  // the braces
  std::string gap;      // the numbering
};

// Scans once from left to right and stops at the first brace problem. In "{{x}} {0} {2:N1}" the
// doubled braces are skipped, numbers becomes 0 and 2, and gap reports {2} without {1}. A repeated
// placeholder counts once.
PlaceholderReading ReadPlaceholders(const std::string& text) {
  PlaceholderReading reading;
  for (size_t i = 0; i < text.size() && reading.problem.empty(); ++i) {
    const char c = text[i];
    // This test must come before the single-brace cases, or "}}" would be reported as a lone brace
    // and "{{" as an unclosed one.
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      ++i;  // a doubled brace is the brace itself
    } else if (c == '}') {
      reading.problem = "a lone '}' (write }} for the brace itself)";
    } else if (c == '{') {
      // Looks for either brace: meeting another '{' first, as in "{0 {1}", means the placeholder
      // was never closed.
      const size_t close = text.find_first_of("{}", i + 1);
      if (close == std::string::npos || text[close] == '{') {
        reading.problem = "an unclosed '{' (write {{ for the brace itself)";
        break;
      }
      const std::string inside = text.substr(i + 1, close - i - 1);
      // Only the part before a colon is the number, so "{0:N0}" and "{0}" count as the same
      // placeholder. Without a colon, find() returns npos and substr() takes everything.
      const std::string number = inside.substr(0, inside.find(':'));
      // Digits only, and at most three of them, keeps std::stoi below from throwing or
      // overflowing.
      if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos)
        reading.problem = "'{" + inside + "}' is not a numbered placeholder such as {0}";
      else
        reading.numbers.insert(std::stoi(number));
      // Lands on the closing brace so that the loop's own step passes it; otherwise it would be
      // read as a lone '}'.
      i = close;
    }
  }
  // The check for an empty set also guards rbegin(), which must not be dereferenced when there are
  // no numbers.
  if (reading.problem.empty() && !reading.numbers.empty()) {
    for (int expected = 0; expected <= *reading.numbers.rbegin(); ++expected)
      if (!reading.numbers.contains(expected)) {
        reading.gap = "placeholder {" + std::to_string(*reading.numbers.rbegin()) + "} without {" +
                      std::to_string(expected) + "}: placeholders count from {0}";
        break;
      }
  }
  return reading;
}

// Goes through the rows first, gathering their keys, and only then looks up the uses, since a use
// can be judged only against the full set. If the table does not load, its loading errors are the
// whole result; otherwise each key in use would be reported as missing too.
void CheckText(LoadReport& report) {
  LoadReport loading;
  auto table = AssetDatabase::Load<LocalizeTextMaster>(LocalizeTextMaster::AssetName, loading);
  if (!table) {
    report.Append(loading);
    return;
  }
  const auto path = AssetDatabase::Find(AssetKind::Data, LocalizeTextMaster::AssetName);
  const std::string file = path ? path->string() : LocalizeTextMaster::AssetName;
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, "", LocalizeTextMaster::AssetName, field, message});
  };
  const int chinese = LocalizeTextMaster::ColumnOf(Engine::SystemLanguage::ChineseSimplified);
  std::set<std::string> keys;
  for (size_t i = 0; i < table->data.size(); ++i) {
    const auto& row = table->data[i];
    const std::string at = "data[" + std::to_string(i) + "]";
    // insert() reports false for a key already in the set, so the second and later rows are
    // reported and the first is not. An empty key never enters the set.
    if (row.key.empty())
      problem(at + ".key", "a text row needs a key");
    else if (!keys.insert(row.key).second)
      problem(at + ".key", "a second row for key '" + row.key + "'");
    if (row.texts.size() > LocalizeTextMaster::LanguageTable.size())
      problem(at + ".texts", "more columns than languages");
    if (row.texts.empty() || row.texts[0].empty()) problem(at + ".texts[0]", "the English text is empty");
    // A row too short to reach the Chinese column counts as having an empty text. The size is
    // tested first to keep the index in range.
    if (static_cast<int>(row.texts.size()) <= chinese || row.texts[static_cast<size_t>(chinese)].empty())
      problem(at + ".texts[" + std::to_string(chinese) + "]", "the Simplified Chinese text is empty");
    // Column 0 is the English text that the others are compared with, so a row with no columns has
    // nothing more to check.
    if (row.texts.empty()) continue;
    const auto english = ReadPlaceholders(row.texts[0]);
    for (size_t c = 0; c < row.texts.size(); ++c) {
      const auto column = c == 0 ? english : ReadPlaceholders(row.texts[c]);
      const std::string field = at + ".texts[" + std::to_string(c) + "]";
      if (!column.problem.empty()) {
        problem(field, column.problem);
        continue;
      }
      if (!column.gap.empty()) problem(field, column.gap);
      // Sets are compared, so order and repeats may differ between languages: "{1} of {0}" matches
      // "{0}/{1}". An empty column is not compared, nor is one whose English text has a brace
      // problem, because reading stopped there and its numbers may be incomplete.
      if (c > 0 && !row.texts[c].empty() && english.problem.empty() && column.numbers != english.numbers)
        problem(field, "its placeholders differ from the English text's");
    }
  }
  for (const auto& use : CollectUses())
    if (!keys.contains(use.key))
      report.Add(
          {use.file, use.objectPath, use.component, use.field, "no text row for key '" + use.key + "'" + use.usedBy});
}

}  // namespace

}  // namespace Velmora

VELMORA_REGISTER_VALIDATION("flow.text", Velmora::CheckText)
