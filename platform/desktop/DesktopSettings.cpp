/*
 * Builds the desktop settings in layers and answers questions about one ad position. The layers
 * share one route: a JSON object is read over a DesktopSettings through the field tables in
 * Describe, so a later layer changes just what it names. A command-line option takes the same
 * route, because it is first turned into a small nested JSON object. The lookups then prefer a
 * position's own entry and fall back to the general values or to a fixed answer.
 */
#include "platform/desktop/DesktopSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "platform/desktop/JsonFile.h"

namespace Velmora::Platform {

using Engine::CloneContext;
using Engine::FieldCodec;
using Engine::Json;
using Engine::ReadContext;

namespace {

// A map field that merges: keys read replace their entries (field by field for structs), others stay.
template <class Owner, class V>
void MergeMapField(Engine::Fields<Owner>& f, const char* name, std::map<std::string, V> Owner::*member,
                   std::function<bool(const std::string&, ReadContext&)> acceptKey = {}) {
  // The key is pushed before the filter runs so that an error names the entry, and it is popped
  // for a refused key too, or later errors would carry a wrong path.
  f.Custom(
      name,
      [member, acceptKey](Owner& owner, const Json& json, ReadContext& ctx) {
        if (!json.is_object()) return ctx.Error(std::string("expected an object, found ") + Engine::JsonTypeName(json));
        auto& map = owner.*member;
        for (auto it = json.begin(); it != json.end(); ++it) {
          ctx.PushField(it.key());
          if (!acceptKey || acceptKey(it.key(), ctx)) {
            // Reading starts from a copy of the present entry, which is what keeps unnamed fields.
            // With skin already Rewarded, {"skin": {"ready": false}} changes ready and leaves the
            // kind Rewarded. A new key starts from a default entry.
            V value = map.contains(it.key()) ? map.at(it.key()) : V{};
            FieldCodec<V>::Read(it.value(), value, ctx);
            map[it.key()] = std::move(value);
          }
          ctx.PopField();
        }
      },
      [member](const Owner& source, Owner& target, const CloneContext&) { target.*member = source.*member; });
}

// A countdown: a number of 0 or more; `out` changes only when it is one.
bool ReadSeconds(const Json& json, float& out, ReadContext& ctx) {
  if (!json.is_number()) {
    ctx.Error(std::string("expected a number of seconds, found ") + Engine::JsonTypeName(json));
    return false;
  }
  const auto seconds = json.get<float>();
  if (seconds < 0.0F) {
    ctx.Error("expected 0 or more seconds");
    return false;
  }
  out = seconds;
  return true;
}

}  // namespace

void AdPositionSettings::Describe(Engine::Fields<AdPositionSettings>& f) {
  f.Field("kind", &AdPositionSettings::kind)
      .Field("ready", &AdPositionSettings::ready)
      .Field("enabled", &AdPositionSettings::enabled)
      .Field("enabledFromLevel", &AdPositionSettings::enabledFromLevel)
      .Custom(
          "seconds",
          [](AdPositionSettings& p, const Json& json, ReadContext& ctx) {
            // An explicit null removes the position's own countdown, so a later layer can return
            // it to rewardedSeconds. A value that is refused leaves the earlier one in place.
            if (json.is_null()) return p.seconds.reset();
            if (float seconds = 0.0F; ReadSeconds(json, seconds, ctx)) p.seconds = seconds;
          },
          [](const AdPositionSettings& s, AdPositionSettings& t, const CloneContext&) { t.seconds = s.seconds; })
      .Field("playAgain", &AdPositionSettings::playAgain);
}

void DesktopSettings::Describe(Engine::Fields<DesktopSettings>& f) {
  f.Field("adsReady", &DesktopSettings::adsReady)
      .Custom(
          "rewardedSeconds",
          [](DesktopSettings& s, const Json& json, ReadContext& ctx) { ReadSeconds(json, s.rewardedSeconds, ctx); },
          [](const DesktopSettings& s, DesktopSettings& t, const CloneContext&) {
            t.rewardedSeconds = s.rewardedSeconds;
          });
  MergeMapField(f, "positions", &DesktopSettings::positions);
  MergeMapField(f, "switches", &DesktopSettings::switches);
  MergeMapField(f, "config", &DesktopSettings::config);
  // The settings file and the command-line options both pass through this filter, so neither can
  // put the test-device key into the map. Other device keys are accepted.
  MergeMapField(f, "device", &DesktopSettings::device, [](const std::string& key, ReadContext& ctx) {
    if (key != kTestDeviceFunction) return true;
    ctx.Error(std::string(kTestDeviceFunction) + " is not a setting: start the game with --test-device");
    return false;
  });
  f.Field("exitDialog", &DesktopSettings::exitDialog).Field("hapticsSupported", &DesktopSettings::hapticsSupported);
}

VELMORA_REGISTER_DATA_ASSET(DesktopSettings, "DesktopSettings")

AdKind DesktopSettings::KindOf(const std::string& position) const {
  const auto it = positions.find(position);
  return it == positions.end() ? AdKind::Plaque : it->second.kind;
}

// A position's own ready value wins in both directions: with adsReady false, a position set to
// true is still ready.
bool DesktopSettings::IsReady(const std::string& position) const {
  const auto it = positions.find(position);
  return it == positions.end() ? adsReady : it->second.ready.value_or(adsReady);
}

// A position without an entry is enabled at every level. Otherwise both conditions must hold: with
// enabledFromLevel 5, level 4 is refused and level 5 accepted.
bool DesktopSettings::IsEnabled(const std::string& position, int level) const {
  const auto it = positions.find(position);
  if (it == positions.end()) return true;
  return it->second.enabled && level >= it->second.enabledFromLevel;
}

// A countdown of 0 counts as set and is returned as 0; the general value is used just when the
// optional is empty.
float DesktopSettings::CountdownOf(const std::string& position) const {
  const auto it = positions.find(position);
  return it == positions.end() ? rewardedSeconds : it->second.seconds.value_or(rewardedSeconds);
}

bool DesktopSettings::PlayAgainOf(const std::string& position) const {
  const auto it = positions.find(position);
  return it != positions.end() && it->second.playAgain;
}

void ReadDesktopSettings(DesktopSettings& settings, const Json& json, const std::string& file,
                         Engine::LoadReport& report) {
  ReadContext ctx(file, report);
  Engine::Fields<DesktopSettings>::Of().ReadObject(settings, json, ctx, {"type"});
}

DesktopSettings LoadDesktopSettings(const std::filesystem::path& dataDir, Engine::LoadReport& report) {
  DesktopSettings settings;
  // The asset is copied, so the layers read afterwards change this copy and not the loaded asset.
  // If it does not load, the member defaults of the struct remain as the base.
  if (auto shipped = Engine::AssetDatabase::Load<DesktopSettings>(kDesktopDefaultsAsset, report)) settings = *shipped;
  const std::filesystem::path path = dataDir / kDesktopSettingsFile;
  const auto json = ReadJsonFile(path, report);
  if (!json) return settings;
  ReadDesktopSettings(settings, *json, path.string(), report);
  return settings;
}

void ApplyDesktopSetting(DesktopSettings& settings, const std::string& keyValue, Engine::LoadReport& report) {
  const std::string where = "--sdk " + keyValue;
  // The first equals sign splits the option, so the value may contain more of them:
  // "config.QQ=a=b" gives the text "a=b". An empty key is refused, an empty value is not.
  const auto eq = keyValue.find('=');
  if (eq == std::string::npos || eq == 0) {
    report.Add({where, "", "", "", "expected KEY=VALUE"});
    return;
  }
  const std::string key = keyValue.substr(0, eq);
  const std::string text = keyValue.substr(eq + 1);

  std::vector<std::string> path;
  for (size_t start = 0;;) {
    const auto dot = key.find('.', start);
    path.push_back(key.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // A real field name wins over a map key of the same name. The maps are searched for keys they
  // already hold, device first, so a new key needs its full path, such as "switches.name". A bare
  // key found nowhere stays as it is and goes to the reader.
  if (path.size() == 1 && Engine::Fields<DesktopSettings>::Of().Find(path[0]) == nullptr) {
    // A bare key of one of the maps (or the test-device query, which the device map rejects).
    if (settings.device.contains(path[0]) || path[0] == kTestDeviceFunction)
      path.insert(path.begin(), "device");
    else if (settings.switches.contains(path[0]))
      path.insert(path.begin(), "switches");
    else if (settings.config.contains(path[0]))
      path.insert(path.begin(), "config");
  }

  Json value;
  // Decided after the short form has been expanded, so "QQ=123" and "config.QQ=123" both store the
  // string "123" and not a number.
  const bool textMap = path.size() == 2 && (path[0] == "switches" || path[0] == "config");
  if (textMap) {
    value = text;
  } else {
    try {
      value = Json::parse(text);
      // One option sets one plain value. An object or array is turned back into text, which the
      // map fields then refuse as not being an object.
      if (value.is_structured()) value = text;
    } catch (const Json::exception&) {  // not JSON, or a number past every double
      value = text;
    }
  }
  Json patch = value;
  // Wraps from the innermost key outwards: "positions.skin.ready=false" becomes {"ready": false},
  // then {"skin": ...}, then {"positions": ...}. Merging this patch leaves the other positions
  // alone.
  for (auto it = path.rbegin(); it != path.rend(); ++it) patch = Json{{*it, patch}};
  ReadDesktopSettings(settings, patch, where, report);
}

}  // namespace Velmora::Platform
