// The hidden way to the publisher SDK's own debug dialog: a button (usually
// an unmarked corner of a screen) that opens it after nine clicks, each
// within a second of the one before. The first click only starts the count;
// a longer pause starts it again.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"

namespace Velmora {

class TouchLong final : public Engine::Behaviour {
 public:
  static constexpr int QuickClicksBeforeDialog = 7;  // counted clicks beyond this open the dialog
  static constexpr double QuickClickSeconds = 1.0;
  static constexpr const char* DebugDialogFunction = "screenDebugDialog";

  Engine::Clock::TimePoint lastClickTime = Engine::Clock::TimePoint::min();
  int click = 0;
  bool isShowDebug = false;

  void Start() override;
  void Update() override;
  // One click of the button.
  void OnClick();

  static void Describe(Engine::Fields<TouchLong>&) {}
};

}  // namespace Velmora
