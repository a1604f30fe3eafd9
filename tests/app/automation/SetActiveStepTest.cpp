// Showing and hiding an object by its path from a script: the rating dialog
// (hidden by the game as it wakes) shows and hides again, and a path that
// names nothing, or a step without its flag, fails.
#include <gtest/gtest.h>

#include "tests/common/ScriptSession.h"

namespace Velmora::Tests {
namespace {

TEST(SetActiveStep, ScriptsShowAndHideAnObjectByItsPath) {
  const SessionResult result = PlayScript(R"([
    {"expect": "active", "object": "Services/ServicesCanvas/RatingDialog", "active": false},
    {"do": "setActive", "object": "Services/ServicesCanvas/RatingDialog", "active": true},
    {"expect": "active", "object": "Services/ServicesCanvas/RatingDialog"},
    {"do": "wait", "frames": 2},
    {"expect": "active", "object": "Services/ServicesCanvas/RatingDialog"},
    {"do": "setActive", "object": "Services/ServicesCanvas/RatingDialog", "active": false},
    {"expect": "active", "object": "Services/ServicesCanvas/RatingDialog", "active": false}
  ])");
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

struct RefusedSetActive {
  const char* script;
  const char* message;
};

class SetActiveStepRefuses : public ::testing::TestWithParam<RefusedSetActive> {};

TEST_P(SetActiveStepRefuses, WhatItCannotDo) {
  const SessionResult result = PlayScript(GetParam().script);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SetActiveStepRefuses,
    ::testing::Values(RefusedSetActive{R"([{"do": "setActive", "object": "Nowhere/Panel", "active": true}])",
                                       "expected an object 'Nowhere/Panel', found none"},
                      RefusedSetActive{R"([{"do": "setActive", "object": "Services"}])", "active"},
                      RefusedSetActive{R"([{"do": "setActive", "active": true}])", "object"}));

}  // namespace
}  // namespace Velmora::Tests
