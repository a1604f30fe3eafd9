/*
 * Runs a settings panel whose state lives elsewhere: the haptics and music switches in SaveData,
 * the language in TextLanguage. Start does the one-time work, setting what the device shows and
 * subscribing the buttons; after that each click handler changes the stored value and redraws from
 * it. UpdateIcons and UpdateContactLines keep no copies of their own, so they can be called again
 * at any time. Unset references are skipped, so a layout may lack some of the parts.
 */
#include "game/room/SettingWindow.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/flow/SoundsManager.h"
#include "game/save/SaveData.h"
#include "game/services/HapticManager.h"
#include "game/services/OriginAdsRect.h"
#include "game/text/LocalizeTextMaster.h"
#include "game/text/TextLanguage.h"
#include "platform/Platform.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::SettingWindow, "SettingWindow")

namespace Velmora::Room {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Overload for component references: it switches the component's whole GameObject, not just the
// component.
template <class T>
void SetShown(const Engine::Ref<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
}

// AddTo ties the subscription to the owner, which matters because the actions passed in capture
// the window's raw `this`.
void OnClick(const Engine::Ref<Engine::Button>& button, Engine::Component& owner, std::function<void()> action) {
  if (Engine::Button* b = button.Get()) b->OnClickAsObservable().Subscribe(std::move(action)).AddTo(owner);
}

bool TextsInEnglish() { return LocalizeTextMaster::Instance()->language == Engine::SystemLanguage::English; }
}  // namespace

void SettingWindow::Describe(Engine::Fields<SettingWindow>& f) {
  f.Field("background", &SettingWindow::background)
      .Field("closeButton", &SettingWindow::closeButton)
      .Field("hapticButton", &SettingWindow::hapticButton)
      .Field("hapticOffIcon", &SettingWindow::hapticOffIcon)
      .Field("soundButton", &SettingWindow::soundButton)
      .Field("soundOnIcon", &SettingWindow::soundOnIcon)
      .Field("soundOffIcon", &SettingWindow::soundOffIcon)
      .Field("privacyButton", &SettingWindow::privacyButton)
      .Field("userAgreementButton", &SettingWindow::userAgreementButton)
      .Field("Mail", &SettingWindow::Mail)
      .Field("QQ", &SettingWindow::QQ)
      .Field("openMoreGame", &SettingWindow::openMoreGame)
      .Field("languageButton", &SettingWindow::languageButton);
}

// Merges whichever of the two click sources are set. With neither set it returns a stream that
// never fires, so callers can subscribe without a check.
Engine::Observable<Engine::Unit> SettingWindow::OnCloseAsObservable() {
  std::vector<Engine::Observable<Engine::Unit>> sources;
  if (Engine::Button* close = closeButton.Get()) sources.push_back(close->OnClickAsObservable());
  if (Engine::Image* bg = background.Get())
    sources.push_back(Engine::OnPointerClickAsObservable(bg->GetGameObject()).AsUnit());
  if (sources.empty()) return Engine::Observable<Engine::Unit>::Never();
  return Engine::Merge(std::move(sources));
}

std::string SettingWindow::MailLine(const std::string& address, bool english) {
  return (english ? "Mail:" : "反馈邮箱:") + address;
}

// The label depends on the language, the account is appended unchanged: "123" gives "QQ:123" in
// English.
std::string SettingWindow::QQLine(const std::string& account, bool english) {
  return (english ? "QQ:" : "客服QQ:") + account;
}

void SettingWindow::Start() {
  // The button's parent is switched, so anything else under that parent disappears with it where
  // haptics are unsupported.
  if (Engine::Button* haptic = hapticButton.Get())
    if (Engine::Transform* parent = haptic->GetTransform().Parent())
      parent->GetGameObject().SetActive(HapticManager::IsSupported());
  UpdateIcons();

  UpdateContactLines();
  SetShown(openMoreGame, OriginAdsRect::isOppo());

  // Closing deactivates the object and does not destroy it.
  OnCloseAsObservable().Subscribe([this] { GetGameObject().SetActive(false); }).AddTo(*this);
  OnClick(hapticButton, *this, [this] { OnHapticButton(); });
  OnClick(soundButton, *this, [this] { OnSoundButton(); });
  OnClick(privacyButton, *this, [this] { YinsiClick(); });
  OnClick(userAgreementButton, *this, [this] { UserXyClick(); });
  OnClick(languageButton, *this, [this] { OnLanguageButton(); });
  // The contact lines are composed in code, not read from a text key, so a language change has to
  // rebuild them here.
  TextLanguage::ChangedAsObservable().Subscribe([this](Engine::SystemLanguage) { UpdateContactLines(); }).AddTo(*this);
  if (Engine::GameObject* more = openMoreGame.Get())
    if (auto* button = more->GetComponent<Engine::Button>())
      button->OnClickAsObservable().Subscribe([this] { OpenMoreGameClick(); }).AddTo(*this);
}

// The two brand checks are independent, and a line is only ever switched on here, never off. Each
// call reads the config value again.
void SettingWindow::UpdateContactLines() {
  if (OriginAdsRect::isVivo()) {
    const std::string email = Platform::Sdk().GetConfigValue(EmailConfigName);
    SetShown(Mail, true);
    if (Engine::Text* mail = Mail.Get()) mail->SetText(MailLine(email, TextsInEnglish()));
  }
  if (OriginAdsRect::isOppo()) {
    const std::string account = Platform::Sdk().GetConfigValue(QQConfigName);
    SetShown(QQ, true);
    if (Engine::Text* qq = QQ.Get()) qq->SetText(QQLine(account, TextsInEnglish()));
  }
}

void SettingWindow::OnLanguageButton() {
  // Anything other than English counts as "not English", so the first click from a third language
  // leads to English and the next to Simplified Chinese.
  const bool english = TextLanguage::Current() == Engine::SystemLanguage::English;
  TextLanguage::Choose(english ? Engine::SystemLanguage::ChineseSimplified : Engine::SystemLanguage::English);
  LocalizeTextMaster::Instance()->language = TextLanguage::Current();
  if (SaveData::EnableHaptic()) HapticManager::ImpactMedium();
}

void SettingWindow::UpdateIcons() {
  // The icons are the "off" marks, hence the negation: haptics enabled hides its icon.
  SetShown(hapticOffIcon, !SaveData::EnableHaptic());
  SetShown(soundOffIcon, !SaveData::EnableMusic());
}

void SettingWindow::OnHapticButton() {
  SaveData::SetEnableHaptic(!SaveData::EnableHaptic());
  // The window promises its switches are kept: written now, not at the next checkpoint.
  SaveData::Apply();
  UpdateIcons();
  // Read after the flip, so switching haptics on answers with a pulse and switching them off stays
  // still.
  if (SaveData::EnableHaptic()) HapticManager::ImpactMedium();
}

void SettingWindow::OnSoundButton() {
  // The new value is worked out once and then used for the save, the pulse and the background
  // music, so the three agree.
  const bool music = !SaveData::EnableMusic();
  SaveData::SetEnableMusic(music);
  SaveData::Apply();
  UpdateIcons();
  // The impact goes through the haptics switch: none while haptics are off.
  if (music) HapticManager::ImpactMedium();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->EnableBgm(music);
}

void SettingWindow::OpenMoreGameClick() { Platform::Sdk().OpenMoreGames(); }
void SettingWindow::YinsiClick() { Platform::Sdk().OpenPrivacyPolicy(); }
void SettingWindow::UserXyClick() { Platform::Sdk().OpenUserAgreement(); }

}  // namespace Velmora::Room
