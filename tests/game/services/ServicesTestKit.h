// A world for the services' tests: its own save directory, the shipped
// assets, a recording platform (ads wait for Complete unless told
// otherwise), the services' run-wide flags as a fresh run has them, and the
// event log kept for the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/save/DataSerializer.h"
#include "game/services/AdManager.h"
#include "game/services/AdsName.h"
#include "game/services/OriginAdsRect.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {

inline void ResetServiceFlags() {
  OriginAdsRect::sucaiPackage = false;
  OriginAdsRect::isLoadMsgOpened = false;
  OriginAdsRect::isPushItemOpen = false;
  OriginAdsRect::IsAudioShowAds = true;
  AdsName::isTest = false;
  AdManager::IsCrossPromoActive = false;
  Engine::Log::SetDebugEnabled(true);
}

class ServicesTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0F / 60.0F;

  ServicesTest() {
    Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
    world = std::make_unique<Engine::World>();
    sandbox.PointWorld(*world);
    ResetServiceFlags();
    Engine::EventLog::SetKeepHistory(true);
    Engine::EventLog::ClearHistory();
  }
  ~ServicesTest() override {
    world.reset();
    ResetServiceFlags();
    Engine::EventLog::SetKeepHistory(false);
    Engine::EventLog::ClearHistory();
  }

  Platform::ScriptedPublisherSdk& Script() { return platform.sdk->Script(); }
  Platform::RecordingPublisherSdk& Sdk() { return *platform.sdk; }

  // The positions of the SDK calls of one kind, in order.
  std::vector<std::string> PositionsOf(const std::string& op) const {
    std::vector<std::string> positions;
    for (const auto& call : platform.sdk->CallsOf(op)) positions.push_back(call.value("position", ""));
    return positions;
  }
  int CountOf(const std::string& op) const { return static_cast<int>(platform.sdk->CallsOf(op).size()); }
  // Events sent with SendEvent, by name.
  std::vector<std::string> EventsSent() const {
    std::vector<std::string> names;
    for (const auto& call : platform.sdk->CallsOf("SendEvent")) names.push_back(call.value("name", ""));
    return names;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Step(kFrame);
  }
  // Frames until `seconds` of frame time have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }

  SaveSandbox sandbox;
  Platform::RecordingPlatform platform;
  std::unique_ptr<Engine::World> world;
};

}  // namespace Velmora::Tests
