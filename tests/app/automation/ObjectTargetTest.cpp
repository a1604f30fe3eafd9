// Steps aimed at objects by path: a UI rectangle is hit in its centre, a
// collider where the main camera sees its centre, and the handlers of the
// object aimed at hear the tap or the drag; texts of UI and 3D labels read.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EventLog.h"
#include "tests/common/ScriptSession.h"

namespace Velmora::Tests {
namespace {

// The pointer records of the run, as "Canvas/Play click @170,730".
std::vector<std::string> PointerEvents() {
  std::vector<std::string> events;
  for (const auto& record : Engine::EventLog::History())
    if (record.type == "pointer")
      events.push_back(fmt::format("{} {} @{},{}", record.data["probe"].get<std::string>(),
                                   record.data["event"].get<std::string>(), std::lround(record.data["x"].get<double>()),
                                   std::lround(record.data["y"].get<double>())));
  return events;
}

SessionSettings OnPointerBoard(std::vector<std::string>& events) {
  SessionSettings settings;
  settings.scene = "PointerBoard";
  settings.inspect = [&events](Engine::World&) { events = PointerEvents(); };
  return settings;
}

TEST(ObjectTarget, TapsReachTheHandlersOfTheObjectAimedAt) {
  std::vector<std::string> events;
  const SessionResult result = PlayScript(R"([
    {"do": "tap", "object": "Canvas/Play"},
    {"do": "tap", "object": "Crate"},
    {"expect": "active", "object": "Lamp"},
    {"do": "tap", "object": "Canvas/Panel/Close/Label"},
    {"expect": "active", "object": "Lamp", "active": false},
    {"do": "tap", "object": "Close", "offset": [0, -100]}
  ])",
                                          OnPointerBoard(events));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Play: anchored at (-200, 500) of the 1080 x 1920 canvas, at half scale on a 540 x 960 screen.
  // Crate: its collider's centre (2, -2.5, 0) seen from (0, 0, -10) with a 60 degree view.
  const double halfHeight = 10.0 * std::tan(30.0 * M_PI / 180.0);
  const long crateX = std::lround(270.0 + 2.0 / (halfHeight * 540.0 / 960.0) * 270.0);
  const long crateY = std::lround(480.0 - 2.5 / halfHeight * 480.0);
  const std::string crate = fmt::format("@{},{}", crateX, crateY);
  // The label takes no pointer: its button behind it does. The last tap lands on the panel, which has no handler.
  EXPECT_EQ(events, (std::vector<std::string>{"Canvas/Play down @170,730", "Canvas/Play up @170,730",
                                              "Canvas/Play click @170,730", "Crate down " + crate, "Crate up " + crate,
                                              "Crate click " + crate, "Canvas/Panel/Close down @380,440",
                                              "Canvas/Panel/Close up @380,440", "Canvas/Panel/Close click @380,440"}));
}

TEST(ObjectTarget, ADragFromOneObjectToAnotherBelongsToWhereItBegan) {
  std::vector<std::string> events;
  const SessionResult result = PlayScript(R"([
    {"do": "drag", "fromObject": "Canvas/Play", "toObject": "Canvas/Panel/Close", "frames": 2}
  ])",
                                          OnPointerBoard(events));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(events, (std::vector<std::string>{"Canvas/Play down @170,730", "Canvas/Play beginDrag @275,585",
                                              "Canvas/Play drag @275,585", "Canvas/Play drag @380,440",
                                              "Canvas/Play up @380,440", "Canvas/Play endDrag @380,440"}));
}

TEST(ObjectTarget, AnObjectWithNoPlaceOnTheScreenFailsTheStep) {
  std::vector<std::string> events;
  const SessionResult result = PlayScript(R"([{"do": "tap", "object": "Behind"}])", OnPointerBoard(events));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "script step 1 (tap) failed: expected a point to tap at 'Behind', found it has no place on the screen "
            "(looked for: a UI rectangle or a collider in front of the main camera)\n");
  EXPECT_TRUE(events.empty());
}

TEST(ObjectTarget, TextsOfTheUiAndOf3DLabelsCanBeChecked) {
  std::vector<std::string> events;
  SessionResult result = PlayScript(R"([
    {"expect": "text", "object": "Canvas/Panel/Close/Label", "equals": "关闭"},
    {"expect": "text", "object": "Sign", "contains": "欢"},
    {"expect": "text", "object": "Title", "equals": "Velmora"}
  ])",
                                    OnPointerBoard(events));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  result = PlayScript(R"([{"expect": "text", "object": "Title", "contains": "Room"}])", OnPointerBoard(events));
  EXPECT_EQ(result.err,
            "script step 1 (expect text) failed: expected a text containing 'Room' on 'Title', found text 'Velmora'\n");
  result = PlayScript(R"([{"expect": "text", "object": "Crate", "equals": ""}])", OnPointerBoard(events));
  EXPECT_EQ(result.err, "script step 1 (expect text) failed: expected text '' on 'Crate', found no text on it\n");
}

}  // namespace
}  // namespace Velmora::Tests
