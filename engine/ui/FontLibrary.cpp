/*
 * Turns font names into loaded faces and into the ordered lists that glyph lookup walks. Chain
 * resolves the asked name and then the fallbacks through LoadEntry, which reads the settings on
 * first use, picks a file from the environment override, the entry or fontconfig, and remembers
 * the outcome, failures included. The cached chains hold plain pointers to fonts owned elsewhere
 * in the library, so Configure has to drop both caches together. The settings can also be checked
 * by themselves, as a registered validation that loads no font.
 */
#include "engine/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/core/Log.h"

namespace Velmora::Engine {

VELMORA_REGISTER_DATA_ASSET(FontSettings, "FontSettings");

namespace {

constexpr const char* kSettingsAsset = "FontSettings";

// The four-iterator std::equal gives false for different lengths, so a prefix does not count as
// the same family. The casts matter because std::tolower is undefined for negative char values.
bool SameFamily(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// "path" or "path#face".
std::pair<std::string, int> ParseFontOverride(std::string value) {
  int face = 0;
  // The last '#' splits, and only when digits alone follow it: "a#b.ttc#1" gives "a#b.ttc" and
  // face 1, while "a#b.ttc" stays whole with face 0.
  if (const auto hash = value.rfind('#'); hash != std::string::npos) {
    const std::string digits = value.substr(hash + 1);
    if (!digits.empty() &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      face = std::stoi(digits);
      value.resize(hash);
    }
  }
  return {value, face};
}

}  // namespace

FontSettings FontSettings::Defaults() {
  FontSettings s;
  s.fonts.push_back({"MicroHei", "WenQuanYi Micro Hei", "", 0});
  s.fonts.push_back({"DejaVuSans", "DejaVu Sans", "", 0});
  s.fonts.push_back({"Symbola", "Symbola", "", 0});
  s.main = "MicroHei";
  s.fallbacks = {"MicroHei", "DejaVuSans", "Symbola"};
  return s;
}

void FontSettings::Check(const std::string& file, LoadReport& report) const {
  auto error = [&](const std::string& field, const std::string& message) {
    report.Add({file, "", "FontSettings", field, message});
  };
  std::vector<std::string> names;
  for (size_t i = 0; i < fonts.size(); ++i) {
    const FontEntry& e = fonts[i];
    const std::string at = "fonts[" + std::to_string(i) + "]";
    if (e.name.empty())
      error(at + ".name", "a font needs a name");
    else if (std::find(names.begin(), names.end(), e.name) != names.end())
      error(at + ".name", "font '" + e.name + "' is listed twice");
    // Added after the duplicate test, so of two equal names the second is the one reported.
    names.push_back(e.name);
    if (e.family.empty() && e.file.empty()) error(at, "a font needs a family or a file");
    if (e.face < 0) error(at + ".face", "a face index is 0 or more");
  }
  // Used only once the loop has gathered all names, so main and the fallbacks may refer to entries
  // in any order.
  auto listed = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
  if (!listed(main)) error("main", "font '" + main + "' is not listed in fonts");
  for (size_t i = 0; i < fallbacks.size(); ++i)
    if (!listed(fallbacks[i]))
      error("fallbacks[" + std::to_string(i) + "]", "font '" + fallbacks[i] + "' is not listed in fonts");
}

namespace {
void CheckShippedFontSettings(LoadReport& report) {
  const auto path = AssetDatabase::Find(AssetKind::Data, kSettingsAsset);
  if (!path) return;  // the built-in defaults serve
  if (auto settings = AssetDatabase::Load<FontSettings>(kSettingsAsset, report))
    settings->Check(path->string(), report);
}
}  // namespace

VELMORA_REGISTER_VALIDATION("fonts", CheckShippedFontSettings);

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

void FontLibrary::Configure(FontSettings settings) {
  m_settings = std::move(settings);
  // A null entry marks a name that failed before. It has nothing to keep, and clearing it lets the
  // name be tried again under the new settings.
  for (auto& [name, font] : m_fonts)
    if (font) m_retired.push_back(std::move(font));
  m_fonts.clear();
  ++m_generation;
  // References handed out by Chain end here, although the fonts they listed live on in m_retired.
  m_chains.clear();
}

void FontLibrary::EnsureSettings() {
  if (m_settings) return;
  if (AssetDatabase::Find(AssetKind::Data, kSettingsAsset)) {
    if (auto loaded = AssetDatabase::Load<FontSettings>(kSettingsAsset)) {
      m_settings = *loaded;
      return;
    }
  }
  // Reached both when the assets hold no settings and when loading them fails, so m_settings is
  // set whenever this returns.
  m_settings = FontSettings::Defaults();
}

const FontSettings& FontLibrary::Settings() {
  EnsureSettings();
  return *m_settings;
}

std::optional<std::pair<std::string, int>> FontLibrary::FindFamily(const std::string& family) {
  if (family.empty() || FcInit() == FcFalse) return std::nullopt;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (pattern == nullptr) return std::nullopt;
  // Fontconfig expects both substitutions before FcFontMatch; they add the configured aliases and
  // the default values that matching relies on.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;
  std::optional<std::pair<std::string, int>> found;
  bool sameFamily = false;
  FcChar8* name = nullptr;
  // A font may carry several family names, for instance in different languages, so one equal name
  // among them is enough.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    sameFamily = sameFamily || SameFamily(reinterpret_cast<const char*>(name), family);
  FcChar8* file = nullptr;
  int index = 0;
  if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The path is copied into a std::string because `file` points into `match`, which is destroyed
    // below.
    found = std::make_pair(std::string(reinterpret_cast<const char*>(file)), index);
  }
  FcPatternDestroy(match);
  return found;
}

const Font* FontLibrary::LoadEntry(const std::string& name) {
  if (auto it = m_fonts.find(name); it != m_fonts.end()) return it->second.get();
  EnsureSettings();
  // The slot is made before anything can fail, so an early return leaves a null that the lookup at
  // the top finds next time: a missing font is searched for and logged once.
  auto& slot = m_fonts[name];
  const auto entry = std::find_if(m_settings->fonts.begin(), m_settings->fonts.end(),
                                  [&](const FontEntry& e) { return e.name == name; });
  if (entry == m_settings->fonts.end()) {
    Log::Error("font '{}' is not listed in the font settings", name);
    return nullptr;
  }
  std::string path = entry->file;
  int face = entry->face;
  std::string source = path.empty() ? "family \"" + entry->family + "\"" : "file '" + path + "'";
  // Only the main font heeds the variable, and an empty value counts as unset. The override
  // replaces the face as well as the path, so without "#n" the face is 0 whatever the entry says.
  const char* override = name == m_settings->main ? std::getenv("VELMORA_FONT") : nullptr;
  if (override != nullptr && *override != '\0') {
    std::tie(path, face) = ParseFontOverride(override);
    source = "VELMORA_FONT '" + std::string(override) + "'";
  } else if (path.empty()) {
    if (auto found = FindFamily(entry->family)) {
      path = found->first;
      // A family found by name sits at fontconfig's face; an explicit face wins for collections.
      face = entry->face != 0 ? entry->face : found->second;
    }
  } else if (std::filesystem::path(path).is_relative()) {
    // A relative path not found in the assets goes to Font::Load unchanged.
    if (auto inAssets = AssetDatabase::Find(AssetKind::File, path)) path = inAssets->string();
  }
  if (path.empty()) {
    Log::Error(
        "font '{}' not found ({}); install its package (fonts-wqy-microhei for the main font) or set "
        "VELMORA_FONT to a font file",
        name, source);
    return nullptr;
  }
  std::string error;
  slot = Font::Load(name, path, face, error);
  if (!slot) Log::Error("font '{}' ({}) cannot be used: {}", name, source, error);
  return slot.get();
}

const Font* FontLibrary::Find(std::string_view name) { return LoadEntry(std::string(name)); }

const std::vector<const Font*>& FontLibrary::Chain(std::string_view name) {
  EnsureSettings();
  // "" and the main font's own name share one cache entry.
  const std::string key(name.empty() ? m_settings->main : std::string(name));
  if (auto it = m_chains.find(key); it != m_chains.end()) return it->second;
  std::vector<const Font*> chain;
  // Duplicates are found by pointer. With the default settings and all fonts loaded, the chain for
  // "DejaVuSans" is DejaVuSans, MicroHei, Symbola: its second mention among the fallbacks is
  // dropped.
  auto add = [&](const std::string& fontName) {
    const Font* font = LoadEntry(fontName);
    if (font != nullptr && std::find(chain.begin(), chain.end(), font) == chain.end()) chain.push_back(font);
  };
  add(key);
  for (const auto& fallback : m_settings->fallbacks) add(fallback);
  if (chain.empty()) {
    if (!m_standIn) {
      Log::Error("no font could be loaded: texts are measured with approximate metrics and not drawn");
      m_standIn = Font::Approximate("approximate");
    }
    chain.push_back(m_standIn.get());
  }
  // The returned reference outlives later insertions, since unordered_map does not move its
  // elements when it grows.
  return m_chains[key] = std::move(chain);
}

}  // namespace Velmora::Engine
