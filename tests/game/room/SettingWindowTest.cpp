// The shipped settings window, played headless under a canvas: what each
// device brand shows, the two switches (written to disk at once, with their
// icons, haptics and music), the close signal, and the publisher's pages.
#include "game/room/SettingWindow.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/SoundsManager.h"
#include "game/save/SaveData.h"
#include "game/text/LocalizeTextMaster.h"
#include "game/text/TextLanguage.h"
#include "tests/common/UiTestKit.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

using Engine::GameObject;
using Platform::HapticKind;
using Room::SettingWindow;

// Opens the settings window under a canvas of its own and works it with taps at the places where
// its parts are drawn. Brand answers, config values and saved switches are set before Open, so
// that the window starts with them. After the taps, the results are read from the visible objects,
// the save and the calls the platform recorded. Tests with several rounds destroy the canvas and
// let a frame pass before they open the next window.
class SettingWindowTest : public ServicesTest {
 protected:
  // The window under a canvas, shown as the room shows it; Start runs on the next frame.
  SettingWindow& Open(std::optional<Engine::SystemLanguage> language = std::nullopt) {
    Engine::Canvas& canvas = MakeCanvas(*world);
    GameObject* root = Engine::Instantiate(*Engine::Prefab::Load("SettingWindow"), &canvas.GetTransform());
    EXPECT_NE(root, nullptr);
    root->SetActive(true);
    // The labels looked their texts up when they woke; the window reads the language when it starts.
    if (language) LocalizeTextMaster::Instance()->language = *language;
    Frames(1);
    window = root->GetComponent<SettingWindow>();
    return *window;
  }
  GameObject& Find(const std::string& path) {
    // Paths start below the window's root, so they begin with "SettingPanel" or
    // "SettingBackground".
    Engine::Transform* found = window->GetTransform().Find(path);
    if (found == nullptr) throw std::runtime_error("no object '" + path + "' in the settings window");
    return found->GetGameObject();
  }
  bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
  // A tap at the centre of an object's rectangle, as a finger makes it.
  void TapOn(const std::string& path) { Tap(*world, Engine::RectTransform::Of(Find(path)).ScreenRect().Center()); }
  // What a new launch would read: the file store without its cache.
  bool OnDisk(bool (*read)()) {
    // Must come before the read. That is why the getter is passed as a function: a value passed in
    // would have been read before the reopening.
    sandbox.Reopen();
    return read();
  }
  // Holds everything played since the test began, as nothing here clears it; a test with several
  // rounds has to cut off the earlier part itself.
  std::vector<HapticKind> Played() const { return platform.bridge->Script().Played(); }

  // Set by Open and used by Find, Shown and TapOn, so Open has to come first. It points to the
  // window opened last and is no longer valid once that window's canvas has been destroyed.
  SettingWindow* window = nullptr;
};

TEST_F(SettingWindowTest, TheContactLinesAndMoreGamesFollowTheDeviceBrandAndTheTextLanguage) {
  struct Case {
    bool vivo;
    bool oppo;
    std::optional<Engine::SystemLanguage> language;
    const char* mail;  // null: hidden
    const char* qq;
    bool moreGames;
  };
  // A vivo device shows the mail line alone; an oppo device shows the QQ line and the button for
  // more games; other devices show none of the three. The language changes just the words before
  // the address or number.
  const std::vector<Case> cases = {
      {false, false, std::nullopt, nullptr, nullptr, false},
      {true, false, std::nullopt, "反馈邮箱:help@example.com", nullptr, false},
      {true, false, Engine::SystemLanguage::English, "Mail:help@example.com", nullptr, false},
      {false, true, std::nullopt, nullptr, "客服QQ:12345", true},
      {false, true, Engine::SystemLanguage::English, nullptr, "QQ:12345", true},
  };
  // Both values are there in all rounds, so a hidden line is hidden because of the brand and not
  // because its text is missing.
  Script().SetConfigValue("Email", "help@example.com");
  Script().SetConfigValue("QQ", "12345");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "vivo " << c.vivo << ", oppo " << c.oppo << ", english "
                                      << c.language.has_value());
    // Both answers are set in each round, so that the brand of the round before doesn't carry
    // over.
    Script().SetActivityAnswer("ISVIVO", c.vivo);
    Script().SetActivityAnswer("ISOPPO", c.oppo);
    Open(c.language);
    EXPECT_EQ(Shown("SettingPanel/Mail"), c.mail != nullptr);
    if (c.mail != nullptr) {
      EXPECT_EQ(window->Mail->GetText(), c.mail);
    }
    EXPECT_EQ(Shown("SettingPanel/QQ"), c.qq != nullptr);
    if (c.qq != nullptr) {
      EXPECT_EQ(window->QQ->GetText(), c.qq);
    }
    EXPECT_EQ(Shown("SettingPanel/OpenMoreGame"), c.moreGames);
    // The privacy links are there on every device.
    EXPECT_TRUE(Shown("SettingPanel/PrivacyButton"));
    EXPECT_TRUE(Shown("SettingPanel/UserAgreementButton"));
    // Destroys the canvas, and the window with it; the frame that follows lets this finish before
    // the next window opens.
    Engine::Destroy(&window->GetTransform().Parent()->GetGameObject());
    Frames(1);
  }
}

