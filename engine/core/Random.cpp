/*
 * Draws integers and floats from a seeded 64-bit Mersenne Twister. The static helpers share the
 * current world's generator, so one more draw anywhere shifts all later ones, while Derived hands
 * out a separate generator.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace Velmora::Engine {

void Random::Seed(std::uint64_t seed) {
  m_seed = seed;
  m_engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits before subtracting, since bounds of opposite sign can lie further apart
  // than an int holds. Range(-3, 4) has span 7, remainders 0 to 6 and so results -3 to 3.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(m_engine() % span));
}

float Random::Value() {
  // 24 random bits give every float step in [0, 1] the same chance.
  return static_cast<float>(m_engine() >> 40U) / static_cast<float>((1U << 24U) - 1U);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random Random::Derived(std::uint64_t runSeed, std::string_view key) {
  // FNV-1a over the key, then a splitmix64 finaliser over it mixed with the seed.
  std::uint64_t hash = 1469598103934665603ULL;
  for (const char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  // The offset is a product of two odd numbers, so it is never zero and z always differs from the
  // bare run seed.
  std::uint64_t z = runSeed + 0x9E3779B97F4A7C15ULL * (hash | 1ULL);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return Random(z ^ (z >> 31U));
}

int Random::RangeInt(int minInclusive, int maxExclusive) {
  return World::Current().GetRandom().Range(minInclusive, maxExclusive);
}
float Random::RangeFloat(float minInclusive, float maxInclusive) {
  return World::Current().GetRandom().Range(minInclusive, maxInclusive);
}
float Random::Value01() { return World::Current().GetRandom().Value(); }

}  // namespace Velmora::Engine
