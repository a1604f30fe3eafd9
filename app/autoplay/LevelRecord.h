// What the autoplay saw of one level: the level, its scene and stage, how it
// ended, how long it took, and the saved progress once the level and the
// screens after it were done (coins, gauges, gifts, the ads asked for).
#pragma once

#include <string>
#include <vector>

namespace Velmora::App {

struct LevelRecord {
  int level = 0;
  std::string scene;
  int stage = 0;
  bool cleared = false;
  std::string problem;          // why the level did not clear (empty when it did)
  float secondsToClear = 0.0F;  // game time from the scene's start to its clear
  int frames = 0;               // frames from the scene's start to its clear
  int framesAfter = 0;          // frames of the result and the screens after it, to the next level
  int coins = 0;
  int relation = 0;
  float relationGauge = 0.0F;
  float giftGauge = 0.0F;
  int gifts = 0;                     // gifts received so far
  int adsAsked = 0;                  // videos asked for during the level and the screens after it
  std::vector<std::string> screens;  // the screens after the level and what was pressed on each
  int lap = 1;                       // the time round the ladder (--laps)
  long long residentKiB = 0;         // the process's resident memory once the level and its screens were done
  long long peakKiB = 0;             // the most it had held by then

  // "level 12  Pin 8  clear 6.40 s (384 frames)  coins 230  relation 3 (0.25)  gift 0.40  gifts 1  ads 2"
  std::string Line() const;
};

}  // namespace Velmora::App
