// How many of something a check wants: "equals", or "atLeast" and/or "atMost".
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "app/automation/StepReader.h"

namespace Velmora::App {

// Limits on a count, both ends included. An unset field sets no limit, and Read keeps equals apart
// from the other two.
struct CountRule {
  std::optional<long long> equals;
  std::optional<long long> atLeast;
  std::optional<long long> atMost;

  // `fallback` applies when the step gives none of the three.
  static CountRule Read(StepReader& reader, CountRule fallback) {
    CountRule rule;
    rule.equals = reader.OptionalInteger("equals", 0, 1'000'000'000);
    rule.atLeast = reader.OptionalInteger("atLeast", 0, 1'000'000'000);
    rule.atMost = reader.OptionalInteger("atMost", 0, 1'000'000'000);
    if (rule.equals && (rule.atLeast || rule.atMost))
      reader.FailStep("give 'equals', or 'atLeast' and 'atMost', not both");
    if (rule.atLeast && rule.atMost && *rule.atLeast > *rule.atMost)
      reader.FailStep("'atLeast' is more than 'atMost', so nothing can hold");
    // The fallback replaces the rule as a whole, never single fields: with a fallback of at least
    // 1, a step giving only atMost 3 accepts 0.
    if (!rule.equals && !rule.atLeast && !rule.atMost) return fallback;
    return rule;
  }
  // With atLeast 2 and atMost 5, counts 2 and 5 hold while 1 and 6 do not.
  bool Holds(long long count) const {
    if (equals) return count == *equals;
    return (!atLeast || count >= *atLeast) && (!atMost || count <= *atMost);
  }
  // Expects at least one limit to be set, since the last line reads atMost once the others are
  // ruled out.
  std::string Describe() const {
    if (equals) return fmt::format("exactly {}", *equals);
    if (atLeast && atMost) return fmt::format("{} to {}", *atLeast, *atMost);
    if (atLeast) return fmt::format("at least {}", *atLeast);
    return fmt::format("at most {}", *atMost);
  }
};

}  // namespace Velmora::App
