// The desktop settings: shipped defaults, the data directory's file over them,
// command-line settings over both, and problems named by file and field.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "platform/desktop/DesktopSettings.h"
#include "tests/common/TempDir.h"

namespace Velmora::Platform {
namespace {

// Loads desktop settings in layers and checks what each layer may change. `Load` starts from the
// shipped defaults, lays the file in the scratch directory over them and puts problems into
// `report`, which is kept between loads. A bad value costs only its own field, while text that
// does not parse leaves the defaults whole. The last test applies single `KEY=VALUE` settings to a
// small base built in code, needing neither assets nor a file.
class DesktopSettingsLoad : public ::testing::Test {
 protected:
  void SetUp() override { Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()}); }
  DesktopSettings Load() { return LoadDesktopSettings(scratch.Path(), report); }
  // Joins field and message so that a whole list can be compared at once. The file is left out and
  // has to be checked separately.
  std::vector<std::string> Problems() const {
    std::vector<std::string> problems;
    for (const auto& e : report.Errors()) problems.push_back(e.field + ": " + e.message);
    return problems;
  }

  Tests::TempDir scratch;
  Engine::LoadReport report;
};

TEST_F(DesktopSettingsLoad, WithoutAFileTheShippedDefaultsServeEveryPositionTheGameUses) {
  // The scratch directory is empty here; a missing file is normal and must not be reported.
  const DesktopSettings settings = Load();
  EXPECT_TRUE(report.Ok()) << report.ToString();
  for (const char* rewarded : {"double_mfzs", "pass_mfzs", "level_fail_mfzs", "level_win_mfzs", "skin", "skin_mfzs",
                               "gift_mfzs", "box_mfzs", "sign_mfzs"})
    EXPECT_EQ(settings.KindOf(rewarded), AdKind::Rewarded) << rewarded;
  for (const char* plaque : {"activity_fail", "activity_win", "game_win", "game_fail", "level_fail", "level_win",
                             "restart_game", "extra_win", "extra_fail", "exit_game"})
    EXPECT_EQ(settings.KindOf(plaque), AdKind::Plaque) << plaque;
  EXPECT_EQ(settings.KindOf("banner"), AdKind::Banner);
  EXPECT_EQ(settings.KindOf("load_msg"), AdKind::Native);
  EXPECT_EQ(settings.KindOf("mini_video"), AdKind::Native);
  EXPECT_TRUE(settings.IsReady("double_mfzs"));
  EXPECT_EQ(settings.switches.at("vlogo"), "1");
  EXPECT_FALSE(settings.config.at("Email").empty());
  EXPECT_FALSE(settings.config.at("QQ").empty());
  // The defaults must not even name the test-device function, since only the command-line option
  // may turn it on.
  EXPECT_FALSE(settings.device.contains(kTestDeviceFunction));
}

TEST_F(DesktopSettingsLoad, TheFileReplacesWhatItNamesAndMergesMapsKeyByKey) {
  // Each entry names just part of what it touches: `double_mfzs` gives no kind, `level_win` only a
  // level, and `new_pos` is not in the defaults.
  scratch.Write(kDesktopSettingsFile, R"({
    "rewardedSeconds": 2,
    "positions": { "double_mfzs": { "ready": false }, "level_win": { "enabledFromLevel": 4 }, "new_pos": { "kind": "Rewarded", "seconds": 0.5 } },
    "config": { "QQ": "42" },
    "device": { "ISVIVO": true }
  })");
  const DesktopSettings settings = Load();
  EXPECT_TRUE(report.Ok()) << report.ToString();
  EXPECT_EQ(settings.KindOf("double_mfzs"), AdKind::Rewarded) << "kept from the defaults";
  EXPECT_FALSE(settings.IsReady("double_mfzs"));
  EXPECT_TRUE(settings.IsReady("skin"));
  EXPECT_FALSE(settings.IsEnabled("level_win", 3));
  EXPECT_TRUE(settings.IsEnabled("level_win", 4));
  // `skin` has no seconds of its own and takes the file's general 2, while `new_pos` keeps its own
  // 0.5.
  EXPECT_FLOAT_EQ(settings.CountdownOf("skin"), 2.0F);
  EXPECT_FLOAT_EQ(settings.CountdownOf("new_pos"), 0.5F);
  EXPECT_EQ(settings.config.at("QQ"), "42");
  EXPECT_FALSE(settings.config.at("Email").empty()) << "kept from the defaults";
  EXPECT_TRUE(settings.device.at("ISVIVO"));
  // The file names another device entry only; this one is still there because the map is merged,
  // not replaced.
  EXPECT_FALSE(settings.device.at("ISOPPO"));
}

TEST_F(DesktopSettingsLoad, ABrokenFieldIsNamedAndTheRestStillApplies) {
  scratch.Write(kDesktopSettingsFile, R"({
    "adsReady": "no",
    "rewardedSeconds": -3,
    "positions": { "skin": { "kind": "Video", "ready": false } },
    "device": { "ISTEST": true, "ISOPPO": true },
    "colour": "blue"
  })");
  const DesktopSettings settings = Load();
  // The problems come in alphabetical order of their fields, not in the order of the file, since
  // the JSON library keeps object keys sorted. A new bad field has to be listed in that place.
  EXPECT_EQ(Problems(), (std::vector<std::string>{
                            "adsReady: expected true or false, found a string",
                            "colour: unknown field",
                            "device.ISTEST: ISTEST is not a setting: start the game with --test-device",
                            "positions.skin.kind: unknown value \"Video\"",
                            "rewardedSeconds: expected 0 or more seconds",
                        }));
  for (const auto& error : report.Errors()) EXPECT_EQ(error.file, scratch / kDesktopSettingsFile);
  EXPECT_TRUE(settings.adsReady);
  // The refused -3 leaves the default of 5 seconds rather than being clamped to 0.
  EXPECT_FLOAT_EQ(settings.rewardedSeconds, 5.0F);
  EXPECT_EQ(settings.KindOf("skin"), AdKind::Rewarded);
  // The unknown kind beside it does not spoil this field: `ready` is applied while the kind stays
  // `Rewarded`.
  EXPECT_FALSE(settings.IsReady("skin"));
  EXPECT_TRUE(settings.device.at("ISOPPO"));
  EXPECT_FALSE(settings.device.contains("ISTEST"));
}

