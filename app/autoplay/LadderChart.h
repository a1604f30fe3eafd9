// The ladder drawn as an SVG picture, by our own hand: per level the seconds
// to clear as bars coloured by mini-game, the coins held, the relation level
// with its gauge and the gift gauge with the gifts received, and the ads
// asked for, all over one axis of levels.
#pragma once

#include <string>
#include <vector>

#include "app/autoplay/LevelRecord.h"

namespace Velmora::App {

class LadderChart {
 public:
  explicit LadderChart(std::vector<LevelRecord> levels) : m_levels(std::move(levels)) {}

  std::string Svg() const;
  // The colour of a mini-game's bars: fixed per scene name.
  static std::string ColourOf(const std::string& scene);

 private:
  std::vector<LevelRecord> m_levels;
};

}  // namespace Velmora::App
