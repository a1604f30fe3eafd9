// The saved values of a data directory, for testers and scripts: the keys the
// game knows with their kinds (a file is matched to its key by the key's
// digest), reading every file without touching the store, and writing one
// value the way the game writes it. A directory without a "serialize_data"
// folder is not a save directory and is refused, so a wrong path never gets
// a store created in it.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "game/save/SaveValue.h"

namespace Velmora::App {

struct KnownSaveKey {
  std::string key;
  SaveKind kind = SaveKind::Int;
};

// Every key the game saves, in the order of the save table.
const std::vector<KnownSaveKey>& KnownSaveKeys();
std::optional<SaveKind> KnownSaveKind(const std::string& key);
// "bool", "int", "long", "float", "string", "list".
const char* SaveKindShortName(SaveKind kind);
std::optional<SaveKind> SaveKindFromShortName(const std::string& name);

// A value of `kind` from command-line text (a list is a JSON array of strings), or nullopt with `error` set.
std::optional<SaveValue> SaveValueFromText(SaveKind kind, const std::string& text, std::string& error);
// A value of `kind` from a script's JSON value.
std::optional<SaveValue> SaveValueFromJson(SaveKind kind, const nlohmann::json& json, std::string& error);
// Values the game's own setters would never store (a gauge outside [0, 1]); "" when fine.
std::string SaveValueProblem(const std::string& key, const SaveValue& value);

class SaveInspector {
 public:
  struct Entry {
    std::string file;                // the file's name (the key's digest)
    std::optional<std::string> key;  // when a known key has this digest
    std::optional<SaveValue> value;  // when the file can be read
    std::string problem;             // why it cannot
    // A temporary file of a write that never finished (the process died before
    // its rename): not a value; the game removes it when it next opens the store.
    bool unfinishedWrite = false;
  };

  // Refuses (nullopt, with `error`) a directory that is not a save directory.
  static std::optional<SaveInspector> Open(const std::string& dataDirectory, std::string& error);

  // Every entry of the store, files or not (a folder in a key's place is shown as
  // unreadable): known keys in table order, then unknown files by name.
  std::vector<Entry> Entries() const;
  // Writes one value at once (flushed and renamed into place); false with `error`.
  bool Set(const std::string& key, const SaveValue& value, std::string& error) const;
  const std::string& DataDirectory() const { return m_dataDirectory; }

 private:
  explicit SaveInspector(std::string dataDirectory) : m_dataDirectory(std::move(dataDirectory)) {}
  std::string m_dataDirectory;
};

}  // namespace Velmora::App
