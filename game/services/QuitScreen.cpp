/*
 * Runs the exit panel as a pause of the game. OpenPanel freezes the time scale, hides the
 * cross-promotion slot and asks for the exit ads, remembering the slot's state and the old time
 * scale; Stay puts both back, and Sure quits through the SDK. The isShow flag guards the pair,
 * since a second opening would save the frozen scale 0 as the one to restore. The test tools act
 * directly on the footage flag, the coins and the saved level.
 */
#include "game/services/QuitScreen.h"

#include <charconv>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/save/SaveData.h"
#include "game/services/AdsName.h"
#include "game/services/Instances.h"
#include "game/services/OriginAdsRect.h"
#include "game/tables/LevelMaster.h"
#include "platform/Platform.h"

VELMORA_REGISTER_COMPONENT(Velmora::QuitScreen, "QuitScreen")

namespace Velmora {

using Engine::Log;

namespace {
constexpr float kOpeningSeconds = 0.2F;
constexpr float kOpeningStartScale = 0.85F;

// A fixed set of characters, so the result does not depend on the locale as std::isspace does.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A button left unset is skipped. The subscription is tied to the owner because the actions
// capture the panel and must not outlive it.
void Subscribe(const Engine::Ref<Engine::Button>& button, Engine::Component& owner, std::function<void()> action) {
  if (Engine::Button* b = button.Get()) b->OnClickAsObservable().Subscribe(std::move(action)).AddTo(owner);
}
}  // namespace

void QuitScreen::Describe(Engine::Fields<QuitScreen>& f) {
  f.Field("btn_sure", &QuitScreen::btn_sure)
      .Field("btn_stay", &QuitScreen::btn_stay)
      .Field("btn_close", &QuitScreen::btn_close)
      .Field("window", &QuitScreen::window)
      .Field("GM", &QuitScreen::GM)
      .Field("inputField", &QuitScreen::inputField)
      .Field("btn_removeAds", &QuitScreen::btn_removeAds)
      .Field("btn_addCoin", &QuitScreen::btn_addCoin)
      .Field("btn_skipLevel", &QuitScreen::btn_skipLevel);
}

bool QuitScreen::HoldsTheGame() {
  const QuitScreen* panel = LatestInstance<QuitScreen>::Get();
  return panel != nullptr && panel->isShow;
}

void QuitScreen::Awake() {
  LatestInstance<QuitScreen>::Set(*this);
  Subscribe(btn_sure, *this, [this] { Sure(); });
  Subscribe(btn_stay, *this, [this] { Stay(); });
  Subscribe(btn_close, *this, [this] { Stay(); });
  Subscribe(btn_removeAds, *this, [this] { RemoveAdsClick(); });
  Subscribe(btn_addCoin, *this, [this] { AddCoinClick(); });
  Subscribe(btn_skipLevel, *this, [this] { SkipLevelClick(); });
}

void QuitScreen::OpenPanel() {
  if (isShow) return;
  if (Engine::GameObject* tools = GM.Get()) tools->SetActive(OriginAdsRect::IsTest() || OriginAdsRect::sucaiPackage);
  GetGameObject().SetActive(true);
  isShow = true;
  // Read before the slot is hidden, because PushVisible(false) clears isPushItemOpen; Stay reopens
  // the slot only if it was open here.
  needOpenPush = OriginAdsRect::isPushItemOpen;
  if (needOpenPush) OriginAdsRect::PushVisible(false);
  OriginAdsRect::ShowAds_Portrait(AdsName::load_msg, ExitAdRate);
  Platform::Sdk().ShowAd(AdsName::exit_game);
  auto& time = GetGameObject().GetWorld().GetTime();
  // Kept so that Stay restores the scale that was in force, which need not be 1.
  _initialTimescale = time.timeScale;
  time.timeScale = 0.0F;
  PlayOpening();
}

void QuitScreen::PlayOpening() {
  Engine::GameObject* panelWindow = window.Get();
  if (panelWindow == nullptr) return;
  Engine::Transform& t = panelWindow->GetTransform();
  // Stops an earlier opening that is still running, which would go on writing the scale set next.
  Engine::Tweens::Kill(t);
  t.SetLocalScale(Engine::Vector3(kOpeningStartScale, kOpeningStartScale, 1.0F));
  // Unscaled time is needed because OpenPanel has just set the time scale to 0; a scaled tween
  // would leave the window at 0.85.
  Engine::Tweens::Scale(t, 1.0F, kOpeningSeconds)
      .SetEase(Engine::Ease::OutBack)
      .SetUpdate(Engine::TimeMode::Unscaled)
      .SetLink(*panelWindow);
}

void QuitScreen::Sure() {
  isShow = false;
  Platform::Sdk().QuitApplication();
}

void QuitScreen::Stay() {
  // A second press on either the stay or the close button ends here, so the old time scale is not
  // written again over a later change.
  if (!isShow) return;
  isShow = false;
  GetGameObject().SetActive(false);
  OriginAdsRect::HideAds(AdsName::load_msg);
  if (needOpenPush) {
    needOpenPush = false;
    OriginAdsRect::PushVisible(true);
  }
  GetGameObject().GetWorld().GetTime().timeScale = _initialTimescale;
}

void QuitScreen::RemoveAdsClick() { OriginAdsRect::sucaiPackage = true; }

void QuitScreen::AddCoinClick() { SaveData::AddCoin(TestCoins); }

// Gives nothing for text that is not a whole number, and 1 for a number outside 1 to levelCount.
// With 50 levels, " +12 " gives 12, "0", "-3" and "51" give 1, and "12a" or blank text gives
// nothing.
std::optional<int> QuitScreen::LevelFromText(const std::string& typed, int levelCount) {
  std::size_t begin = 0;
  std::size_t end = typed.size();
  while (begin < end && IsSpace(typed[begin])) ++begin;
  while (end > begin && IsSpace(typed[end - 1])) --end;
  // std::from_chars accepts a minus sign but no plus, so a plus is stepped over here.
  if (begin < end && typed[begin] == '+') ++begin;
  const char* first = typed.data() + begin;
  const char* last = typed.data() + end;
  if (first == last) return std::nullopt;
  long long number = 0;
  const auto [stop, error] = std::from_chars(first, last, number);
  // When a number is too big for the type, from_chars still moves past all its digits. A string of
  // 30 nines therefore reaches the end and becomes level 1, while "12a" stops at the letter and is
  // refused.
  if (stop != last || (error != std::errc() && error != std::errc::result_out_of_range)) return std::nullopt;
  if (error == std::errc::result_out_of_range || number < 1 || number > levelCount) return 1;
  return static_cast<int>(number);
}

void QuitScreen::SkipLevelClick() {
  Engine::InputField* field = inputField.Get();
  if (field == nullptr) return;
  const int levelCount = LevelMasterPack::Get()->Max();
  // With an empty table LevelFromText would answer 1 for any number, a level the table does not
  // have.
  if (levelCount < 1) {
    Log::Warning("the level table has no levels; the typed level is not taken");
    return;
  }
  const std::optional<int> level = LevelFromText(field->GetText(), levelCount);
  if (!level) {
    Log::Info("'{}' is not a level number; the saved level stays {}", field->GetText(), SaveData::Level());
    return;
  }
  SaveData::SetLevel(*level);
}

}  // namespace Velmora