TEST_F(SettingWindowTest, TheHapticSwitchShowsOnlyWhereTheDeviceCanVibrate) {
  for (bool supported : {true, false}) {
    platform.bridge->Script().SetHapticSupported(supported);
    Open();
    EXPECT_EQ(Shown("SettingPanel/HapticGroup"), supported);
    // The sound switch doesn't depend on vibration, so it must stay in both rounds.
    EXPECT_TRUE(Shown("SettingPanel/SoundGroup"));
    Engine::Destroy(&window->GetTransform().Parent()->GetGameObject());
    Frames(1);
  }
}

TEST_F(SettingWindowTest, TheIconsShowTheSavedSwitchesWhenTheWindowStarts) {
  // The two switches get opposite values, so icons wired to the wrong switch would be noticed.
  SaveData::SetEnableHaptic(false);
  SaveData::SetEnableMusic(true);
  Open();
  EXPECT_TRUE(Shown("SettingPanel/HapticGroup/HapticButton/HapticOffIcon"));
  EXPECT_FALSE(Shown("SettingPanel/SoundGroup/SoundButton/SoundOffIcon"));
  EXPECT_TRUE(Shown("SettingPanel/SoundGroup/SoundButton/SoundOnIcon"));
}

TEST_F(SettingWindowTest, TheHapticSwitchIsWrittenAtOnceAndTurningItOnGivesOneMediumImpact) {
  Open();
  // The taps below assume that haptics start switched on, as they are in a fresh save.
  ASSERT_TRUE(SaveData::EnableHaptic());
  TapOn("SettingPanel/HapticGroup/HapticButton");
  EXPECT_FALSE(OnDisk(SaveData::EnableHaptic));
  EXPECT_TRUE(Shown("SettingPanel/HapticGroup/HapticButton/HapticOffIcon"));
  // Switching haptics off must not vibrate.
  EXPECT_TRUE(Played().empty());

  TapOn("SettingPanel/HapticGroup/HapticButton");
  EXPECT_TRUE(OnDisk(SaveData::EnableHaptic));
  EXPECT_FALSE(Shown("SettingPanel/HapticGroup/HapticButton/HapticOffIcon"));
  // The list covers both taps, so one entry means that the second tap alone vibrated, and just
  // once.
  EXPECT_EQ(Played(), std::vector<HapticKind>{HapticKind::MediumImpact});
}

TEST_F(SettingWindowTest, TheSoundSwitchIsWrittenAtOnceSwitchesTheMusicAndVibratesOnlyWithHapticsOn) {
  struct Case {
    bool haptics;
    bool musicBefore;
    int impacts;
  };
  // A vibration needs haptics on and the music being switched on: only {true, false} gives one. In
  // {true, true} the tap switches the music off, which stays silent even with haptics on.
  const std::vector<Case> cases = {{true, false, 1}, {false, false, 0}, {true, true, 0}, {false, true, 0}};
  // The window's sound button acts on this manager, and the test reaches it through Instance, so
  // it must exist before the first round.
  GameObject* sounds = Engine::Instantiate(*Engine::Prefab::Load("SoundsManager"));
  ASSERT_NE(sounds, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "haptics " << c.haptics << ", music before " << c.musicBefore);
    // Remembers how many haptics earlier rounds played, so that this round's can be cut out below.
    const size_t before = Played().size();
    SaveData::SetEnableHaptic(c.haptics);
    SaveData::SetEnableMusic(c.musicBefore);
    // Brings the player into line with the saved switch, so that the tap starts from a matching
    // state.
    SoundsManager::Instance()->EnableBgm(c.musicBefore);
    Open();
    TapOn("SettingPanel/SoundGroup/SoundButton");
    EXPECT_EQ(OnDisk(SaveData::EnableMusic), !c.musicBefore);
    EXPECT_EQ(Shown("SettingPanel/SoundGroup/SoundButton/SoundOffIcon"), c.musicBefore);
    EXPECT_EQ(SoundsManager::Instance()->bgm->IsPlaying(), !c.musicBefore);
    const std::vector<HapticKind> all = Played();
    // Takes what was added in this round. In the second round one impact is left from the first:
    // before is 1, the full list still has 1 entry, and the slice is empty as expected.
    const std::vector<HapticKind> played(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(played, std::vector<HapticKind>(static_cast<size_t>(c.impacts), HapticKind::MediumImpact));
    Engine::Destroy(&window->GetTransform().Parent()->GetGameObject());
    Frames(1);
  }
}

