/*
 * Plays rewarded videos through the platform SDK and makes sure each request is answered at most
 * once. The named variants choose a position and pass through Play, the shop ones after a
 * readiness check. Play claims the position in the current world's AdPlayback, then gives the SDK
 * a callback that shares a PlayingTicket. Whichever comes first, the SDK's answer or the loss of
 * the callback, settles the request and frees the position.
 */
#include "game/services/AdManager.h"

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "game/common/StartupOrder.h"
#include "game/flow/SoundsManager.h"
#include "game/save/SaveData.h"
#include "game/services/AdPlayback.h"
#include "game/services/OriginAdsRect.h"
#include "game/services/TipsPanel.h"
#include "platform/Platform.h"

namespace Velmora {

using Engine::Log;

namespace {

// Runs while statics are initialised, so the hook is in place before start-up hooks are run. The
// comma expression only gives the constant a value.
[[maybe_unused]] const bool registered =
    (Engine::StartupHooks::Register(StartupOrder::AdManager, "AdManager.Initialize", [] { AdManager::Initialize(); }),
     true);

// What the caller hears when a video ends without a reward: nothing, or onClose(false).
enum class Unrewarded { Silent, ReportFalse };

// Travels with a request's callback. When the SDK drops the callback without
// calling it (or after calling it), the position is free again; a request that
// must hear of every unrewarded end is told false once when it is dropped unanswered.
// Once the world that asked is gone, the ticket answers nothing and tells no one.
class PlayingTicket {
 public:
  PlayingTicket(std::weak_ptr<AdPlayback::Playing> owner, std::string placement, int number,
                std::function<void()> onDropped)
      : m_owner(std::move(owner)),
        m_placement(std::move(placement)),
        m_number(number),
        m_onDropped(std::move(onDropped)) {}
  ~PlayingTicket() {
    const bool ownerAlive = !m_owner.expired();
    AdPlayback::End(m_owner, m_placement, m_number);
    // An answered ticket has nothing left to report, since the SDK callback dealt with the result
    // itself.
    if (m_answered || !m_onDropped || !ownerAlive) return;
    // A destructor is noexcept by default, so an exception leaving it would end the program; it is
    // logged here instead.
    try {
      m_onDropped();
    } catch (const std::exception& e) {
      Log::Error("the close of the dropped rewarded ad '{}' failed: {}", m_placement, e.what());
    }
  }
  // A copy would end the request and report the drop a second time, so the callback's copies share
  // one ticket through a shared_ptr.
  PlayingTicket(const PlayingTicket&) = delete;
  PlayingTicket& operator=(const PlayingTicket&) = delete;

  // Answers true the first time only, while the world that asked still lives:
  // an SDK that reports twice is heard once, and one that reports after the game closed is not heard.
  bool Answer() {
    if (m_answered) return false;
    // Set before the owner is checked, so a late answer also keeps the destructor from reporting a
    // drop.
    m_answered = true;
    if (m_owner.expired()) return false;
    // The position is released before the caller's onClose runs, so that callback can ask for the
    // same position again.
    AdPlayback::End(m_owner, m_placement, m_number);
    return true;
  }

