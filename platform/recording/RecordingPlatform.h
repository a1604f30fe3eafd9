// All three recording stand-ins, installed behind Platform::Sdk(), Bridge()
// and Notifications() for as long as this lives (a test's fixture).
#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/recording/RecordingLocalNotifications.h"
#include "platform/recording/RecordingNativeBridge.h"
#include "platform/recording/RecordingPublisherSdk.h"

namespace Velmora::Platform {

class RecordingPlatform {
 public:
  RecordingPlatform() : m_scope({sdk, bridge, notifications}) {}

  const std::shared_ptr<RecordingPublisherSdk> sdk = std::make_shared<RecordingPublisherSdk>();
  const std::shared_ptr<RecordingNativeBridge> bridge = std::make_shared<RecordingNativeBridge>();
  const std::shared_ptr<RecordingLocalNotifications> notifications = std::make_shared<RecordingLocalNotifications>();

 private:
  ScopedPlatform m_scope;
};

}  // namespace Velmora::Platform
