// The command line: `velmora [OPTIONS]` plays the game; `velmora validate`,
// `save`, `play-stage` and `pin-play` are commands with options of their own.
// Every option is declared once, in one table, with the commands it means
// something for; an option given to a command it means nothing for, a value
// given twice or a stray argument is an error (exit 2) before anything runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmora::App {

struct Options {
  std::string command;  // "" (play), "validate", "save", "play-stage", "pin-play" or "naive-plays"
  std::vector<std::string> commandArgs;
  bool headless = false;
  std::string dataDir;
  std::optional<unsigned long long> seed;
  std::string scene;
  std::optional<int> frames;
  std::optional<double> seconds;
  std::string logFile;
  std::vector<std::string> assetRoots;
  // Window (and screen) size in pixels.
  int width = 540;
  int height = 960;
  // Write the last frame as a PNG to this file after the run.
  std::string screenshot;
  std::vector<std::string> sdkSettings;  // "KEY=VALUE" for the desktop publisher SDK
  bool testDevice = false;               // the publisher SDK's test-device query answers true
  std::string showAd;                    // open the ad at this position once the game has started
  std::string scriptFile;                // automation: a script to play
  std::string eventsFile;                // automation: the event log as JSON lines
  std::string recordFile;                // automation: the session's input, written as a script
  bool stateHash = false;                // automation: print a hash of the final state
  std::optional<int> stage;              // the stage a level scene started with --scene plays
  // The stage must be in its level scene's table (the command line's --stage; a test may play others).
  bool stageInTable = false;
  bool losing = false;                     // play-stage: the stage's losing lines instead of its solution
  std::string line;                        // play-stage: only the line of this name
  bool debugPanel = false;                 // open the debug options panel (F2) in the window from the start
  bool monkey = false;                     // play by itself with random input and report what it saw
  std::optional<double> stuckSeconds;      // monkey: how long without a visible step counts as stuck
  std::vector<std::string> monkeyWeights;  // monkey: "NAME=WEIGHT" for a kind of gesture
  std::string saveFault;                   // "write", "disk-full" or "rename" [":N"]: the file store's writes fail
  bool autoplay = false;                   // play the level ladder by its stage solutions and report each level
  std::optional<int> untilLevel;           // autoplay: stop after this level
  std::optional<int> fromLevel;            // autoplay: start at this level (on the save in --data-dir)
  int laps = 1;                            // autoplay: times round the ladder (--until ends the last one)
  std::string reportDir;                   // autoplay: write ladder.csv and ladder.svg here
  int levelMaster = 0;                     // the level sequence of the pack this run plays
  std::string shotsDir;                    // autoplay: a screenshot of each level and of each screen around it
  std::string lang;                        // "zh" or "en": the texts' language for this run ("" the saved choice)
  bool offscreen = false;                  // with no display, draw the window offscreen instead of stopping
  bool quiet = false;                      // no progress lines (validate, the monkey, the window's first line)
};

struct ParseResult {
  Options options;
  std::string error;   // non-empty: print it and exit 2
  std::string output;  // non-empty (help, version): print it and exit 0
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// The help of playing the game (the commands' own helps: `velmora COMMAND --help`).
std::string HelpText();
// "velmora 1.2.3".
std::string VersionLine();
// The per-user data folder: $XDG_DATA_HOME/velmora or ~/.local/share/velmora.
std::string DefaultDataDir();

}  // namespace Velmora::App
