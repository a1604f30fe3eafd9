// A desktop publisher SDK driven by a test world's frames, with a scratch data
// directory and a list of the ad results its callbacks heard.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "platform/desktop/DesktopPlatformDriver.h"
#include "platform/desktop/DesktopPublisherSdk.h"
#include "tests/common/TempDir.h"

namespace Velmora::Platform {

class DesktopSdkFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0F / 60.0F;

  // `drawAds`: the ads' panels and placeholders are made too.
  DesktopSdkFixture(const DesktopSettings& settings, bool drawAds)
      : sdk(std::make_shared<DesktopPublisherSdk>(settings, scratch.Path(), false)) {
    world.GetSystem<DesktopPlatformDriver>().Drive(sdk, {}, drawAds);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  // A callback that notes the result.
  AdCallback Keep() {
    return [this](const AdCompletion& done) { heard.push_back(done.result); };
  }

  Tests::TempDir scratch;
  Engine::World world;
  std::shared_ptr<DesktopPublisherSdk> sdk;
  std::vector<AdResult> heard;
};

}  // namespace Velmora::Platform
