#include "app/Options.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <functional>

#include "game/save/SaveFaults.h"

namespace Velmora::App {

namespace {

struct Spec {
  const char* name;
  const char* value;  // null for a flag
  const char* help;
  std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    char* end = nullptr;
    out = static_cast<T>(std::strtod(text.c_str(), &end));
    return end != nullptr && *end == '\0';
  } else {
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
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(folder, ec)) return std::string(option) + ": the folder of '" + path + "' does not exist";
  const bool exists = fs::exists(file, ec);
  if (::access(exists ? file.c_str() : folder.c_str(), W_OK) != 0)
    return std::string(option) + ": '" + path + "' cannot be written";
  return "";
}

// Sets a file option once it can be written.
std::function<std::string(Options&, const std::string&)> OutputFile(const char* option, std::string Options::*field) {
  return [option, field](Options& o, const std::string& v) {
    if (std::string problem = UnwritableFile(option, v); !problem.empty()) return problem;
    o.*field = v;
    return std::string();
  };
}

const std::vector<Spec>& Specs() {
  static const std::vector<Spec> specs = {
      {"--headless", nullptr, "run without a window, at a fixed 1/60 s per frame",
       [](Options& o, const std::string&) { o.headless = true; return std::string(); }},
      {"--data-dir", "DIR", "where saved progress lives (default: the per-user data folder)",
       [](Options& o, const std::string& v) {
         // An empty folder name would be the default one: the player's own saves.
         if (v.empty()) return std::string("--data-dir needs a folder, not an empty name");
         o.dataDir = v;
         return std::string();
       }},
      {"--seed", "N", "seed of every random draw (a whole number)",
       [](Options& o, const std::string& v) {
         unsigned long long seed = 0;
         if (!ParseNumber(v, seed)) return "--seed takes a whole number, not '" + v + "'";
         o.seed = seed;
         return std::string();
       }},
      {"--scene", "NAME", "start in this scene instead of the loading scene",
       [](Options& o, const std::string& v) { o.scene = v; return std::string(); }},
      {"--frames", "N", "stop after N frames",
       [](Options& o, const std::string& v) {
         int frames = 0;
         if (!ParseNumber(v, frames) || frames < 0) return "--frames takes a whole number of 0 or more, not '" + v + "'";
         o.frames = frames;
         return std::string();
       }},
      {"--seconds", "S", "stop after S seconds of game time",
       [](Options& o, const std::string& v) {
         double seconds = 0;
         // At most about 30 years: the frame count made of it must stay a count.
         if (!ParseNumber(v, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > 1e9)
           return "--seconds takes a number from 0 to 1e9, not '" + v + "'";
         o.seconds = seconds;
         return std::string();
       }},
      {"--log", "FILE", "append log lines to FILE", OutputFile("--log", &Options::logFile)},
      {"--assets", "DIR", "add an asset folder after the shipped one (its files shadow shipped ones)",
       [](Options& o, const std::string& v) {
         std::error_code ec;
         if (v.empty() || !std::filesystem::is_directory(v, ec)) return "--assets: '" + v + "' is not a folder";
         o.assetRoots.push_back(v);
         return std::string();
       }},
      {"--size", "WxH", "window and screen size in pixels (default 540x960, portrait)",
       [](Options& o, const std::string& v) {
         const auto x = v.find('x');
         int width = 0;
         int height = 0;
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), width) || !ParseNumber(v.substr(x + 1), height) ||
             width < 1 || height < 1 || width > 16384 || height > 16384)
           return "--size takes WIDTHxHEIGHT in pixels (1 to 16384 each), not '" + v + "'";
         o.width = width;
         o.height = height;
         return std::string();
       }},
      {"--screenshot", "FILE", "after the last frame, write it as a PNG to FILE and exit",
       OutputFile("--screenshot", &Options::screenshot)},
      {"--sdk", "KEY=VALUE", "set an answer of the desktop publisher SDK (ISOPPO=true, vlogo=0, adsReady=false, ...)",
       [](Options& o, const std::string& v) {
         if (v.find('=') == std::string::npos || v.front() == '=') return "--sdk takes KEY=VALUE, not '" + v + "'";
         o.sdkSettings.push_back(v);
         return std::string();
       }},
      {"--test-device", nullptr, "run as a test device: the exit panel's test tools and the debug log appear",
       [](Options& o, const std::string&) { o.testDevice = true; return std::string(); }},
      {"--show-ad", "POSITION", "open the ad at POSITION once the game has started (to try the desktop ads)",
       [](Options& o, const std::string& v) { o.showAd = v; return std::string(); }},
      {"--script", "FILE", "play the automation script FILE; exit 0 when every step held, 1 at the first that failed",
       [](Options& o, const std::string& v) { o.scriptFile = v; return std::string(); }},
      {"--events", "FILE", "write the event log (scenes, log lines, SDK calls, sounds, saves, steps) as JSON lines",
       [](Options& o, const std::string& v) { o.eventsFile = v; return std::string(); }},  // checked as it opens
      {"--record", "FILE", "record the pointer and key input as a script that replays the session",
       OutputFile("--record", &Options::recordFile)},
      {"--state-hash", nullptr, "print a hash of the final scene and saved values (to compare two runs)",
       [](Options& o, const std::string&) { o.stateHash = true; return std::string(); }},
      {"--stage", "N", "the stage a level scene started with --scene plays (default 1)",
       [](Options& o, const std::string& v) {
         int stage = 0;
         if (!ParseNumber(v, stage) || stage < 1) return "--stage takes a whole number of 1 or more, not '" + v + "'";
         o.stage = stage;
         return std::string();
       }},
      {"--losing", nullptr, "play-stage: play the stage's losing lines instead of its solution",
       [](Options& o, const std::string&) { o.losing = true; return std::string(); }},
      {"--line", "NAME", "play-stage: play only the line NAME (\"solution\" or a losing line's name)",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--line takes a line's name");
         o.line = v;
         return std::string();
       }},
      {"--monkey", nullptr,
       "play by itself (headless) from a fresh save with random taps, drags and back presses and report what it saw; "
       "exit 1 on a broken invariant of the saved progress, a logged error or a stuck scene",
       [](Options& o, const std::string&) { o.monkey = true; return std::string(); }},
      {"--stuck-after", "S", "monkey: S seconds without a visible step count as stuck (default 60)",
       [](Options& o, const std::string& v) {
         double seconds = 0;
         if (!ParseNumber(v, seconds) || !(seconds > 0)) return "--stuck-after takes a number above 0, not '" + v + "'";
         o.stuckSeconds = seconds;
         return std::string();
       }},
      {"--monkey-weight", "NAME=W",
       "monkey: how often a kind of gesture is drawn (targetTap 50, targetDrag 12, looseTap 12, looseDrag 6, back 2.5, "
       "idle 6, pause 0.5, type 20)",
       [](Options& o, const std::string& v) {
         const auto eq = v.find('=');
         double weight = 0;
         if (eq == std::string::npos || eq == 0 || !ParseNumber(v.substr(eq + 1), weight) || !(weight >= 0))
           return "--monkey-weight takes NAME=WEIGHT with a weight of 0 or more, not '" + v + "'";
         o.monkeyWeights.push_back(v);
         return std::string();
       }},
      {"--debug-panel", nullptr, "open the debug options panel (F2) in the window from the start",
       [](Options& o, const std::string&) { o.debugPanel = true; return std::string(); }},
      {"--save-fault", "KIND[:N]", "make saved-value writes fail: write, disk-full or rename (the next N writes, or all)",
       [](Options& o, const std::string& v) {
         std::string error;
         if (!SaveFaults::Parse(v, error)) return "--save-fault: " + error;
         o.saveFault = v;
         return std::string();
       }},
      {"--help", nullptr, "show this help",
       [](Options& o, const std::string&) { o.help = true; return std::string(); }},
  };
  return specs;
}

}  // namespace