TEST_F(SettingWindowTest, TheCloseButtonAndTheBackgroundCloseTheWindowAndTellTheRoomButThePanelDoesNot) {
  for (const char* closer : {"SettingPanel/SettingClose", "SettingBackground"}) {
    SCOPED_TRACE(closer);
    Open();
    int closes = 0;
    // Bound to the window, so the subscription ends with it; the window is destroyed before this
    // round's counter goes out of scope.
    window->OnCloseAsObservable().Subscribe([&] { ++closes; }).AddTo(*window);
    // A tap on the panel away from its buttons (its top left corner) is not a tap on the background.
    const Engine::Rect panel = Engine::RectTransform::Of(Find("SettingPanel")).ScreenRect();
    // Screen y grows upwards, so YMax - 120 is a point 120 below the panel's top edge, and 40 in
    // from its left.
    Tap(*world, {panel.x + 40.0F, panel.YMax() - 120.0F});
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(window->GetGameObject().ActiveInHierarchy());
    // The middle of the background lies behind the panel, so TapOn would hit the panel; the
    // background needs a point in the screen's corner.
    if (std::string(closer) == "SettingBackground")
      Tap(*world, {4.0F, 4.0F});  // the dimmed screen below the panel
    else
      TapOn(closer);
    EXPECT_EQ(closes, 1);
    // The window is switched off, not destroyed, so it can still be read here.
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    Engine::Destroy(&window->GetTransform().Parent()->GetGameObject());
    Frames(1);
  }
}

TEST_F(SettingWindowTest, ThePrivacyUserAgreementAndMoreGamesButtonsOpenThePublishersPages) {
  // The button for more games is shown on this brand, and the last tap needs it visible.
  Script().SetActivityAnswer("ISOPPO", true);
  Open();
  // Cleared after Open, so that just the calls caused by the three taps are left.
  Sdk().ClearCalls();
  TapOn("SettingPanel/PrivacyButton");
  TapOn("SettingPanel/UserAgreementButton");
  TapOn("SettingPanel/OpenMoreGame");
  std::vector<std::string> pages;
  // Other calls made along the way are ignored, but the order of the pages must match the order of
  // the taps.
  for (const std::string& op : Sdk().Ops())
    if (op.starts_with("Open")) pages.push_back(op);
  EXPECT_EQ(pages, (std::vector<std::string>{"OpenPrivacyPolicy", "OpenUserAgreement", "OpenMoreGames"}));
}

TEST_F(SettingWindowTest, ThePanelStaysClearOfTheSquareNativeAdTheRoomOpensUnderIt) {
  // The room opens "load_msg" at 0.7 of the width under the window; on tall screens it grows.
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{540, 960}, {540, 1170}, {720, 960}, {1080, 2400}}) {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    // Set before Open, so that the window is laid out for this size from the start.
    ScreenSizeGuard screen(width, height);
    Open();
    Frames(30);  // the panel's pop-in is over
    const auto ad = OriginAdsRect::PlacePortrait(width, height, 0.7F).frame;
    // There may be no frame for the ad; stop here then, as the lines below read through it.
    ASSERT_TRUE(ad);
    const Engine::Rect panel = Engine::RectTransform::Of(Find("SettingPanel")).ScreenRect();
    // The ad's y counts down from the top and the panel's counts up from the bottom, so height -
    // ad->y turns one into the other. If the ad's top were at 600 on a screen 960 high, the panel
    // would have to start at 360 or higher.
    EXPECT_GE(panel.y, static_cast<float>(height - ad->y)) << "the panel's bottom is above the ad's top";
    EXPECT_LE(panel.YMax(), static_cast<float>(height));
    Engine::Destroy(&window->GetTransform().Parent()->GetGameObject());
    Frames(1);
  }
}

