/*
 * Wraps another SDK so that each call leaves one record in the sink and then behaves as the inner
 * one does. Calls that return nothing are noted before they are passed on, so the record stands
 * even if the inner call fails. Queries are passed on first, since the answer belongs in their
 * record. ShowAd is the one call with a second record, written when the inner SDK reports the ad's
 * end.
 */
#include "platform/LoggedPublisherSdk.h"

#include "engine/core/Transform.h"

namespace Velmora::Platform {

using nlohmann::json;

LoggedPublisherSdk::LoggedPublisherSdk(std::shared_ptr<IPublisherSdk> inner, CallSink sink)
    : m_inner(std::move(inner)), m_sink(std::move(sink)) {}

void LoggedPublisherSdk::ShowAd(const std::string& position, AdCallback onComplete) {
  // Whether there is a callback must be noted here, before onComplete is moved into the lambda
  // below.
  Note({{"op", "ShowAd"}, {"position", position}, {"callback", static_cast<bool>(onComplete)}});
  // The completion is noted too, so that a log shows how each ad ended, even one nobody listens to.
  m_inner->ShowAd(position, [sink = m_sink, position, onComplete = std::move(onComplete)](const AdCompletion& done) {
    // The lambda holds its own copies of the sink and the position, so it can still write after
    // this wrapper has been replaced or the caller's string is gone.
    sink({{"op", "AdCompleted"},
          {"position", position},
          {"result", AdResultName(done.result)},
          {"code", static_cast<int>(done.result)},
          {"playAgain", done.playAgain}});
    // The inner SDK is always given a callable, so an empty callback from the game is caught here.
    // The game hears of the end after the record is written, which keeps calls it makes in
    // response later in the log.
    if (onComplete) onComplete(done);
  });
}

bool LoggedPublisherSdk::IsAdEnabled(const std::string& position, int level) {
  // Each query is recorded, including repeated ones, so polling in a loop fills the log with one
  // record per turn.
  const bool answer = m_inner->IsAdEnabled(position, level);
  Note({{"op", "IsAdEnabled"}, {"position", position}, {"level", level}, {"answer", answer}});
  return answer;
}

bool LoggedPublisherSdk::IsAdReady(const std::string& position) {
  const bool answer = m_inner->IsAdReady(position);
  Note({{"op", "IsAdReady"}, {"position", position}, {"answer", answer}});
  return answer;
}

void LoggedPublisherSdk::HideAd(const std::string& position) {
  Note({{"op", "HideAd"}, {"position", position}});
  m_inner->HideAd(position);
}

void LoggedPublisherSdk::ShowNativeAd(const std::string& position, const NativeAdFrame& frame) {
  // The frame is noted as given, with no conversion, so the numbers are in the SDK's top-left
  // pixel convention.
  Note({{"op", "ShowNativeAd"},
        {"position", position},
        {"width", frame.width},
        {"height", frame.height},
        {"x", frame.x},
        {"y", frame.y},
        {"windowWidth", frame.windowWidth},
        {"windowHeight", frame.windowHeight}});
  m_inner->ShowNativeAd(position, frame);
}

void LoggedPublisherSdk::ShowNativeAdIn(const std::string& position, Engine::Ref<Engine::GameObject> rectangle,
                                        NativeAdTiming timing) {
  // The object is looked up while the Ref is still whole; the last line moves it away.
  const Engine::GameObject* object = rectangle.Get();
  // The rectangle is noted by its transform path, or as JSON null when the Ref is empty. Both
  // branches are wrapped in json because the conditional needs one common type.
  Note({{"op", "ShowNativeAdIn"},
        {"position", position},
        {"rectangle", object != nullptr ? json(object->GetTransform().Path()) : json(nullptr)},
        {"timing", timing == NativeAdTiming::Now ? "now" : "when_ready"}});
  m_inner->ShowNativeAdIn(position, std::move(rectangle), timing);
}

std::string LoggedPublisherSdk::GetCustomSwitch(const std::string& name) {
  // Not const, so that returning it can move the text; the record gets a copy.
  std::string answer = m_inner->GetCustomSwitch(name);
  Note({{"op", "GetCustomSwitch"}, {"name", name}, {"answer", answer}});
  return answer;
}

std::string LoggedPublisherSdk::GetConfigValue(const std::string& name) {
  std::string answer = m_inner->GetConfigValue(name);
  Note({{"op", "GetConfigValue"}, {"name", name}, {"answer", answer}});
  return answer;
}

void LoggedPublisherSdk::EnableDisplayOption() {
  Note({{"op", "EnableDisplayOption"}});
  m_inner->EnableDisplayOption();
}

void LoggedPublisherSdk::SendEvent(const std::string& name, const EventAttributes& attributes) {
  // The attribute map becomes a nested JSON object, and an empty map an empty object.
  Note({{"op", "SendEvent"}, {"name", name}, {"attributes", attributes}});
  m_inner->SendEvent(name, attributes);
}

void LoggedPublisherSdk::ReportLevelStart(const std::string& level) {
  Note({{"op", "ReportLevelStart"}, {"level", level}});
  m_inner->ReportLevelStart(level);
}

void LoggedPublisherSdk::ReportLevelFinish(const std::string& level, const std::string& result) {
  Note({{"op", "ReportLevelFinish"}, {"level", level}, {"result", result}});
  m_inner->ReportLevelFinish(level, result);
}

void LoggedPublisherSdk::ReportLevelFail(const std::string& level, const std::string& result) {
  Note({{"op", "ReportLevelFail"}, {"level", level}, {"result", result}});
  m_inner->ReportLevelFail(level, result);
}

bool LoggedPublisherSdk::CallActivityBool(const std::string& function) {
  // Unlike CallActivity, this waits for the inner result before noting, so a function that throws
  // leaves no record.
  const bool answer = m_inner->CallActivityBool(function);
  Note({{"op", "CallActivityBool"}, {"function", function}, {"answer", answer}});
  return answer;
}

void LoggedPublisherSdk::CallActivity(const std::string& function) {
  Note({{"op", "CallActivity"}, {"function", function}});
  m_inner->CallActivity(function);
}

bool LoggedPublisherSdk::HasExitDialog() {
  const bool answer = m_inner->HasExitDialog();
  Note({{"op", "HasExitDialog"}, {"answer", answer}});
  return answer;
}

void LoggedPublisherSdk::ShowExitDialog() {
  Note({{"op", "ShowExitDialog"}});
  m_inner->ShowExitDialog();
}

void LoggedPublisherSdk::OpenMoreGames() {
  Note({{"op", "OpenMoreGames"}});
  m_inner->OpenMoreGames();
}

void LoggedPublisherSdk::OpenPrivacyPolicy() {
  Note({{"op", "OpenPrivacyPolicy"}});
  m_inner->OpenPrivacyPolicy();
}

void LoggedPublisherSdk::OpenUserAgreement() {
  Note({{"op", "OpenUserAgreement"}});
  m_inner->OpenUserAgreement();
}

void LoggedPublisherSdk::QuitApplication() {
  // Noted first, because the inner call may end the process and nothing after it would run.
  Note({{"op", "QuitApplication"}});
  m_inner->QuitApplication();
}

}  // namespace Velmora::Platform
