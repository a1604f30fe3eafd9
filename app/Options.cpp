/*
 * Turns the command line into an Options value or a single error message. A table of Spec entries
 * says for each option which commands it suits, what it needs and how its text is checked and
 * stored. Parser registers the entries with CLI11, but CLI11's callbacks only note what was given;
 * once the whole line is read, Parser::Parse checks scope, repeats and needs, then runs each
 * entry's apply on the result. Adding an option therefore means adding a table entry and a field
 * in Options, with no change to the parser.
 */
#include "app/Options.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "app/Version.h"
#include "game/save/SaveFaults.h"

namespace Velmora::App {

namespace {

// The commands an option means something for.
enum Scope : unsigned {
  kPlay = 1U << 0,      // velmora [OPTIONS]: the game, in a window or headless, a script or the monkey
  kValidate = 1U << 1,  // velmora validate
  kSave = 1U << 2,      // velmora save dump|set
  kStages = 1U << 3,    // velmora play-stage SCENE STAGE, velmora pin-play STAGE
};

// One row of the option table. The strings are held as plain pointers, so they must outlive the
// table; the rows below use string literals.
struct Spec {
  const char* name;
  const char* value;  // null for a flag
  const char* help;
  // Runs only after the whole line was read and the option passed its scope, repeat and needs
  // checks. A flag's apply gets an empty string, which it ignores.
  std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
  unsigned scopes;
  // Only presence is checked, not position: the needed option may come later on the command line.
  const char* needs;  // another option without which this one means nothing, or null
  bool repeatable;    // may be given more than once (each value counts)
};

// Reads the whole text as a number: trailing characters make it fail, so "12x" is not 12. Integers
// go through from_chars, which refuses a leading space or plus sign, a value too large for T and,
// for an unsigned T, a minus sign. Floating types go through strtod, which also accepts "inf" and
// "nan", so callers must rule those out where they matter.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // For empty text strtod stops at once on the terminating null, which the test below would take
  // for a successful read of 0.
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    char* end = nullptr;
    out = static_cast<T>(std::strtod(text.c_str(), &end));
    return end != nullptr && *end == '\0';
  } else {
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // pointer must be compared as well.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
  }
}

// Why `path` cannot be written as asked by `option`, or "": checked before anything runs, so that a
// run never plays through to find its output has nowhere to go.
std::string UnwritableFile(const char* option, const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return std::string(option) + " needs a file name";
  std::error_code ec;
  const fs::path file(path);
  if (fs::is_directory(file, ec)) return std::string(option) + ": '" + path + "' is a folder, not a file";
  // A bare name such as "run.log" has no parent path; it would be created in the current folder,
  // so that is the folder to test.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(folder, ec)) return std::string(option) + ": the folder of '" + path + "' does not exist";
  const bool exists = fs::exists(file, ec);
  // An existing file must itself be writable, while a new one needs a folder that lets it be
  // created. Nothing is created or opened by this check.
  if (::access(exists ? file.c_str() : folder.c_str(), W_OK) != 0)
    return std::string(option) + ": '" + path + "' cannot be written";
  return "";
}

// Sets a file option once it can be written.
std::function<std::string(Options&, const std::string&)> OutputFile(const char* option, std::string Options::*field) {
  // The lambda keeps the option pointer, not a copy of the text, so callers must pass a string
  // that lives as long as the table. The field is left untouched when the path is refused.
  return [option, field](Options& o, const std::string& v) {
    if (std::string problem = UnwritableFile(option, v); !problem.empty()) return problem;
    o.*field = v;
    return std::string();
  };
}

