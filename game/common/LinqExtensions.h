// Sequence helpers: a uniformly random element, drawn from the world's
// seeded generator so that runs repeat with their seed.
#pragma once

#include <iterator>
#include <optional>
#include <ranges>

#include "engine/core/Random.h"

namespace Velmora {

struct LinqExtensions {
  // A random element (index 0 to count − 1, each as likely), or none for an empty sequence.
  template <std::ranges::forward_range R>
  static auto RandomAt(const R& sequence) -> std::optional<std::ranges::range_value_t<R>> {
    const auto count = std::ranges::distance(sequence);
    if (count <= 0) return std::nullopt;
    const int index = Engine::Random::RangeInt(0, static_cast<int>(count));
    return *std::ranges::next(std::ranges::begin(sequence), index);
  }
  // The same, drawn from a stream of the caller's own.
  template <std::ranges::forward_range R>
  static auto RandomAt(const R& sequence, Engine::Random& random) -> std::optional<std::ranges::range_value_t<R>> {
    const auto count = std::ranges::distance(sequence);
    if (count <= 0) return std::nullopt;
    const int index = random.Range(0, static_cast<int>(count));
    return *std::ranges::next(std::ranges::begin(sequence), index);
  }
};

}  // namespace Velmora
