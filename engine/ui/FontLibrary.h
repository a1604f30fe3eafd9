// The fonts that texts use, by name, and the order in which fonts are asked
// for a glyph. Settings come from the data asset "FontSettings" when the
// assets hold one, else from the built-in defaults (the same as shipped):
// the main font is WenQuanYi Micro Hei (face 0 of wqy-microhei.ttc, found
// through fontconfig), with DejaVu Sans as fallback for symbols it lacks and
// Symbola (fonts-symbola) for the emoji that neither has.
// The environment variable VELMORA_FONT ("path/to/font.ttc" or
// "path/to/font.ttc#1" for another face) replaces the main font's file.
// A font that cannot be found is logged once and skipped; with none at all
// texts are measured with approximate metrics and not drawn.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/ui/Font.h"

namespace Velmora::Engine {

struct FontEntry {
  std::string name;    // what texts name in their "font" field
  std::string family;  // looked up with fontconfig when `file` is empty
  std::string file;    // an explicit font file (absolute, or relative to the asset roots)
  int face = 0;
  static void Describe(Fields<FontEntry>& f) {
    f.Field("name", &FontEntry::name)
        .Field("family", &FontEntry::family)
        .Field("file", &FontEntry::file)
        .Field("face", &FontEntry::face);
  }
};

struct FontSettings {
  std::vector<FontEntry> fonts;
  std::string main;                    // the font of a text that names none
  std::vector<std::string> fallbacks;  // asked in order for glyphs a text's own font lacks
  static void Describe(Fields<FontSettings>& f) {
    f.Field("fonts", &FontSettings::fonts)
        .Field("main", &FontSettings::main)
        .Field("fallbacks", &FontSettings::fallbacks);
  }
  static FontSettings Defaults();
  // Problems of the settings themselves (names, references), not of the
  // fonts installed on this machine; `file` names them in the report.
  void Check(const std::string& file, LoadReport& report) const;
};

class FontLibrary {
 public:
  static FontLibrary& Instance();

  // The fonts asked for a glyph of a text in font `name` ("" = the main
  // font), in order: that font, then the fallbacks, each once, skipping
  // fonts that could not be found. Never empty: the stand-in closes it.
  const std::vector<const Font*>& Chain(std::string_view name);
  // The first font of the chain: the one a text in font `name` is set in.
  const Font& Primary(std::string_view name) { return *Chain(name).front(); }
  const Font& Main() { return Primary(""); }
  // A loaded font by its name, or null.
  const Font* Find(std::string_view name);

  // Replaces the settings; fonts load again on demand (tests, start-up).
  void Configure(FontSettings settings);
  // Bumped by Configure, so that texts lay themselves out again.
  int Generation() const { return m_generation; }
  const FontSettings& Settings();

  // The file and face index fontconfig gives for a family, only when the
  // match really is that family (fontconfig would otherwise offer any font).
  static std::optional<std::pair<std::string, int>> FindFamily(const std::string& family);

 private:
  FontLibrary() = default;
  void EnsureSettings();
  const Font* LoadEntry(const std::string& name);

  std::optional<FontSettings> m_settings;
  int m_generation = 0;
  std::unordered_map<std::string, std::unique_ptr<Font>> m_fonts;  // null: tried and missing
  std::unordered_map<std::string, std::vector<const Font*>> m_chains;
  std::unique_ptr<Font> m_standIn;
  // Fonts of earlier settings stay alive: laid-out texts may still point at them.
  std::vector<std::unique_ptr<Font>> m_retired;
};

}  // namespace Velmora::Engine
