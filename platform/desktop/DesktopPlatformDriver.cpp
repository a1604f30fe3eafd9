/*
 * Passes a world's frame on to the desktop SDK, the ad view and the notifications, skipping those
 * that are gone or not wanted.
 */
#include "platform/desktop/DesktopPlatformDriver.h"

#include "engine/core/World.h"
#include "platform/desktop/DesktopLocalNotifications.h"
#include "platform/desktop/DesktopPublisherSdk.h"

namespace Velmora::Platform {

void DesktopPlatformDriver::Drive(std::weak_ptr<DesktopPublisherSdk> sdk,
                                  std::weak_ptr<DesktopLocalNotifications> notifications, bool drawAds) {
  m_sdk = std::move(sdk);
  m_notifications = std::move(notifications);
  if (drawAds)
    m_view.emplace(m_sdk);
  else
    m_view.reset();
}

void DesktopPlatformDriver::OnAfterUpdate(Engine::World& world) {
  // The SDK goes first, so that the view draws the state of this frame, including an ad that a
  // callback has just opened.
  if (auto sdk = m_sdk.lock()) sdk->Advance(world.GetTime().unscaledDeltaTime);
  if (m_view) m_view->Sync(world);
  if (auto notifications = m_notifications.lock()) notifications->Advance(world.GetClock().Now());
}

}  // namespace Velmora::Platform