std::string HelpText() {
  std::string text =
      "Usage: velmora [OPTIONS]            play the game\n"
      "       velmora validate [OPTIONS]   check every asset, prefab, scene, table and stage\n"
      "       velmora save dump [--data-dir DIR]              print every saved value\n"
      "       velmora save set KEY VALUE [KIND] [--data-dir DIR]  change one saved value\n"
      "       velmora play-stage SCENE STAGE [--line NAME | --losing]  play a stage's solution (or losing lines)\n"
      "       velmora pin-play STAGE [--losing]  the same as play-stage Pin STAGE\n"
      "       velmora naive-plays [SCENE [STAGE]]  the share of naive plays that clears each stage\n\nOptions:\n";
  for (const auto& spec : Specs()) {
    std::string left = std::string("  ") + spec.name + (spec.value != nullptr ? std::string(" ") + spec.value : "");
    if (left.size() < 24) left.resize(24, ' ');
    else left += "  ";
    text += left + spec.help + "\n";
  }
  return text;
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  size_t i = 0;
  if (i < args.size() && !args[i].empty() && args[i][0] != '-') {
    result.options.command = args[i++];
    if (result.options.command != "validate" && result.options.command != "save" &&
        result.options.command != "pin-play" && result.options.command != "play-stage" &&
        result.options.command != "naive-plays") {
      result.error = "unknown command '" + result.options.command + "' (try --help)";
      return result;
    }
  }
  for (; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string inlineValue;
    bool hasInline = false;
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInline = true;
    }
    const Spec* spec = nullptr;
    for (const auto& s : Specs())
      if (arg == s.name) spec = &s;
    if (spec == nullptr) {
      // A command's own arguments, negative numbers included ("save set coin -5").
      double number = 0;
      if (!result.options.command.empty() && (arg.empty() || arg[0] != '-' || ParseNumber(arg, number))) {
        result.options.commandArgs.push_back(args[i]);
        continue;
      }
      result.error = "unknown option '" + arg + "' (try --help)";
      return result;
    }
    std::string value;
    if (spec->value != nullptr) {
      if (hasInline) value = inlineValue;
      else if (i + 1 < args.size()) value = args[++i];
      else {
        result.error = std::string(spec->name) + " needs a value (" + spec->value + ")";
        return result;
      }
    } else if (hasInline) {
      result.error = std::string(spec->name) + " takes no value";
      return result;
    }
    if (std::string error = spec->apply(result.options, value); !error.empty()) {
      result.error = error;
      return result;
    }
  }
  return result;
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/velmora";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return std::string(home) + "/.local/share/velmora";
  return "./velmora-data";
}

}  // namespace Velmora::App
