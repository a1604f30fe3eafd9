/*
 * Looks texts up by key and language, formats them, and keeps the list of keys the code declares.
 * A lookup goes from key to row to language column and falls back to column 0.
 */
#include "game/text/LocalizeTextMaster.h"

#include <algorithm>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/tables/TableInstance.h"
#include "game/text/TextLanguage.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::LocalizeTextMaster, "LocalizeTextMaster")

namespace Velmora {

using Engine::SystemLanguage;

std::shared_ptr<const LocalizeTextMaster> LocalizeTextMaster::Instance() {
  return TableInstance<LocalizeTextMaster>(AssetName);
}

int LocalizeTextMaster::ColumnOf(SystemLanguage language) {
  for (size_t i = 0; i < LanguageTable.size(); ++i)
    if (LanguageTable[i] == language) return static_cast<int>(i);
  return -1;
}

// The first row wins when a key is repeated.
const LocalizeTextData* LocalizeTextMaster::Find(const std::string& key) const {
  for (const auto& row : data)
    if (row.key == key) return &row;
  return nullptr;
}

std::string LocalizeTextMaster::Get(const std::string& key) const {
  // The member is mutable, so this const lookup also updates the language stored in the shared
  // table.
  language = TextLanguage::Current();
  return Get(key, language);
}

std::string LocalizeTextMaster::Get(const std::string& key, SystemLanguage wanted) const {
  const LocalizeTextData* row = Find(key);
  if (row == nullptr) return "";
  // A language without a column gives -1, which becomes 0, the English column.
  const int column = std::max(ColumnOf(wanted), 0);
  // A row shorter than the table, or an empty cell, answers in English.
  if (static_cast<size_t>(column) < row->texts.size() && !row->texts[static_cast<size_t>(column)].empty())
    return row->texts[static_cast<size_t>(column)];
  return row->texts.empty() ? "" : row->texts[0];
}

std::string LocalizeTextMaster::FormatStored(const std::string& text,
                                             const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
  try {
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& e) {
    // Remembers the texts already reported, for the life of the program, so a repeated failure
    // logs once.
    static std::set<std::string> reported;
    if (reported.insert(text).second)
      Engine::Log::Warning("text \"{}\" does not fit its arguments ({}); it is shown unformatted", text, e.what());
    return text;
  }
}

// The result lets a macro call this from the initializer of a constant.
bool UsedTextKeys::Add(std::string key) {
  auto& keys = Keys();
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
  return true;
}

// Keys are stored once, so one call drops a key however often it was added.
void UsedTextKeys::Remove(const std::string& key) { std::erase(Keys(), key); }

// A function-local static exists by the first Add, even when that runs during another file's
// static initialization.
std::vector<std::string>& UsedTextKeys::Keys() {
  static std::vector<std::string> keys;
  return keys;
}

}  // namespace Velmora
