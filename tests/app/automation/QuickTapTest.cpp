// A press and its release read in one frame (the release step without a
// point lets go where the press was) is one tap on every kind of clickable.
#include <gtest/gtest.h>

#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

TEST(QuickTap, APressAndReleaseInOneFrameClickOnce) {
  struct Case {
    const char* scene;
    const char* object;
    const char* check;
  };
  const Case cases[] = {
      {"Room", "Canvas/RoomUI/SettingButton", R"({"expect": "active", "object": "Canvas/SettingWindow"})"},
      {"FakeReward", "Canvas/GiftClaim/ClaimButton",
       R"({"expect": "event", "type": "sdk", "data": {"op": "ShowAd", "position": "skin"}, "equals": 1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    TempDir dir;
    std::string script = R"({"sdk": "scripted", "steps": [{"do": "wait", "seconds": 1.5},)";
    script += R"({"do": "press", "object": ")";
    script += c.object;
    script += R"("}, {"do": "release"}, {"do": "wait", "frames": 3}, )";
    script += c.check;
    script += "]}";
    const ChildResult run = RunVelmora(
        {"--headless", "--scene", c.scene, "--data-dir", dir / "data", "--script", dir.Write("script.json", script)});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  }
}

}  // namespace
}  // namespace Velmora::Tests