TEST_F(SettingWindowTest, NineQuickTapsOnTheTitleOpenTheSdksDebugDialog) {
  Open();
  // A fixed starting time: the pace of the taps then depends on the steps below and not on how
  // fast the test runs.
  world->GetClock().Set(Engine::Clock::FromUnixSeconds(1'700'000'000));
  auto dialogs = [&] {
    int count = 0;
    // The comparison adds 1 or 0. A call without a "function" entry reads as an empty name and
    // isn't counted.
    for (const auto& call : Sdk().CallsOf("CallActivity")) count += call.value("function", "") == "screenDebugDialog";
    return count;
  };
  for (int tap = 1; tap <= 9; ++tap) {
    // Checked before each tap, the ninth included, so a dialog that came after eight taps would
    // fail.
    EXPECT_EQ(dialogs(), 0) << "before tap " << tap;
    // With 400 ms before each tap, the first and the ninth are 8 x 400 = 3200 ms apart.
    world->GetClock().Advance(std::chrono::milliseconds(400));
    TapOn("SettingPanel/SettingTitle");
  }
  Frames(1);
  EXPECT_EQ(dialogs(), 1);
  EXPECT_TRUE(window->GetGameObject().ActiveInHierarchy()) << "the title is not the background";
}

// The language switch: saved at once, in force at once (every label of the window, the contact line and a label
// of another object read their texts again), and back to Chinese on a second tap.
TEST_F(SettingWindowTest, TheLanguageSwitchIsSavedAtOnceAndEveryLabelReadsItsKeyAgain) {
  Script().SetActivityAnswer("ISVIVO", true);
  Script().SetConfigValue("Email", "help@example.com");
  Open();
  // A second window outside the canvas, never tapped; its labels stand for those elsewhere in the
  // game.
  GameObject* other = Engine::Instantiate(*Engine::Prefab::Load("SettingWindow"));
  ASSERT_NE(other, nullptr);
  other->SetActive(true);
  // Takes the root as a parameter because Find looks only inside the window opened by Open.
  const auto text = [](GameObject& root, const std::string& path) {
    return root.GetTransform().Find(path)->GetGameObject().GetComponent<Engine::Text>()->GetText();
  };
  GameObject& mine = window->GetGameObject();
  EXPECT_EQ(text(mine, "SettingPanel/SettingTitle"), "设置");
  EXPECT_EQ(text(mine, "SettingPanel/LanguageButton/LanguageButtonLabel"), "中文");
  EXPECT_EQ(window->Mail->GetText(), "反馈邮箱:help@example.com");

  TapOn("SettingPanel/LanguageButton");
  EXPECT_EQ(TextLanguage::Current(), Engine::SystemLanguage::English);
  EXPECT_EQ(text(mine, "SettingPanel/SettingTitle"), "Settings");
  EXPECT_EQ(text(mine, "SettingPanel/HapticGroup/HapticGroupLabel"), "Vibration");
  EXPECT_EQ(text(mine, "SettingPanel/LanguageButton/LanguageButtonLabel"), "English");
  EXPECT_EQ(text(*other, "SettingPanel/SoundGroup/SoundGroupLabel"), "Sound") << "a label elsewhere reads it too";
  // This line is put together from a prefix and the configured address, so the window must build
  // it again on a switch.
  EXPECT_EQ(window->Mail->GetText(), "Mail:help@example.com");
  // Drops the cache first, so the two checks below read what is on disk.
  sandbox.Reopen();
  EXPECT_EQ(SaveData::TextLanguage(), "en") << "written at once";
  EXPECT_EQ(TextLanguage::Current(), Engine::SystemLanguage::English) << "and read again by a new launch";

  TapOn("SettingPanel/LanguageButton");
  // The second tap goes back to the first language, so the button moves between two and does not
  // need a reopened window.
  EXPECT_EQ(text(mine, "SettingPanel/SettingTitle"), "设置");
  sandbox.Reopen();
  EXPECT_EQ(SaveData::TextLanguage(), "zh");
}

}  // namespace
}  // namespace Velmora::Tests