// Built on the first call and shared from then on; FindSpec hands out pointers into it, so it must
// stay unchanged. The order of the rows matters: it is the order in which options are registered
// and later applied. With a bad --frames and a bad --seed together, --seed is reported, because
// its row comes first, wherever the two stood on the command line.
const std::vector<Spec>& Specs() {
  static const std::vector<Spec> specs = {
      {"--headless", nullptr, "run without a window, at a fixed 1/60 s per frame",
       [](Options& o, const std::string&) {
         o.headless = true;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--data-dir", "DIR", "where saved progress lives (default: the per-user data folder)",
       [](Options& o, const std::string& v) {
         // An empty folder name would be the default one: the player's own saves.
         if (v.empty()) return std::string("--data-dir needs a folder, not an empty name");
         o.dataDir = v;
         return std::string();
       },
       kPlay | kSave, nullptr, false},
      {"--seed", "N", "seed of every random draw (a whole number)",
       [](Options& o, const std::string& v) {
         // Being unsigned, it makes ParseNumber refuse "-1" instead of wrapping it round to a huge
         // seed.
         unsigned long long seed = 0;
         if (!ParseNumber(v, seed)) return "--seed takes a whole number, not '" + v + "'";
         o.seed = seed;
         return std::string();
       },
       kPlay | kStages, nullptr, false},
      {"--scene", "NAME", "start in this scene instead of the loading scene",
       [](Options& o, const std::string& v) {
         o.scene = v;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--frames", "N", "stop after N frames",
       [](Options& o, const std::string& v) {
         int frames = 0;
         if (!ParseNumber(v, frames) || frames < 0)
           return "--frames takes a whole number of 0 or more, not '" + v + "'";
         o.frames = frames;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--seconds", "S", "stop after S seconds of game time",
       [](Options& o, const std::string& v) {
         // A NaN would slip through both range comparisons below, since each is false for it, so
         // finiteness is tested separately.
         double seconds = 0;
         // At most about 30 years: the frame count made of it must stay a count.
         if (!ParseNumber(v, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > 1e9)
           return "--seconds takes a number from 0 to 1e9, not '" + v + "'";
         o.seconds = seconds;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--log", "FILE", "append log lines to FILE", OutputFile("--log", &Options::logFile), kPlay | kValidate | kStages,
       nullptr, false},
      {"--assets", "DIR", "add an asset folder after the shipped one (its files shadow shipped ones)",
       [](Options& o, const std::string& v) {
         std::error_code ec;
         // The folder must exist when the options are read; a relative name is looked up from the
         // current folder. Repeated values are kept in the order given.
         if (v.empty() || !std::filesystem::is_directory(v, ec)) return "--assets: '" + v + "' is not a folder";
         o.assetRoots.push_back(v);
         return std::string();
       },
       kPlay | kValidate | kStages, nullptr, true},
      {"--size", "WxH", "window and screen size in pixels (default 540x960, portrait)",
       [](Options& o, const std::string& v) {
         // "540x960" splits at the first 'x' into "540" and "960". "540x" fails on its empty
         // second half and "1x2x3" on "2x3", which is not a whole number.
         const auto x = v.find('x');
         int width = 0;
         int height = 0;
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), width) || !ParseNumber(v.substr(x + 1), height) ||
             width < 1 || height < 1 || width > 16384 || height > 16384)
           return "--size takes WIDTHxHEIGHT in pixels (1 to 16384 each), not '" + v + "'";
         o.width = width;
         o.height = height;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--screenshot", "FILE", "after the last frame, write it as a PNG to FILE and exit",
       OutputFile("--screenshot", &Options::screenshot), kPlay, nullptr, false},
      {"--sdk", "KEY=VALUE", "set an answer of the desktop publisher SDK (ISOPPO=true, vlogo=0, adsReady=false, ...)",
       [](Options& o, const std::string& v) {
         // The missing '=' is tested first, which also catches an empty value before front() is
         // called on it. "KEY=" with nothing after the sign is accepted, "=1" is not.
         if (v.find('=') == std::string::npos || v.front() == '=') return "--sdk takes KEY=VALUE, not '" + v + "'";
         o.sdkSettings.push_back(v);
         return std::string();
       },
       kPlay, nullptr, true},
      {"--test-device", nullptr, "run as a test device: the exit panel's test tools and the debug log appear",
       [](Options& o, const std::string&) {
         o.testDevice = true;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--show-ad", "POSITION", "open the ad at POSITION once the game has started (to try the desktop ads)",
       [](Options& o, const std::string& v) {
         o.showAd = v;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--script", "FILE", "play the automation script FILE; exit 0 when every step held, 1 at the first that failed",
       [](Options& o, const std::string& v) {
         o.scriptFile = v;
         return std::string();
       },
       kPlay, nullptr, false},
      // --events is checked as it opens.
      {"--events", "FILE", "write the event log (scenes, log lines, SDK calls, sounds, saves, steps) as JSON lines",
       [](Options& o, const std::string& v) {
         o.eventsFile = v;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--record", "FILE", "record the pointer and key input as a script that replays the session",
       OutputFile("--record", &Options::recordFile), kPlay, nullptr, false},
      {"--state-hash", nullptr, "print a hash of the final scene and saved values (to compare two runs)",
       [](Options& o, const std::string&) {
         o.stateHash = true;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--stage", "N", "the stage a level scene started with --scene plays (default 1)",
       [](Options& o, const std::string& v) {
         int stage = 0;
         if (!ParseNumber(v, stage) || stage < 1) return "--stage takes a whole number of 1 or more, not '" + v + "'";
         o.stage = stage;
         // Set only here, so that a stage chosen on the command line can be told from one that
         // other code put into Options directly.
         o.stageInTable = true;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--losing", nullptr, "play the stage's losing lines instead of its solution",
       [](Options& o, const std::string&) {
         o.losing = true;
         return std::string();
       },
       kStages, nullptr, false},
      {"--line", "NAME", "play only the line NAME (\"solution\" or a losing line's name)",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--line takes a line's name");
         o.line = v;
         return std::string();
       },
       kStages, nullptr, false},
      {"--monkey", nullptr,
       "play by itself, headless, from a fresh save, with random input; exit 1 when a check failed",
       [](Options& o, const std::string&) {
         o.monkey = true;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--stuck-after", "S", "S seconds without a visible step count as stuck (default 60)",
       [](Options& o, const std::string& v) {
         double seconds = 0;
         // Written as !(seconds > 0) rather than seconds <= 0 so that a NaN, for which every such
         // comparison is false, is refused too.
         if (!ParseNumber(v, seconds) || !(seconds > 0)) return "--stuck-after takes a number above 0, not '" + v + "'";
         o.stuckSeconds = seconds;
         return std::string();
       },
       kPlay, "--monkey", false},
      {"--monkey-weight", "NAME=W",
       "how often a kind of gesture is drawn (targetTap 50, targetDrag 12, looseTap 12, looseDrag 6, back 2.5, "
       "idle 6, pause 0.5, type 20)",
       [](Options& o, const std::string& v) {
         const auto eq = v.find('=');
         double weight = 0;
         // The pair is stored as text after its number has been checked; "idle=0" passes, "=3" and
         // "idle=" do not. The name is not compared with the known gestures here. The negated
         // comparison refuses a NaN weight.
         if (eq == std::string::npos || eq == 0 || !ParseNumber(v.substr(eq + 1), weight) || !(weight >= 0))
           return "--monkey-weight takes NAME=WEIGHT with a weight of 0 or more, not '" + v + "'";
         o.monkeyWeights.push_back(v);
         return std::string();
       },
       kPlay, "--monkey", true},
      {"--lang", "zh|en", "the texts' language for this run: zh (Simplified Chinese, the default) or en (English)",
       [](Options& o, const std::string& v) {
         if (v != "zh" && v != "en") return "--lang takes zh or en, not '" + v + "'";
         o.lang = v;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--offscreen", nullptr,
       "with no display, draw the window offscreen (screenshots) instead of stopping with exit 2",
       [](Options& o, const std::string&) {
         o.offscreen = true;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--quiet", nullptr, "print no progress: validate's steps, the monkey's lines, the window's first line",
       [](Options& o, const std::string&) {
         o.quiet = true;
         return std::string();
       },
       kPlay | kValidate, nullptr, false},
      {"--debug-panel", nullptr, "open the debug options panel (F2) in the window from the start",
       [](Options& o, const std::string&) {
         o.debugPanel = true;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--save-fault", "KIND[:N]",
       "make saved-value writes fail: write, disk-full or rename (the next N writes, or all)",
       [](Options& o, const std::string& v) {
         std::string error;
         // Parse is called here just to check the text and fill in the reason; what Options keeps
         // is the text itself.
         if (!SaveFaults::Parse(v, error)) return "--save-fault: " + error;
         o.saveFault = v;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--autoplay", nullptr,
       "play the level ladder headless from a fresh save by the stages' solutions, a line per level and a summary; "
       "exit 1 when a level does not clear, a scene is stuck or a saved value leaves its range",
       [](Options& o, const std::string&) {
         o.autoplay = true;
         return std::string();
       },
       kPlay, nullptr, false},
      {"--until", "LEVEL", "autoplay: stop after this level",
       [](Options& o, const std::string& v) {
         int level = 0;
         if (!ParseNumber(v, level) || level < 1) return "--until takes a level number of 1 or more, not '" + v + "'";
         o.untilLevel = level;
         return std::string();
       },
       kPlay, "--autoplay", false},
      {"--from", "LEVEL", "autoplay: start at this level, on the save in --data-dir (or a fresh one)",
       [](Options& o, const std::string& v) {
         int level = 0;
         if (!ParseNumber(v, level) || level < 1) return "--from takes a level number of 1 or more, not '" + v + "'";
         o.fromLevel = level;
         return std::string();
       },
       kPlay, "--autoplay", false},
      {"--laps", "N",
       "autoplay: play the ladder N times round (after its last level the game starts again at the first); --until "
       "ends the last time round",
       [](Options& o, const std::string& v) {
         int laps = 0;
         if (!ParseNumber(v, laps) || laps < 1 || laps > 100)
           return "--laps takes a number from 1 to 100, not '" + v + "'";
         o.laps = laps;
         return std::string();
       },
       kPlay, "--autoplay", false},
      {"--report", "DIR", "autoplay: write the ladder as ladder.csv and a chart of it as ladder.svg into DIR",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--report needs a folder");
         o.reportDir = v;
         return std::string();
       },
       kPlay, "--autoplay", false},
      {"--shots", "DIR",
       "autoplay: write a screenshot of each level (a second in) and of each screen around it (before its first "
       "press) into DIR",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--shots needs a folder");
         o.shotsDir = v;
         return std::string();
       },
       kPlay, "--autoplay", false},
      {"--level-master", "N", "play the level sequence N of the level table (0, the game's, by default)",
       [](Options& o, const std::string& v) {
         int index = 0;
         if (!ParseNumber(v, index) || index < 0)
           return "--level-master takes a whole number of 0 or more, not '" + v + "'";
         o.levelMaster = index;
         return std::string();
       },
       kPlay, nullptr, false},
  };
  return specs;
}

// One command of the program. Its scope is a single bit that is matched against the scopes of each
// Spec, so commands sharing a scope take the same options.
struct Command {
  const char* name;
  Scope scope;
  const char* description;
  const char* positionals;  // the name of its own arguments in the help, or null
  int maxPositionals;
};

// naive-plays shares kValidate and so takes --log, --assets and --quiet, as validate does;
// play-stage and pin-play share kStages. maxPositionals counts the command's own words: "save set
// KEY VALUE KIND" has four after "save".
constexpr Command kCommands[] = {
    {"validate", kValidate, "check every asset, prefab, scene, table and stage (exit 1 on any problem)", nullptr, 0},
    {"save", kSave, "print (save dump) or change (save set KEY VALUE [KIND]) the saved values",
     "dump|set KEY VALUE KIND", 4},
    {"play-stage", kStages, "play a stage's solution (or its losing lines) headless", "SCENE STAGE", 2},
    {"pin-play", kStages, "the same as play-stage Pin STAGE", "STAGE", 1},
    {"naive-plays", kValidate, "the share of naive plays that clears each stage (all, a scene's, or one)",
     "SCENE STAGE", 2},
};

// Null stands for the run without a command, here and wherever a Command pointer is passed on.
std::string CommandName(const Command* command) { return command != nullptr ? command->name : "playing the game"; }

// Builds the list for error messages from the scope bits, the game first and then the commands in
// table order: --seed gives "playing the game, play-stage, pin-play".
std::string WhereItBelongs(const Spec& spec) {
  std::string places;
  if ((spec.scopes & kPlay) != 0) places = "playing the game";
  for (const Command& command : kCommands)
    if ((spec.scopes & command.scope) != 0) places += (places.empty() ? "" : ", ") + std::string(command.name);
  return places;
}

// Matches the full name, dashes included, and returns null for an option no row declares. It looks
// through every scope, which lets an error say where a misplaced option belongs.
const Spec* FindSpec(const std::string& name) {
  for (const Spec& spec : Specs())
    if (name == spec.name) return &spec;
  return nullptr;
}

// What each option was given, whichever command's parser read it.
struct Given {
  std::vector<std::string> values;  // one empty value for a flag
  // Counted apart from values, because a repeated flag still has only one value while its repeats
  // must be noticed.
  int times = 0;
};

// One parser for the game and one for each command, each knowing only the options of its scope.
class Parser {
 public:
  // Builds the whole tree of parsers from the two tables. The callbacks registered on the way
  // capture this, so a Parser must stay where it was constructed.
  Parser() : m_root("Velmora, a casual dating game played by touch.", "velmora") {
    m_root.set_help_flag("-h,--help", "show this help (velmora COMMAND --help: the command's own)");
    m_root.set_version_flag("--version", VersionLine(), "print the version and exit");
    // Unknown arguments are collected instead of thrown by CLI11, so that Parse can word the error
    // with Stray and point to the right command.
    m_root.allow_extras();
    // No command at all is valid and means playing the game.
    m_root.require_subcommand(0, 1);
    m_root.get_formatter()->label("SUBCOMMAND", "COMMAND");
    m_root.get_formatter()->label("Subcommands", "Commands");
    m_root.get_formatter()->column_width(26);
    m_root.footer(
        "Playing the game: velmora [OPTIONS]; a command's options: velmora COMMAND --help.\n"
        "Saved progress lives in $XDG_DATA_HOME/velmora or ~/.local/share/velmora (or --data-dir DIR).");
    AddOptions(m_root, kPlay);
    for (const Command& command : kCommands) {
      CLI::App* app = m_root.add_subcommand(command.name, command.description);
      app->set_help_flag("-h,--help", "show this help");
      app->allow_extras();
      // CLI11 lets a subcommand inherit its parent's footer; the game's text about velmora
      // [OPTIONS] would be misplaced in a command's own help.
      app->footer("");
      if (command.positionals != nullptr)
        app->add_option("arguments", m_positionals[command.name], command.positionals)->type_name("");
      AddOptions(*app, command.scope);
      // Leads back from the CLI11 object that matched to the table row, which Parse needs for the
      // scope and the limit on arguments.
      m_commands[app] = &command;
    }
  }

  std::string HelpText() const { return m_root.help(); }

  // Reads the line in two passes: CLI11 splits it into noted options, positionals and extras, then
  // the checks below run in a fixed order and stop at the first problem. On an error the options
  // may be filled in only partly, so a caller must look at error and output before using them.
  // Call it once per Parser, since the notes in m_given add up.
  ParseResult Parse(const std::vector<std::string>& args) {
    ParseResult result;
    // CLI11's parse for a vector takes the arguments from the back, so they have to be handed over
    // in reverse.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
      m_root.parse(reversed);
    } catch (const CLI::CallForHelp&) {
      // CLI11 passes this on to the command that was selected, so "velmora save --help" shows the
      // help of save.
      result.output = m_root.help();
      return result;
    } catch (const CLI::CallForVersion&) {
      result.output = VersionLine() + "\n";
      return result;
    } catch (const CLI::ParseError& e) {
      // CLI11's help and version signals derive from ParseError as well, so this handler has to
      // come after theirs or both would end as errors.
      result.error = Reworded(e.what());
      return result;
    }
    const Command* command = nullptr;
    CLI::App* commandApp = nullptr;
    for (CLI::App* app : m_root.get_subcommands()) {
      commandApp = app;
      command = m_commands.at(app);
    }
    // Without a command the line is judged as one for playing the game.
    const unsigned scope = command != nullptr ? command->scope : kPlay;
    if (command != nullptr) result.options.command = command->name;
    // Anything that neither parser knew, in the order it came.
    if (const auto extras = m_root.remaining(); !extras.empty()) {
      // Only the first extra is reported: what follows it may just be its value, as in "--line
      // solution".
      result.error = Stray(extras.front(), command, true);
      return result;
    }
    if (commandApp != nullptr) {
      // The command keeps its own extras; these came after its name, which is why Stray is told
      // false here.
      if (const auto extras = commandApp->remaining(); !extras.empty()) {
        result.error = Stray(extras.front(), command, false);
        return result;
      }
    }
    for (const Spec& spec : Specs()) {
      const auto found = m_given.find(spec.name);
      if (found == m_given.end()) continue;
      const Given& given = found->second;
      // Catches options the game's parser accepted ahead of a command they do not suit: "velmora
      // --frames 5 validate" is read without complaint by CLI11 and refused here. An option that
      // suits both, such as --log, may stand on either side of the command's name.
      if ((spec.scopes & scope) == 0) {
        result.error = std::string(spec.name) + " means nothing for " + CommandName(command) + " (it is an option of " +
                       WhereItBelongs(spec) + ")";
        return result;
      }
      // Both parsers note into the same map, so "velmora --log a validate --log b" counts as two.
      if (given.times > 1 && !spec.repeatable) {
        result.error = std::string(spec.name) + " is given " + std::to_string(given.times) + " times; give it once";
        return result;
      }
      if (spec.needs != nullptr && !m_given.contains(spec.needs)) {
        result.error = std::string(spec.name) + " means nothing without " + spec.needs;
        return result;
      }
      // A repeatable option is applied once per value, in the order given, and a flag once with
      // its empty value.
      for (const auto& value : given.values) {
        if (std::string error = spec.apply(result.options, value); !error.empty()) {
          result.error = error;
          return result;
        }
      }
    }
    if (command != nullptr) {
      const auto& args = m_positionals[command->name];
      // CLI11 gathers any number of positionals into the vector, so the limit is kept here.
      // "play-stage Pin 1 2" has three for a limit of two, and args[2], the last "2", is the one
      // reported.
      if (args.size() > static_cast<size_t>(command->maxPositionals)) {
        result.error = Stray(args[command->maxPositionals], command, false);
        return result;
      }
      result.options.commandArgs = args;
    }
    return result;
  }

 private:
  // Registers on app just the options that share a bit with scope. One left out, such as --losing
  // on the game's parser, ends up among the extras and gets its message from Stray.
  void AddOptions(CLI::App& app, unsigned scope) {
    for (const Spec& spec : Specs()) {
      if ((spec.scopes & scope) == 0) continue;
      const std::string name = spec.name;
      // A flag refuses "--headless=false" instead of reading it as off; Reworded turns that error
      // into the game's wording. An option with a value takes exactly one each time, and TakeAll
      // lets repeats through so that Parse can judge them by repeatable.
      if (spec.value == nullptr) {
        app.add_flag_function(
               name, [this, name](std::int64_t count) { NoteFlag(name, count); }, spec.help)
            ->disable_flag_override();
      } else {
        app.add_option(name, spec.help)
            ->each([this, name](const std::string& value) { NoteValue(name, value); })
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->type_name(spec.value);
      }
    }
  }

  // CLI11 passes how often the flag stood in that parser's part of the line. The count is added up
  // across the game's parser and the command's, while values stays a single empty entry so that
  // apply runs once.
  void NoteFlag(const std::string& name, std::int64_t count) {
    Given& given = m_given[name];
    given.values.assign(1, "");
    given.times += static_cast<int>(std::max<std::int64_t>(count, 1));
  }

  void NoteValue(const std::string& name, const std::string& value) {
    Given& given = m_given[name];
    given.values.push_back(value);
    ++given.times;
  }

  // An argument that no parser took: read by the game's own parser (before a command's name) or the command's.
  static std::string Stray(const std::string& arg, const Command* command, bool beforeCommand) {
    // Drops an attached value, so "--foo=3" is looked up and named as "--foo".
    const std::string name = arg.substr(0, arg.find('='));
    const std::string help =
        std::string("try velmora ") + (command != nullptr ? command->name + std::string(" ") : "") + "--help";
    // A lone "-" is treated as a word, not as an option.
    if (arg.size() > 1 && arg[0] == '-') {
      const Spec* spec = FindSpec(name);
      if (spec == nullptr) return "unknown option '" + name + "' (" + help + ")";
      // The command does know this option, but it stood before the command's name where only the
      // game's options are read: "velmora --losing pin-play 3" is told to put --losing after
      // pin-play.
      if (command != nullptr && beforeCommand && (spec->scopes & command->scope) != 0)
        return name + " goes after the command's name (velmora " + command->name + " ... " + name + ")";
      return name + " means nothing for " + CommandName(command) + " (it is an option of " + WhereItBelongs(*spec) +
             ")";
    }
    // A word without a command can only be a mistyped command name, since playing the game takes
    // no positionals.
    if (command == nullptr) return "unknown command '" + arg + "' (try --help)";
    return "'" + arg + "' means nothing for " + command->name + " (" + help + ")";
  }

  // CLI11's own wording, where it has one, in the game's.
  static std::string Reworded(const std::string& what) {
    // Recognises a message such as "--seed: 1 required N missing" by its words and takes the
    // option's name from before the colon, giving "--seed needs a value (N)". This relies on
    // CLI11's wording; a message that does not match is passed through unchanged.
    const auto colon = what.find(':');
    if (colon != std::string::npos && what.find("required") != std::string::npos &&
        what.find("missing") != std::string::npos) {
      const std::string name = what.substr(0, colon);
      if (const Spec* spec = FindSpec(name); spec != nullptr && spec->value != nullptr)
        return name + " needs a value (" + spec->value + ")";
    }
    // The text before the match is the flag's name without its dashes, so they are put back.
    if (const auto flag = what.find(" was given a disallowed flag override"); flag != std::string::npos)
      return "--" + what.substr(0, flag) + " takes no value";
    return what;
  }

  CLI::App m_root;
  // Filled directly by CLI11 through references bound in the constructor. They stay valid as more
  // commands are added because std::map never moves its elements.
  std::map<std::string, std::vector<std::string>> m_positionals;
  std::map<const CLI::App*, const Command*> m_commands;
  // Keyed by option name and shared by all parsers; an option that was not given has no entry,
  // which is what the needs check relies on.
  std::map<std::string, Given> m_given;
};

}  // namespace

// This parser has read nothing, so no command is selected and the help is the game's own.
std::string HelpText() { return Parser().HelpText(); }

std::string VersionLine() { return std::string("velmora ") + Version(); }

// Each call gets a new Parser, so nothing noted for one command line can count towards the next.
ParseResult ParseOptions(const std::vector<std::string>& args) { return Parser().Parse(args); }

// Only builds the path; it does not create the folder. XDG_DATA_HOME=/data gives "/data/velmora".
std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the folder would become "/velmora"
  // at the root of the file system.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return std::string(xdg) + "/velmora";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return std::string(home) + "/.local/share/velmora";
  // With neither variable the folder is relative, so it depends on where the program was started.
  return "./velmora-data";
}

}  // namespace Velmora::App
