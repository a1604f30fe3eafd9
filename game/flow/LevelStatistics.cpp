/*
 * Passes level starts, finishes and fails to the platform SDK as text.
 */
#include "game/flow/LevelStatistics.h"

#include <string>

#include "platform/Platform.h"

namespace Velmora {

void LevelStatistics::ReportStart(int level) {
  const std::string text = std::to_string(level);
  auto& sdk = Platform::Sdk();
  // A start is reported twice over, first as a custom event and then through the SDK's own level
  // call.
  sdk.SendEvent("self_Start", {{"level", text}, {"start", "1"}});
  sdk.ReportLevelStart(text);
}

void LevelStatistics::ReportFinish(int level) { Platform::Sdk().ReportLevelFinish(std::to_string(level), "1"); }

void LevelStatistics::ReportFail(int level) { Platform::Sdk().ReportLevelFail(std::to_string(level), "0"); }

}  // namespace Velmora