 private:
  std::weak_ptr<AdPlayback::Playing> m_owner;
  std::string m_placement;
  int m_number = 0;
  std::function<void()> m_onDropped;
  bool m_answered = false;
};

bool GrantsWithoutVideo() { return OriginAdsRect::IsPingCe() || OriginAdsRect::sucaiPackage; }

void Play(const std::string& placement, AdManager::OnClose onClose, Unrewarded unrewarded) {
  // Comes before any look at the world or at what is playing: this path claims no position, adds
  // no play-again coins and plays no sound.
  if (GrantsWithoutVideo()) {
    if (onClose) onClose(true);
    return;
  }
  Engine::World* world = Engine::World::CurrentOrNull();
  if (world == nullptr || world->IsShuttingDown()) {
    Log::Info("the game is closing; the rewarded ad '{}' is not asked for", placement);
    return;
  }
  AdPlayback& playback = world->GetSystem<AdPlayback>();
  if (playback.IsPlaying(placement)) {
    Log::Info("the rewarded ad '{}' is already playing; the second request is ignored", placement);
    return;
  }
  const int number = playback.Begin(placement);
  std::function<void()> onDropped;
  // Copies onClose, so it must stand before the SDK callback below moves the original away. A
  // silent request leaves onDropped empty, and its ticket then only frees the position.
  if (unrewarded == Unrewarded::ReportFalse && onClose) onDropped = [onClose] { onClose(false); };
  auto ticket = std::make_shared<PlayingTicket>(playback.Handle(), placement, number, std::move(onDropped));
  // The ticket lives as long as some copy of this callback does; when the SDK lets go of the last
  // one, its destructor handles the drop.
  Platform::Sdk().ShowAd(
      placement, [placement, onClose = std::move(onClose), unrewarded, ticket](const Platform::AdCompletion& done) {
        if (!ticket->Answer()) return;
        if (done.result != Platform::AdResult::Success) {
          if (unrewarded == Unrewarded::ReportFalse && onClose) onClose(false);
          return;
        }
        // Added and saved before onClose, so the caller already sees the new purse: 50 coins have
        // become 250.
        if (done.playAgain) {
          SaveData::AddCoin(AdManager::PlayAgainCoins);
          SaveData::Apply();
        }
        if (onClose) onClose(true);
        if (placement == "skin" || placement == "gift_mfzs")
          if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_friendlySound();
      });
}

// When no video is ready the request ends here and onClose is not called, whether or not there is
// a panel to show the tip.
void PlayWhenReady(const std::string& placement, AdManager::OnClose onClose) {
  if (!OriginAdsRect::IsAdReady(placement)) {
    if (TipsPanel* tips = TipsPanel::Instance())
      tips->DisPlay(AdManager::NotReadyTip, AdManager::NotReadyTipRiseSeconds);
    return;
  }
  Play(placement, std::move(onClose), Unrewarded::Silent);
}

}  // namespace

void AdManager::Initialize() {}

void AdManager::ShowInterstitial(const std::function<void()>& onClose) {
  if (onClose) onClose();
}

void AdManager::ShowRewardedAd(const std::string& placement, OnClose onClose) {
  Play(placement, std::move(onClose), Unrewarded::Silent);
}

void AdManager::ShowRewardedAd_AdditionalReward(OnClose onClose) { ShowRewardedAd("double_mfzs", std::move(onClose)); }
void AdManager::ShowRewardedAd_GameClearReward(OnClose onClose) {
  Play("pass_mfzs", std::move(onClose), Unrewarded::ReportFalse);
}
void AdManager::ShowRewardedAd_BonusLevelReward(OnClose onClose) {
  ShowRewardedAd("level_fail_mfzs", std::move(onClose));
}
void AdManager::ShowRewardedAd_RelationReward(OnClose onClose) { ShowRewardedAd("level_win_mfzs", std::move(onClose)); }
// This offer and the next two share the position "skin", so while one of them is playing a request
// from the others is ignored.
void AdManager::ShowRewardedAd_GiftFromHer(OnClose onClose) { ShowRewardedAd("skin", std::move(onClose)); }
void AdManager::ShowRewardedAd_FakeReward(OnClose onClose) { ShowRewardedAd("skin", std::move(onClose)); }
void AdManager::ShowRewardedAd_PickFlower(OnClose onClose) { ShowRewardedAd("skin", std::move(onClose)); }
void AdManager::ShowRewardedAd_Shopping(OnClose onClose) { ShowRewardedAd("skin_mfzs", std::move(onClose)); }
void AdManager::ShowRewardedAd_FurnitureInShop(OnClose onClose) {
  PlayWhenReady(FurnitureShopPosition, std::move(onClose));
}
void AdManager::ShowRewardedAd_MaleSkinInSkinScreen(OnClose onClose) {
  PlayWhenReady(SkinScreenPosition, std::move(onClose));
}
void AdManager::ShowRewardedAd_FemaleSkinInSkinScreen(OnClose onClose) {
  PlayWhenReady(SkinScreenPosition, std::move(onClose));
}

void AdManager::ShowCrossPromo() {
  OriginAdsRect::PushVisible(true);
  IsCrossPromoActive = true;
}

void AdManager::HideCrossPromo() {
  OriginAdsRect::PushVisible(false);
  IsCrossPromoActive = false;
}

// Rewarded videos stay available, because Play does not look at this setting.
void AdManager::DisableAds() {
  SaveData::SetEnableAds(false);
  HideCrossPromo();
}

// False as well when there is no playback to ask. Requests rewarded without a video never show up
// here, since they return before Begin.
bool AdManager::IsPlaying(const std::string& placement) {
  const AdPlayback* playback = AdPlayback::OfCurrentWorld();
  return playback != nullptr && playback->IsPlaying(placement);
}

}  // namespace Velmora
