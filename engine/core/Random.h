// Seeded random numbers: every draw of a run repeats with the same seed.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace Velmora::Engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t SeedValue() const { return m_seed; }

  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive]; equal bounds give that value (a draw is still made,
  // so later draws do not shift with the bounds).
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float Value();

  // A stream of its own for one named thing of a run (an emitter's path in the
  // scene, say): the same run seed and key give the same draws, whatever else
  // of the run draws meanwhile, and different keys give unrelated streams.
  static Random Derived(std::uint64_t runSeed, std::string_view key);

  // Draws from the current world's generator.
  static int RangeInt(int minInclusive, int maxExclusive);
  static float RangeFloat(float minInclusive, float maxInclusive);
  static float Value01();

 private:
  std::uint64_t m_seed = 1;
  std::mt19937_64 m_engine;
};

}  // namespace Velmora::Engine
