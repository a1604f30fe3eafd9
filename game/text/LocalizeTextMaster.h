// game/text/: localized text: the text table, the lookups by key, the components that show a key's
// text on a label and the validation of keys and placeholders.
//
// The table of every text the player reads, looked up by key. Rows carry one
// column per language in the order of LanguageTable (column 0 is English,
// the fallback); this edition shows Simplified Chinese unless the player
// chose English (TextLanguage).
//
// Texts with placeholders ({0}, {1}, ...) go through Format, which never
// throws: a translation whose placeholders do not fit its arguments shows
// unformatted (logged once per text), so a label formatted every frame
// cannot stop the frame.
#pragma once

#include <fmt/args.h>
#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/SystemLanguage.h"

namespace Velmora {

struct LocalizeTextData {
  std::string key;
  std::vector<std::string> texts;  // may be shorter than LanguageTable

  static void Describe(Engine::Fields<LocalizeTextData>& f) {
    f.Field("key", &LocalizeTextData::key).Field("texts", &LocalizeTextData::texts);
  }
};

struct LocalizeTextMaster {
  static constexpr const char* AssetName = "LocalizeTextMaster";
  static constexpr std::array<Engine::SystemLanguage, 8> LanguageTable = {Engine::SystemLanguage::English,
                                                                          Engine::SystemLanguage::Japanese,
                                                                          Engine::SystemLanguage::ChineseSimplified,
                                                                          Engine::SystemLanguage::ChineseTraditional,
                                                                          Engine::SystemLanguage::German,
                                                                          Engine::SystemLanguage::French,
                                                                          Engine::SystemLanguage::Korean,
                                                                          Engine::SystemLanguage::Russian};

  std::vector<LocalizeTextData> data;
  // The language in force; Get(key) sets it to TextLanguage::Current().
  mutable Engine::SystemLanguage language = Engine::SystemLanguage::Unknown;

  static std::shared_ptr<const LocalizeTextMaster> Instance();

  // The text in the language in force (Simplified Chinese unless English was chosen); "" for an unknown key.
  std::string Get(const std::string& key) const;
  // The text in a language: its column, else English when the language has no
  // column or the row has no text there; "" for an unknown key.
  std::string Get(const std::string& key, Engine::SystemLanguage language) const;
  const LocalizeTextData* Find(const std::string& key) const;
  // Column of a language in LanguageTable, or -1.
  static int ColumnOf(Engine::SystemLanguage language);

  // Composite formatting of a looked-up text ({0} = first argument).
  template <class... Args>
  static std::string Format(const std::string& text, const Args&... args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    (store.push_back(args), ...);
    return FormatStored(text, store);
  }

  static void Describe(Engine::Fields<LocalizeTextMaster>& f) { f.Field("data", &LocalizeTextMaster::data); }

 private:
  static std::string FormatStored(const std::string& text,
                                  const fmt::dynamic_format_arg_store<fmt::format_context>& args);
};

// Text keys that code looks up by name, so that `velmora validate` can check
// each one has a row: VELMORA_USES_TEXT_KEY("COMMON_LEVEL") in the .cpp that uses it.
class UsedTextKeys {
 public:
  static bool Add(std::string key);
  static void Remove(const std::string& key);
  static const std::vector<std::string>& All() { return Keys(); }

 private:
  static std::vector<std::string>& Keys();
};

}  // namespace Velmora

#define VELMORA_USES_TEXT_KEY(Key)                                                                           \
  namespace {                                                                                                \
  [[maybe_unused]] const bool VELMORA_CONCAT(velmoraTextKey_, __LINE__) = ::Velmora::UsedTextKeys::Add(Key); \
  }
