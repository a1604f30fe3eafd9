// The debug options registry: typed options read and written as text, each
// kind's parsing (a bad text writes nothing), categories in order with their
// entries sorted by priority, sets replaced by name, and actions run by name.
#include "engine/core/DebugOptionsRegistry.h"

#include <gtest/gtest.h>

namespace Velmora::Tests {
namespace {

using Engine::DebugOption;
using Engine::DebugOptionKind;
using Engine::DebugOptionSet;
using Engine::DebugOptionsRegistry;
using Engine::DebugValue;

// One option of every kind over plain values, registered for one test.
class DebugOptionsRegistryTest : public ::testing::Test {
 protected:
  // Registers a set named "Test" whose getters and setters refer to the fixture's own values by
  // reference. The set must therefore be unregistered before the fixture is destroyed, which
  // TearDown does.
  void SetUp() override {
    // Builds an option over one slot. The choices are given to each kind, though only colour is a
    // Choice.
    auto option = [this](const char* name, DebugOptionKind kind, DebugValue& slot, int priority = 0) {
      return DebugOption{.name = name,
                         .category = kind == DebugOptionKind::Bool ? "Switches" : "Values",
                         .kind = kind,
                         .sortPriority = priority,
                         .choices = {"Red", "Green"},
                         .get = [&slot] { return slot; },
                         .set =
                             [this, &slot](const DebugValue& v) {
                               slot = v;
                               // Counting setter calls tells a refused text apart from one that
                               // wrote the value already there.
                               ++writes;
                             }};
    };
    // The order matters to the category test: flag comes first, so Switches is listed before
    // Values, while count at 5 and reset at -1 are out of priority order on purpose. The action
    // has a run function but no getter or setter.
    id = DebugOptionsRegistry::Register(
        {"Test",
         {option("flag", DebugOptionKind::Bool, flag),
          option("count", DebugOptionKind::Int, count, 5),
          option("ratio", DebugOptionKind::Float, ratio),
          option("label", DebugOptionKind::String, label),
          option("colour", DebugOptionKind::Choice, colour),
          {.name = "reset", .category = "Values", .kind = DebugOptionKind::Action, .sortPriority = -1, .run = [this] {
             ++runs;
           }}}});
  }
  // After the replacement test the set is already gone, so Unregister has to accept an id with
  // nothing left behind it.
  void TearDown() override { DebugOptionsRegistry::Unregister(id); }