TEST_F(DesktopSettingsLoad, AFileThatIsNotJsonIsNamedAndTheDefaultsStay) {
  // A syntax error, and a number past every double (which the parser reports as out of range).
  for (const char* text : {"{ \"adsReady\": fals", "{ \"rewardedSeconds\": 1e999 }"}) {
    SCOPED_TRACE(text);
    // Errors add up across loads, so without this reset the second round would find two instead of
    // one.
    report = {};
    scratch.Write(kDesktopSettingsFile, text);
    const DesktopSettings settings = Load();
    ASSERT_EQ(report.Errors().size(), 1U);
    EXPECT_EQ(report.Errors()[0].file, scratch / kDesktopSettingsFile);
    EXPECT_NE(report.Errors()[0].message.find("not valid JSON"), std::string::npos);
    EXPECT_TRUE(settings.adsReady);
    EXPECT_EQ(settings.KindOf("skin"), AdKind::Rewarded);
    // Checks the number the second text tried to set, and also that the shipped default agrees
    // with the struct's own initial value.
    EXPECT_EQ(settings.rewardedSeconds, DesktopSettings{}.rewardedSeconds);
  }
}

// One row of the table: a setting as typed, then either a check on the result or the expected
// message. `holds` is null in rows that expect a problem, so it may be called only when the
// setting applies.
struct OverrideCase {
  const char* setting;
  std::function<bool(const DesktopSettings&)> holds;
  const char* problem;  // "" when it applies
};

TEST(DesktopSettingOverride, CommandLineSettingsApplyOrSayWhatIsWrong) {
  // The short names in the table work because these entries exist: `ISOPPO=true` is found among
  // the devices, `vlogo=0` among the switches. `IsPingCe` is in no map yet, so it needs its
  // `device.` prefix.
  DesktopSettings base;
  base.positions["skin"].kind = AdKind::Rewarded;
  base.switches["vlogo"] = "1";
  base.config["QQ"] = "1";
  base.device["ISOPPO"] = false;
  // A setting is split at its first equals sign, so `config.Email=a=b@example` keeps `a=b@example`
  // as its value. A value that is no usable number or boolean is taken as a string, which is why
  // `1e999` is reported as one.
  const std::vector<OverrideCase> cases = {
      {"ISOPPO=true", [](const DesktopSettings& s) { return s.device.at("ISOPPO"); }, ""},
      {"device.IsPingCe=true", [](const DesktopSettings& s) { return s.device.at("IsPingCe"); }, ""},
      {"vlogo=0", [](const DesktopSettings& s) { return s.switches.at("vlogo") == "0"; }, ""},
      {"QQ=123456", [](const DesktopSettings& s) { return s.config.at("QQ") == "123456"; }, ""},
      {"config.Email=a=b@example", [](const DesktopSettings& s) { return s.config.at("Email") == "a=b@example"; }, ""},
      {"adsReady=false", [](const DesktopSettings& s) { return !s.IsReady("skin"); }, ""},
      {"positions.skin.ready=false",
       [](const DesktopSettings& s) { return !s.IsReady("skin") && s.KindOf("skin") == AdKind::Rewarded; }, ""},
      {"rewardedSeconds=2.5", [](const DesktopSettings& s) { return s.rewardedSeconds == 2.5F; }, ""},
      {"exitDialog=true", [](const DesktopSettings& s) { return s.exitDialog; }, ""},
      {"rewardedSeconds=-1", nullptr, "expected 0 or more seconds"},
      {"rewardedSeconds=1e999", nullptr, "expected a number of seconds, found a string"},
      {"adsReady=maybe", nullptr, "expected true or false, found a string"},
      {"ISTEST=true", nullptr, "ISTEST is not a setting: start the game with --test-device"},
      {"nothing=1", nullptr, "unknown field"},
      {"novalue", nullptr, "expected KEY=VALUE"},
      {"=1", nullptr, "expected KEY=VALUE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    // A fresh copy for each row, so that one setting cannot influence the next.
    DesktopSettings settings = base;
    Engine::LoadReport report;
    ApplyDesktopSetting(settings, c.setting, report);
    if (*c.problem == '\0') {
      EXPECT_TRUE(report.Ok()) << report.ToString();
      EXPECT_TRUE(c.holds(settings));
    } else {
      // Exactly one error is asserted before it is read, because indexing an empty list would be
      // undefined.
      ASSERT_EQ(report.Errors().size(), 1U);
      EXPECT_EQ(report.Errors()[0].message, c.problem);
      // With no file behind the setting, the error's file field holds the option as typed, so the
      // player can see which one was wrong.
      EXPECT_EQ(report.Errors()[0].file, std::string("--sdk ") + c.setting);
    }
  }
}

}  // namespace
}  // namespace Velmora::Platform
