/*
 * Simulates the publisher's SDK from the settings: ads open, count down and answer, and statistics
 * go to a file as JSON lines. ShowAd either queues an answer at once or puts an ad on screen and
 * keeps its callback. Advance, called once per frame, ends that ad, updates the native ads and
 * then delivers the queued answers, so callbacks run there and not inside ShowAd. The view reads
 * ShownAd, its number and the native list after that.
 */
#include "platform/desktop/DesktopPublisherSdk.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/CallSink.h"
#include "platform/EnumText.h"

namespace Velmora::Platform {

using Engine::Log;

namespace {

std::string LowerKind(AdKind kind) {
  std::string name = EnumText(kind);
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The world's clock comes first, so that event times agree with the game's; the system clock
// serves while no world exists.
Engine::Clock::TimePoint Now() {
  if (Engine::World* world = Engine::World::CurrentOrNull()) return world->GetClock().Now();
  return std::chrono::system_clock::now();
}

}  // namespace

DesktopPublisherSdk::DesktopPublisherSdk(DesktopSettings settings, std::filesystem::path dataDir, bool testDevice)
    : m_settings(std::move(settings)), m_dataDir(std::move(dataDir)), m_testDevice(testDevice) {}

// ------------------------------------------------------------------ frames and the player

void DesktopPublisherSdk::AnswerAtRandom(std::uint64_t seed) {
  m_random.emplace(seed);
  Log::Info("desktop SDK: ads answer at random (seed {})", seed);
}

// Needs m_random to be set. Of a 64-bit draw the top 53 bits are kept, as many as a double holds
// exactly, and scaled to the range from 0 to just below 1. A draw of 2^63, for example, becomes
// 2^52 and then 0.5.
double DesktopPublisherSdk::RandomUnit() { return static_cast<double>((*m_random)() >> 11U) * 0x1.0p-53; }

void DesktopPublisherSdk::Advance(float unscaledSeconds) {
  // The timed closing set by ShowAd in random mode; it runs only while an ad is on screen.
  if (m_closeAfter && ShownAd() != nullptr) {
    *m_closeAfter -= std::max(unscaledSeconds, 0.0F);
    if (*m_closeAfter <= 0.0F) {
      m_closeAfter.reset();
      CloseAd();
    }
  }
  // Comes after the timed closing, so an ad that it ends is collected in the same call.
  if (m_screen) {
    m_screen->Advance(unscaledSeconds);
    if (m_screen->IsFinished()) {
      const AdCompletion outcome = *m_screen->Outcome();
      Log::Info("desktop SDK: ad '{}' ended: {}", m_screen->Position(), AdResultName(outcome.result));
      // The callback is queued and the screen emptied before any callback runs. A callback that
      // opens the next ad would otherwise meet the old one.
      Later(std::move(m_screenCallback), outcome);
      m_screenCallback = {};
      m_screen.reset();
    }
  }
  // Native ads placed before they were ready are asked about again each frame; the view draws them
  // once the flag is cleared.
  for (auto& native : m_natives) {
    if (native.waitingForReady && m_settings.IsReady(native.position)) {
      native.waitingForReady = false;
      Log::Info("desktop SDK: native ad '{}' is ready and shown", native.position);
    }
  }
  // An ad given by a frame has no rectangle to lose and stays until it is hidden or placed anew.
  std::erase_if(m_natives, [](const NativeAdPlacement& native) {
    const bool gone = !native.frame && !native.rectangle;
    if (gone) Log::Info("desktop SDK: native ad '{}' dropped: its rectangle is gone", native.position);
    return gone;
  });
  // Callbacks may open the next ad, which queues its own delivery for a later frame.
  auto due = std::move(m_deliveries);
  // A moved-from container may still hold something, so it is emptied explicitly before callbacks
  // add to it. They add to this list and not to the one being walked.
  m_deliveries.clear();
  for (auto& delivery : due) {
    if (!delivery.onComplete) continue;
    // A standard exception from one callback is logged, and the remaining deliveries still run.
    try {
      delivery.onComplete(delivery.outcome);
    } catch (const std::exception& e) {
      Log::Error("desktop SDK: an ad callback failed: {}", e.what());
    }
  }
}

// True means that there was an ad to close. Its outcome is collected by Advance, which also queues
// the callback.
bool DesktopPublisherSdk::CloseAd() {
  if (ShownAd() == nullptr) return false;
  m_screen->Close();
  Log::Info("desktop SDK: ad '{}' closed by the player", m_screen->Position());
  return true;
}

// The pointer leads into m_screen, so it must not be kept: Advance empties that member when the ad
// ends, and ShowAd fills it anew.
const SimulatedAd* DesktopPublisherSdk::ShownAd() const {
  return m_screen && !m_screen->IsFinished() ? &*m_screen : nullptr;
}

void DesktopPublisherSdk::Later(AdCallback onComplete, AdCompletion outcome) {
  m_deliveries.push_back({std::move(onComplete), outcome});
}

// ------------------------------------------------------------------ ads

void DesktopPublisherSdk::ShowAd(const std::string& position, AdCallback onComplete) {
  if (!m_settings.Knows(position))
    Log::Warning("desktop SDK: ad position '{}' is not in the settings; it plays as a plaque ad", position);
  // Readiness is checked before the kind, so a native position that is not ready answers NotReady
  // and not Failed.
  if (!m_settings.IsReady(position)) {
    Log::Info("desktop SDK: ad '{}' is not ready", position);
    Later(std::move(onComplete), {AdResult::NotReady, false});
    return;
  }
  const AdKind kind = m_settings.KindOf(position);
  // A banner does not take up the screen slot, so it can be shown beside a full-screen ad and
  // answers success without waiting to be closed.
  if (kind == AdKind::Banner) {
    m_bannerShown = true;
    Log::Info("desktop SDK: banner '{}' shown", position);
    Later(std::move(onComplete), {AdResult::Success, false});
    return;
  }
  if (kind == AdKind::Native) {
    Log::Warning("desktop SDK: '{}' is a native position; it opens inside a rectangle, not full screen", position);
    Later(std::move(onComplete), {AdResult::Failed, false});
    return;
  }
  // One full-screen ad at a time: the newcomer fails and the ad on screen keeps its own callback.
  if (ShownAd() != nullptr) {
    Log::Info("desktop SDK: ad '{}' refused: '{}' is on screen", position, m_screen->Position());
    Later(std::move(onComplete), {AdResult::Failed, false});
    return;
  }
  bool playAgain = m_settings.PlayAgainOf(position);
  // A time left over from an ad that the player closed early would otherwise close this one.
  m_closeAfter.reset();
  if (m_random) {
    // About 15 in 100 requests are turned down here even though the settings call the ad ready.
    if (RandomUnit() < 0.15) {
      Log::Info("desktop SDK: ad '{}' is not ready after all (random answers)", position);
      Later(std::move(onComplete), {AdResult::NotReady, false});
      return;
    }
    const float countdown = m_settings.CountdownOf(position);
    // A plaque closes after 0.3 to just under 2.5 seconds. Other kinds are closed early in about
    // 40 of 100 cases: with a countdown of 30 after 0.3 to just under 29.7 seconds, and with one
    // of 0.6 or less after exactly 0.3, since the maximum keeps the span from going negative. The
    // rest get no closing time.
    if (kind == AdKind::Plaque)
      m_closeAfter = static_cast<float>(0.3 + RandomUnit() * 2.2);
    else if (RandomUnit() < 0.4)
      m_closeAfter = static_cast<float>(0.3 + RandomUnit() * std::max(countdown - 0.6, 0.0));
    playAgain = playAgain || RandomUnit() < 0.1;
  }
  m_screen.emplace(position, kind, m_settings.CountdownOf(position), playAgain);
  // A new number for each ad on screen lets the view notice that one ad has followed another.
  ++m_screenNumber;
  m_screenCallback = std::move(onComplete);
  Log::Info("desktop SDK: {} ad '{}' on screen", LowerKind(kind), position);
}

bool DesktopPublisherSdk::IsAdEnabled(const std::string& position, int level) {
  return m_settings.IsEnabled(position, level);
}

bool DesktopPublisherSdk::IsAdReady(const std::string& position) { return m_settings.IsReady(position); }

// Takes away native ads and the banner; a full-screen ad is left alone. A native ad is removed by
// its position, whatever kind the settings give it.
void DesktopPublisherSdk::HideAd(const std::string& position) {
  const auto removed = std::erase_if(m_natives, [&](const NativeAdPlacement& n) { return n.position == position; });
  if (removed > 0) Log::Info("desktop SDK: native ad '{}' hidden", position);
  if (m_settings.KindOf(position) == AdKind::Banner && m_bannerShown) {
    m_bannerShown = false;
    Log::Info("desktop SDK: banner '{}' hidden", position);
  }
}

void DesktopPublisherSdk::PlaceNative(NativeAdPlacement placement) {
  // One ad per position: opening it again moves it.
  std::erase_if(m_natives, [&](const NativeAdPlacement& n) { return n.position == placement.position; });
  // Logged before the push, which moves the placement away.
  Log::Info("desktop SDK: native ad '{}' {}", placement.position,
            placement.waitingForReady ? "waits until it is ready" : "shown");
  m_natives.push_back(std::move(placement));
}

void DesktopPublisherSdk::ShowNativeAd(const std::string& position, const NativeAdFrame& frame) {
  // This form cannot wait: an ad that is not ready is dropped, and the game has to ask again.
  if (!m_settings.IsReady(position)) {
    Log::Info("desktop SDK: native ad '{}' is not ready", position);
    return;
  }
  PlaceNative({position, frame, {}, false});
}

void DesktopPublisherSdk::ShowNativeAdIn(const std::string& position, Engine::Ref<Engine::GameObject> rectangle,
                                         NativeAdTiming timing) {
  if (!rectangle) {
    Log::Warning("desktop SDK: native ad '{}' asked for without a rectangle", position);
    return;
  }
  // Readiness and timing together decide. A ready ad is shown with either choice; one that is not
  // ready is dropped for Now and otherwise placed as waiting, for Advance to release.
  const bool ready = m_settings.IsReady(position);
  if (!ready && timing == NativeAdTiming::Now) {
    Log::Info("desktop SDK: native ad '{}' is not ready", position);
    return;
  }
  PlaceNative({position, std::nullopt, std::move(rectangle), !ready});
}

// ------------------------------------------------------------------ switches and configuration

std::string DesktopPublisherSdk::GetCustomSwitch(const std::string& name) {
  // A lookup with find, so an unknown name gives an empty string and adds no entry to the
  // settings.
  const auto it = m_settings.switches.find(name);
  return it == m_settings.switches.end() ? std::string() : it->second;
}

std::string DesktopPublisherSdk::GetConfigValue(const std::string& name) {
  const auto it = m_settings.config.find(name);
  return it == m_settings.config.end() ? std::string() : it->second;
}

void DesktopPublisherSdk::EnableDisplayOption() {
  if (!m_displayOption) Log::Info("desktop SDK: display option on (nothing changes on the desktop)");
  m_displayOption = true;
}

// ------------------------------------------------------------------ statistics

void DesktopPublisherSdk::AppendEvent(nlohmann::json line) {
  // The line was taken by value, so the time and frame can be added without touching the caller's
  // object.
  line["utc"] = UtcText(Now());
  if (Engine::World* world = Engine::World::CurrentOrNull()) line["frame"] = world->GetTime().frameCount;
  // Opened and closed for each event, so earlier lines are already handed over if the run stops
  // abruptly. Binary mode keeps the line ends the same on every system.
  std::ofstream out(EventsFile(), std::ios::app | std::ios::binary);
  if (!out) {
    // The warning comes once, but later events still try to open the file.
    if (!m_eventsFileFailed) Log::Warning("desktop SDK: cannot append to '{}'", EventsFile().string());
    m_eventsFileFailed = true;
    return;
  }
  // Without an indent argument dump stays on one line, and line breaks inside strings are escaped,
  // so one line is one event.
  out << line.dump() << "\n";
}

void DesktopPublisherSdk::SendEvent(const std::string& name, const EventAttributes& attributes) {
  AppendEvent({{"op", "SendEvent"}, {"name", name}, {"attributes", attributes}});
}

void DesktopPublisherSdk::ReportLevelStart(const std::string& level) {
  AppendEvent({{"op", "ReportLevelStart"}, {"level", level}});
}

void DesktopPublisherSdk::ReportLevelFinish(const std::string& level, const std::string& result) {
  AppendEvent({{"op", "ReportLevelFinish"}, {"level", level}, {"result", result}});
}

void DesktopPublisherSdk::ReportLevelFail(const std::string& level, const std::string& result) {
  AppendEvent({{"op", "ReportLevelFail"}, {"level", level}, {"result", result}});
}

// ------------------------------------------------------------------ the activity

bool DesktopPublisherSdk::CallActivityBool(const std::string& function) {
  // Answered before the settings are looked at, so an entry there cannot change what the command
  // line decided.
  if (function == kTestDeviceFunction) return m_testDevice;
  if (const auto it = m_settings.device.find(function); it != m_settings.device.end()) return it->second;
  // The insert succeeds only for a name not seen before, which limits the warning to one per
  // function.
  if (m_unknownFunctions.insert(function).second)
    Log::Warning("desktop SDK: activity function '{}' is not in the settings; it answers false", function);
  return false;
}

void DesktopPublisherSdk::CallActivity(const std::string& function) {
  Log::Info("desktop SDK: activity function '{}' called (nothing to run on the desktop)", function);
}

// ------------------------------------------------------------------ pages and leaving

bool DesktopPublisherSdk::HasExitDialog() { return m_settings.exitDialog; }

// No dialog is drawn; the call acts as if the player had confirmed leaving.
void DesktopPublisherSdk::ShowExitDialog() { Quit("the SDK's exit dialog"); }

void DesktopPublisherSdk::OpenMoreGames() { Log::Info("desktop SDK: the more-games page would open here"); }

void DesktopPublisherSdk::OpenPrivacyPolicy() { Log::Info("desktop SDK: the privacy policy page would open here"); }

void DesktopPublisherSdk::OpenUserAgreement() { Log::Info("desktop SDK: the user agreement page would open here"); }

void DesktopPublisherSdk::QuitApplication() { Quit("the game asked to quit"); }

void DesktopPublisherSdk::Quit(const char* why) {
  Log::Info("desktop SDK: closing the game ({})", why);
  // With no current world there is no application to reach, and the call ends with the log line.
  if (Engine::World* world = Engine::World::CurrentOrNull()) world->GetApplication().Quit();
}

}  // namespace Velmora::Platform