  int id = 0;
  DebugValue flag = false;
  DebugValue count = 3;
  DebugValue ratio = 0.5F;
  DebugValue label = std::string("hello");
  DebugValue colour = std::string("Red");
  int writes = 0;
  int runs = 0;
};

TEST_F(DebugOptionsRegistryTest, EachKindReadsAndWritesAsText) {
  struct Case {
    const char* option;
    const char* typed;
    const char* reads;
  };
  // Spaces around a bool or an int are ignored, but a string keeps them. Read formats the stored
  // value and does not echo the typed text: "1e1" comes back as "10" and " +7 " as "7".
  const std::vector<Case> cases = {
      {"flag", "true", "true"}, {"flag", "0", "false"},
      {"flag", " on ", "true"}, {"count", "-12", "-12"},
      {"count", " +7 ", "7"},   {"ratio", "0.25", "0.25"},
      {"ratio", "1e1", "10"},   {"label", " two words ", " two words "},
      {"label", "", ""},        {"colour", "Green", "Green"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " = '" + c.typed + "'");
    // Write returns an empty string on success and the reason on failure.
    EXPECT_EQ(DebugOptionsRegistry::Write(c.option, c.typed), "");
    EXPECT_EQ(DebugOptionsRegistry::Read(c.option), c.reads);
  }
  // Each of the ten rows must reach its setter exactly once.
  EXPECT_EQ(writes, static_cast<int>(cases.size()));
}

TEST_F(DebugOptionsRegistryTest, ATextThatDoesNotFitTheKindWritesNothingAndSaysWhy) {
  struct Case {
    const char* option;
    const char* typed;
    const char* reason;  // part of the message
  };
  // 3000000000 is a whole number but exceeds the int maximum of 2147483647, so it is refused and
  // not wrapped. "12abc" shows that a valid beginning is not enough, and "nan" and "inf" that a
  // ratio has to be finite.
  const std::vector<Case> cases = {
      {"flag", "yes", "true or false"},    {"count", "", "whole number"},
      {"count", "1.5", "whole number"},    {"count", "3000000000", "fits an int"},
      {"count", "12abc", "whole number"},  {"ratio", "nan", "finite"},
      {"ratio", "inf", "finite"},          {"ratio", "half", "finite"},
      {"colour", "Blue", "Red, Green"},    {"reset", "1", "action"},
      {"missing", "1", "no debug option"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " = '" + c.typed + "'");
    // Looks for a part of the message only, so the wording around it can change. The streamed
    // Write runs only when the check fails.
    EXPECT_NE(DebugOptionsRegistry::Write(c.option, c.typed).find(c.reason), std::string::npos)
        << DebugOptionsRegistry::Write(c.option, c.typed);
  }
  EXPECT_EQ(writes, 0);
  // The refused texts for count must leave its starting value of 3 in place.
  EXPECT_EQ(DebugOptionsRegistry::Read("count"), "3");
}

TEST_F(DebugOptionsRegistryTest, ActionsRunByNameAndHaveNoValue) {
  EXPECT_EQ(DebugOptionsRegistry::Run("reset"), "");
  EXPECT_EQ(DebugOptionsRegistry::Run("reset"), "");
  EXPECT_EQ(runs, 2);
  // Both a value option and an unknown name give a message in place of running something.
  EXPECT_NE(DebugOptionsRegistry::Run("count"), "");
  EXPECT_NE(DebugOptionsRegistry::Run("missing"), "");
  std::string error;
  EXPECT_FALSE(DebugOptionsRegistry::Read("reset", &error));
  EXPECT_NE(error.find("action"), std::string::npos);
  // Still 2, so neither the failed runs nor the read set off the action.
  EXPECT_EQ(runs, 2);
}

TEST_F(DebugOptionsRegistryTest, CategoriesKeepTheirFirstOrderAndSortTheirEntriesByPriority) {
  std::vector<std::pair<std::string, std::vector<std::string>>> listed;
  for (const auto& category : DebugOptionsRegistry::Categories()) {
    std::vector<std::string> names;
    for (const auto& option : category.options) names.push_back(option.name);
    listed.emplace_back(category.name, names);
  }
  // Other sets (the game's) may be registered too; this set's categories come in its order.
  std::erase_if(listed, [](const auto& c) { return c.first != "Switches" && c.first != "Values"; });
  // Lower priorities come first: reset at -1, then count last at 5. Between them ratio, label and
  // colour share priority 0 and keep the order in which they were registered.
  const decltype(listed) expected = {{"Switches", {"flag"}},
                                     {"Values", {"reset", "ratio", "label", "colour", "count"}}};
  EXPECT_EQ(listed, expected);
}

TEST_F(DebugOptionsRegistryTest, ASetRegisteredAgainUnderItsNameReplacesTheOldOne) {
  DebugValue other = 99;
  // The getter refers to a local variable, so this set has to be unregistered before the test
  // returns.
  const int again = DebugOptionsRegistry::Register(
      {"Test", {{.name = "count", .category = "Values", .kind = DebugOptionKind::Int, .get = [&] { return other; }}}});
  EXPECT_EQ(DebugOptionsRegistry::Read("count"), "99");
  // Replacing drops the whole old set and does not merge the two, so options missing from the new
  // one are gone.
  EXPECT_FALSE(DebugOptionsRegistry::Find("flag"));
  EXPECT_NE(DebugOptionsRegistry::Write("count", "1"), "") << "an option without a setter cannot be written";
  DebugOptionsRegistry::Unregister(again);
  // Removing the replacement must not bring the earlier count option back.
  EXPECT_FALSE(DebugOptionsRegistry::Find("count"));
}

}  // namespace
}  // namespace Velmora::Tests
