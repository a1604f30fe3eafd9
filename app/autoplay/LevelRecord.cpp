/*
 * Formats a level's record as one line of text, where an uncleared level shows its problem instead
 * of time and frames, and each later screen follows behind a bar.
 */
#include "app/autoplay/LevelRecord.h"

#include <fmt/format.h>

namespace Velmora::App {

std::string LevelRecord::Line() const {
  std::string text = fmt::format("level {:>3}  {} {}  ", level, scene, stage);
  if (cleared)
    text += fmt::format("clear {:.2f} s ({} frames)", secondsToClear, frames);
  else
    text += "NOT CLEARED: " + problem;
  text += fmt::format("  coins {}  relation {} ({:.2f})  gift {:.2f}  gifts {}  ads {}", coins, relation, relationGauge,
                      giftGauge, gifts, adsAsked);
  for (const auto& screen : screens) text += "  | " + screen;
  return text;
}

}  // namespace Velmora::App
