// The exit panel, opened by the back key when the SDK has no exit dialog of
// its own. "Quit" leaves the game through the SDK; "stay" and the close
// button put everything back as it was: the panel and its square native ad
// go, the cross-promotion slot comes back if the panel hid it, and the time
// scale the panel found is restored (the game stands still behind it).
//
// On a test device or in footage mode it also shows the test tools: footage
// mode for the rest of the run, 500 coins, and a level typed into the field
// (a whole number; one outside the level table starts from level 1 again, so
// that no typed text leaves the game without a level to play).
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Velmora {

class QuitScreen final : public Engine::Behaviour {
 public:
  static constexpr int TestCoins = 500;
  static constexpr float ExitAdRate = 0.7F;

  Engine::Ref<Engine::Button> btn_sure;
  Engine::Ref<Engine::Button> btn_stay;
  Engine::Ref<Engine::Button> btn_close;
  // The panel's window, which pops in when the panel opens.
  Engine::Ref<Engine::GameObject> window;
  // The test tools' group.
  Engine::Ref<Engine::GameObject> GM;
  Engine::Ref<Engine::InputField> inputField;
  // The test tools' buttons (wired here rather than by the scene).
  Engine::Ref<Engine::Button> btn_removeAds;
  Engine::Ref<Engine::Button> btn_addCoin;
  Engine::Ref<Engine::Button> btn_skipLevel;

  bool isShow = false;
  bool needOpenPush = false;
  float _initialTimescale = 1.0F;

  void OpenPanel();
  // True while an exit panel is open: the game stands still behind it, and
  // nothing that would play behind it (a level's ending) may move on.
  static bool HoldsTheGame();
  void RemoveAdsClick();
  void AddCoinClick();
  void SkipLevelClick();

  // The level a typed text asks for: none unless it is a whole number
  // (spaces around it allowed); a number outside 1..levelCount gives 1.
  static std::optional<int> LevelFromText(const std::string& typed, int levelCount);

  void Awake() override;

  static void Describe(Engine::Fields<QuitScreen>& f);

 private:
  void Stay();
  void Sure();
  // The panel's pop-in, in real time (the time scale is 0 behind it).
  void PlayOpening();
};

}  // namespace Velmora
