// The settings window over the room: haptics and music on and off (saved at
// once), and what the device brand calls for: the feedback e-mail line on a
// vivo phone, the customer-service QQ line and the publisher's more-games
// entry on an OPPO phone. The privacy policy and the user agreement are the
// publisher SDK's pages. A click on the close button or on the dimmed
// background closes the window; the room hears the same signal.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velmora::Room {

class SettingWindow final : public Engine::Behaviour {
 public:
  static constexpr const char* EmailConfigName = "Email";
  static constexpr const char* QQConfigName = "QQ";

  Engine::Ref<Engine::Image> background;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> hapticButton;
  Engine::Ref<Engine::GameObject> hapticOffIcon;
  Engine::Ref<Engine::Button> soundButton;
  Engine::Ref<Engine::GameObject> soundOnIcon;
  Engine::Ref<Engine::GameObject> soundOffIcon;
  Engine::Ref<Engine::Button> privacyButton;
  Engine::Ref<Engine::Button> userAgreementButton;
  Engine::Ref<Engine::Text> Mail;
  Engine::Ref<Engine::Text> QQ;
  Engine::Ref<Engine::GameObject> openMoreGame;
  // Switches the texts between Simplified Chinese and English (saved; every label reads its key again).
  Engine::Ref<Engine::Button> languageButton;

  // A click on the close button or on the background.
  Engine::Observable<Engine::Unit> OnCloseAsObservable();

  void OpenMoreGameClick();
  void YinsiClick();
  void UserXyClick();

  // The contact lines as the window writes them, in English or in Chinese.
  static std::string MailLine(const std::string& address, bool english);
  static std::string QQLine(const std::string& account, bool english);

  void Start() override;

  static void Describe(Engine::Fields<SettingWindow>& f);

 private:
  void OnHapticButton();
  void OnSoundButton();
  void OnLanguageButton();
  void UpdateContactLines();
  void UpdateIcons();
};

}  // namespace Velmora::Room
