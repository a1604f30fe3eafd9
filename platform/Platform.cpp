/*
 * Holds the three installed services, each inside a logging wrapper, in one locator. The accessors
 * go through Ready, which fills empty slots with recording services first. Install and Reset
 * replace wrappers through InstallParts, while Installed hands out the inner services without
 * them.
 */
#include "platform/Platform.h"

#include "platform/LoggedLocalNotifications.h"
#include "platform/LoggedNativeBridge.h"
#include "platform/LoggedPublisherSdk.h"
#include "platform/recording/RecordingLocalNotifications.h"
#include "platform/recording/RecordingNativeBridge.h"
#include "platform/recording/RecordingPublisherSdk.h"

namespace Velmora::Platform {

namespace {

struct Locator {
  std::unique_ptr<LoggedPublisherSdk> sdk;
  std::unique_ptr<LoggedNativeBridge> bridge;
  std::unique_ptr<LoggedLocalNotifications> notifications;
};

// Built on first use, so it also works for calls made during static initialization.
Locator& TheLocator() {
  static Locator locator;
  return locator;
}

void InstallParts(Locator& locator, Services services) {
  // Replacing a wrapper destroys the old one, so a reference from an earlier Sdk() call must not
  // be kept across an Install.
  if (services.sdk) locator.sdk = std::make_unique<LoggedPublisherSdk>(std::move(services.sdk), EventLogSink("sdk"));
  if (services.bridge)
    locator.bridge = std::make_unique<LoggedNativeBridge>(std::move(services.bridge), EventLogSink("bridge"));
  if (services.notifications)
    locator.notifications =
        std::make_unique<LoggedLocalNotifications>(std::move(services.notifications), EventLogSink("notification"));
}

Services FreshRecording() {
  return {std::make_shared<RecordingPublisherSdk>(), std::make_shared<RecordingNativeBridge>(),
          std::make_shared<RecordingLocalNotifications>()};
}

Locator& Ready() {
  Locator& locator = TheLocator();
  if (!locator.sdk || !locator.bridge || !locator.notifications) {
    Services fresh = FreshRecording();
    // Drops the fresh service for each slot already filled; InstallParts skips null members and
    // leaves those slots alone.
    if (locator.sdk) fresh.sdk.reset();
    if (locator.bridge) fresh.bridge.reset();
    if (locator.notifications) fresh.notifications.reset();
    InstallParts(locator, std::move(fresh));
  }
  return locator;
}

}  // namespace

IPublisherSdk& Sdk() { return *Ready().sdk; }
INativeBridge& Bridge() { return *Ready().bridge; }
ILocalNotifications& Notifications() { return *Ready().notifications; }

Services Installed() {
  Locator& locator = Ready();
  // Unwrapped, so that putting them back through Install does not log each call twice.
  return {locator.sdk->Inner(), locator.bridge->Inner(), locator.notifications->Inner()};
}

Services Install(Services services) {
  // Must come before the replacement. Going through Ready also means no member is null, so
  // reinstalling the result restores all three.
  Services previous = Installed();
  InstallParts(TheLocator(), std::move(services));
  return previous;
}

void Reset() { InstallParts(TheLocator(), FreshRecording()); }

}  // namespace Velmora::Platform
