// The monkey's own random numbers: a 64-bit Mersenne twister with the
// mappings written out here, so that one seed gives the same draws on every
// standard library, and the game's own random draws are left alone.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace Velmora::App {

class MonkeyRandom {
 public:
  explicit MonkeyRandom(std::uint64_t seed) : m_engine(seed) {}

  // In [0, 1).
  double Unit() { return static_cast<double>(m_engine() >> 11U) * 0x1.0p-53; }
  // In [low, high].
  int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(high - low) + 1U;
    return low + static_cast<int>(m_engine() % span);
  }
  double Range(double low, double high) { return low + (high - low) * Unit(); }
  bool Chance(double probability) { return Unit() < probability; }
  // An index drawn by weight; 0 when every weight is 0.
  std::size_t Pick(const std::vector<double>& weights) {
    double total = 0.0;
    for (const double w : weights) total += w > 0.0 ? w : 0.0;
    if (total <= 0.0) return 0;
    double at = Unit() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      const double w = weights[i] > 0.0 ? weights[i] : 0.0;
      if (at < w) return i;
      at -= w;
    }
    return weights.size() - 1;
  }

 private:
  std::mt19937_64 m_engine;
};

}  // namespace Velmora::App
