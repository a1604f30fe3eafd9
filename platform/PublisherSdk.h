// The publisher SDK as the game sees it: ads at named positions, readiness,
// native ads in a rectangle, custom switches and configuration values,
// statistics events and level reports, functions of the Android activity
// (device and build queries), the exit dialog, the publisher's pages and
// leaving the game. On a phone this is the publisher's library; here it is
// one of our stand-ins (desktop or recording), reached through Platform::Sdk().
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"

namespace Velmora::Platform {

// What an ad reports when it is over, in the SDK's numbering.
enum class AdResult { NotReady = -1, Success = 0, Failed = 1 };
const char* AdResultName(AdResult result);

struct AdCompletion {
  AdResult result = AdResult::Success;
  // The viewer asked to play the ad again.
  bool playAgain = false;
};
// Arrives later, on the game's thread, from the frame loop.
using AdCallback = std::function<void(const AdCompletion&)>;

// A rectangle in the SDK's own convention: pixels from the window's top-left corner.
struct NativeAdFrame {
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  int windowWidth = 0;
  int windowHeight = 0;
};

// A native ad inside a UI rectangle opens at once, or as soon as the ad is ready.
enum class NativeAdTiming { Now, WhenReady };

using EventAttributes = std::map<std::string, std::string>;

class IPublisherSdk {
 public:
  virtual ~IPublisherSdk() = default;

  // --- ads at named positions
  // Opens the ad at `position`; `onComplete` (may be empty) hears how it ended.
  virtual void ShowAd(const std::string& position, AdCallback onComplete = {}) = 0;
  virtual bool IsAdEnabled(const std::string& position, int level) = 0;
  virtual bool IsAdReady(const std::string& position) = 0;
  virtual void HideAd(const std::string& position) = 0;
  virtual void ShowNativeAd(const std::string& position, const NativeAdFrame& frame) = 0;
  // `rectangle` is the UI object whose rectangle the ad fills.
  virtual void ShowNativeAdIn(const std::string& position, Engine::Ref<Engine::GameObject> rectangle,
                              NativeAdTiming timing) = 0;

  // --- switches and configuration (empty text until the SDK has the value)
  virtual std::string GetCustomSwitch(const std::string& name) = 0;
  virtual std::string GetConfigValue(const std::string& name) = 0;
  // The one display option the game turns on at start-up; what it does is the SDK's business.
  virtual void EnableDisplayOption() = 0;

  // --- statistics
  virtual void SendEvent(const std::string& name, const EventAttributes& attributes = {}) = 0;
  virtual void ReportLevelStart(const std::string& level) = 0;
  virtual void ReportLevelFinish(const std::string& level, const std::string& result) = 0;
  virtual void ReportLevelFail(const std::string& level, const std::string& result) = 0;

  // --- functions of the Android activity, asked by name ("ISOPPO", "ISTEST", "screenDebugDialog", ...)
  virtual bool CallActivityBool(const std::string& function) = 0;
  virtual void CallActivity(const std::string& function) = 0;

  // --- pages and leaving
  virtual bool HasExitDialog() = 0;
  virtual void ShowExitDialog() = 0;
  virtual void OpenMoreGames() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenUserAgreement() = 0;
  virtual void QuitApplication() = 0;
};

}  // namespace Velmora::Platform
