/*
 * Prints or changes saved values from the command line. RunSaveCommand checks the subcommand,
 * opens a SaveInspector on the data directory and passes it to Dump or Set, whose result becomes
 * the exit code. Results go to out and complaints to err; 2 means the command line was wrong, 1
 * that the directory, the value or the write was refused.
 */
#include "app/automation/SaveCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "app/automation/SaveInspector.h"
#include "game/save/DataSerializer.h"

namespace Velmora::App {

namespace {

constexpr const char* kUsage =
    "usage: velmora save dump [--data-dir DIR]\n"
    "       velmora save set KEY VALUE [KIND] [--data-dir DIR]   (KIND: bool, int, long, float, string, list)\n";

// Compact JSON keeps a value on one line. The replace handler puts U+FFFD in place of bytes that
// are not valid UTF-8, where the default handler would throw and end the dump.
std::string Shown(const SaveValue& value) {
  return SaveValueToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int Dump(const SaveInspector& inspector, std::ostream& out) {
  const auto entries = inspector.Entries();
  size_t width = 16;
  // Unknown files show their digest, which is left to run past the column.
  for (const auto& e : entries) width = std::max(width, e.key ? e.key->size() : 0);
  // Unreadable files count as values here; unfinished writes are listed below but not counted.
  const auto values = std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e.unfinishedWrite; });
  out << fmt::format("{} saved {} in {}\n", values, values == 1 ? "value" : "values", inspector.DataDirectory());
  for (const auto& e : entries) {
    const std::string name = e.key ? *e.key : e.file;
    if (e.unfinishedWrite) {
      out << fmt::format("{:<{}}  {:<6}  an unfinished write ({}): the game removes it when it next starts\n", name,
                         width, "-", e.file);
      continue;
    }
    if (!e.value) {
      out << fmt::format("{:<{}}  {:<6}  unreadable: {}\n", name, width, "-", e.problem);
      continue;
    }
    std::string line =
        fmt::format("{:<{}}  {:<6}  {}", name, width, SaveKindShortName(KindOf(*e.value)), Shown(*e.value));
    if (!e.key)
      line += "  (not a key this game saves)";
    else if (const auto kind = KnownSaveKind(*e.key); kind && *kind != KindOf(*e.value))
      line += fmt::format("  (the game reads it as a {}: it sees its default)", SaveKindShortName(*kind));
    out << line << "\n";
  }
  return 0;
}

// Settles the kind first, because the text cannot be parsed without it: from the key table, then
// the KIND argument, then the value already saved under the key. args[0] is "set" itself, so three
// or four entries are valid.
int Set(const SaveInspector& inspector, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 3 || args.size() > 4) {
    err << kUsage;
    return 2;
  }
  const std::string& key = args[1];
  std::optional<SaveKind> kind = KnownSaveKind(key);
  if (args.size() == 4) {
    const auto given = SaveKindFromShortName(args[3]);
    if (!given) {
      err << "velmora save: '" << args[3] << "' is not a kind (bool, int, long, float, string, list)\n";
      return 2;
    }
    // KIND may confirm a known key's kind but not change it: "long" for an int key exits 2 before
    // anything is written.
    if (kind && *kind != *given) {
      err << fmt::format("velmora save: the game saves '{}' as {}, not {}\n", key, SaveKindShortName(*kind), args[3]);
      return 2;
    }
    kind = given;
  }
  // Entries gives no key name for an unknown key, so the match is on the file name, which is the
  // key's digest. A file without a readable value leaves the kind unset.
  if (!kind) {
    // A key this game does not know keeps the kind it was saved with, if it was.
    for (const auto& entry : inspector.Entries())
      if (entry.file == DataSerializer::KeyDigest(key) && entry.value) kind = KindOf(*entry.value);
  }
  if (!kind) {
    err << "velmora save: '" << key << "' is not a key this game saves; give its kind after the value "
        << "(bool, int, long, float, string, list)\n";
    return 2;
  }
  std::string error;
  const auto value = SaveValueFromText(*kind, args[2], error);
  if (!value) {
    err << "velmora save: " << key << ": " << error << "\n";
    return 2;
  }
  // The command line was well formed by now, so a gauge out of range or a failed write exits 1,
  // not 2.
  if (!inspector.Set(key, *value, error)) {
    err << "velmora save: " << key << ": " << error << "\n";
    return 1;
  }
  out << fmt::format("{} = {} ({})\n", key, Shown(*value), SaveKindShortName(*kind));
  return 0;
}

}  // namespace

int RunSaveCommand(const Options& options, std::ostream& out, std::ostream& err) {
  const auto& args = options.commandArgs;
  const bool dump = !args.empty() && args[0] == "dump";
  const bool set = !args.empty() && args[0] == "set";
  // dump takes no further arguments; Set checks its own count, after the directory has been
  // opened.
  if ((!dump && !set) || (dump && args.size() != 1)) {
    err << kUsage;
    return 2;
  }
  std::string error;
  const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  const auto inspector = SaveInspector::Open(dataDir, error);
  if (!inspector) {
    err << "velmora save: " << error << "\n";
    return 1;
  }
  return dump ? Dump(*inspector, out) : Set(*inspector, args, out, err);
}

}  // namespace Velmora::App
