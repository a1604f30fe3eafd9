/*
 * Draws integers and floats from a seeded 64-bit Mersenne Twister; the static functions use the
 * current world's generator. Each draw advances the shared sequence, so adding or removing one
 * changes the later results for the same seed.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace Velmora::Engine {

void Random::Seed(std::uint64_t seed) {
  m_seed = seed;
  m_engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without advancing the generator.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The subtraction is done in 64 bits because the distance between two ints can exceed the int
  // range.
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

int Random::RangeInt(int minInclusive, int maxExclusive) {
  return World::Current().GetRandom().Range(minInclusive, maxExclusive);
}
float Random::RangeFloat(float minInclusive, float maxInclusive) {
  return World::Current().GetRandom().Range(minInclusive, maxInclusive);
}
float Random::Value01() { return World::Current().GetRandom().Value(); }

}  // namespace Velmora::Engine
