// Where the game finds the outside world: Platform::Sdk(), Platform::Bridge()
// and Platform::Notifications(). The app installs the desktop stand-ins; tests
// install recording ones. Every call made through these goes to the event log
// ("sdk", "bridge", "notification"). Until something is installed, recording
// stand-ins with their default answers stand in, so nothing outside is reached.
#pragma once

#include <memory>

#include "platform/LocalNotifications.h"
#include "platform/NativeBridge.h"
#include "platform/PublisherSdk.h"

namespace Velmora::Platform {

struct Services {
  std::shared_ptr<IPublisherSdk> sdk;
  std::shared_ptr<INativeBridge> bridge;
  std::shared_ptr<ILocalNotifications> notifications;
};

IPublisherSdk& Sdk();
INativeBridge& Bridge();
ILocalNotifications& Notifications();

// The implementations behind the three (without the event log in front of them).
Services Installed();
// Puts `services` behind the three; a null member keeps what is installed. Returns what was installed before.
Services Install(Services services);
// Back to fresh recording stand-ins.
void Reset();

// Installs for a scope and puts back what was there before.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(Services services) : m_previous(Install(std::move(services))) {}
  ~ScopedPlatform() { Install(m_previous); }
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  Services m_previous;
};

}  // namespace Velmora::Platform
