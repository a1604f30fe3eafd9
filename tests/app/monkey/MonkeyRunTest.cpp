// The monkey on the shipped game: a short run finishes clean past more than
// one scene, one seed plays the same game, and the command's exit code says
// when the saved progress breaks a rule or a scene stops moving on.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/monkey/MonkeyRun.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "tests/common/ChildProcess.h"
#include "tests/common/TempAssetRoot.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

// Runs the monkey inside the test process and keeps only its report. The weights use the command
// line's NAME=WEIGHT form, and kinds not named keep their default.
App::MonkeyReport Play(unsigned long long seed, int frames, std::vector<std::string> weights = {}) {
  App::Options options;
  options.headless = true;
  options.monkey = true;
  options.seed = seed;
  options.frames = frames;
  options.monkeyWeights = std::move(weights);
  return App::PlayMonkey(options).report;
}

TEST(MonkeyRun, AShortRunOfTheShippedGameIsCleanAndGoesPastOneScene) {
  const App::MonkeyReport report = Play(11, 3000);
  EXPECT_TRUE(report.Clean()) << report.ToText();
  EXPECT_EQ(report.frames, 3000);
  // Counts only scenes that were loaded at least once, so an entry with no loads can't make up the
  // number.
  const auto reached =
      std::count_if(report.scenes.begin(), report.scenes.end(), [](const App::SceneVisit& v) { return v.loads > 0; });
  EXPECT_GT(reached, 1) << report.ToText();
  // At least one check of the rules for every 60 frames, so 50 here.
  EXPECT_GE(report.invariantChecks, 3000 / 60);
  EXPECT_GT(report.input.targetTaps, 0);
  EXPECT_FALSE(report.gameScenes.empty());
}

TEST(MonkeyRun, OneSeedPlaysTheSameGame) {
  const std::string first = Play(5, 1500).ToText(false);
  EXPECT_EQ(Play(5, 1500).ToText(false), first);
  // Without a different seed giving a different text, the equality above could hold for a report
  // that ignores the game.
  EXPECT_NE(Play(6, 1500).ToText(false), first);
}

TEST(MonkeyRun, TheWeightsSteerTheGestures) {
  const App::MonkeyReport noBack = Play(4, 1500, {"back=0"});
  EXPECT_EQ(noBack.input.backPresses, 0);
  EXPECT_GT(noBack.input.targetTaps, 0);
  // Turns off every kind the sum below adds up. The loose taps must go on, and the summary still
  // giving looseTap as 12 shows that an unnamed weight is untouched.
  const App::MonkeyReport blind = Play(4, 1500, {"targetTap=0", "targetDrag=0", "back=0", "pause=0"});
  EXPECT_EQ(blind.input.targetTaps + blind.input.targetDrags + blind.input.backPresses + blind.input.pauses, 0);
  EXPECT_GT(blind.input.looseTaps, 0);
  EXPECT_NE(blind.ToText().find("gesture weights: targetTap 0, targetDrag 0, looseTap 12"), std::string::npos);
}

// The exit panel's quit closes the game; the monkey launches it again on the
// same save, and the returning player goes to the room, as after a restart.
TEST(MonkeyRun, AGameThatClosesItselfIsLaunchedAgainOnTheSameSave) {
  // A weight of 300 dwarfs the others, such as 12 for a loose tap, so the exit panel is opened and
  // confirmed within 1500 frames.
  const App::MonkeyReport report = Play(9, 1500, {"back=300"});
  EXPECT_TRUE(report.Clean()) << report.ToText();
  EXPECT_GT(report.quitsByGame, 0) << report.ToText();
  // The first launch plus one after each quit: three quits would make four launches. A quit that
  // is not followed by a new launch breaks the equality.
  EXPECT_EQ(report.launches, report.quitsByGame + 1);
  // Gives 0 for a scene the report does not list, so a missing scene shows as a wrong count
  // instead of a read past the end.
  const auto loaded = [&](const std::string& name) {
    const auto it = std::find_if(report.scenes.begin(), report.scenes.end(),
                                 [&](const App::SceneVisit& v) { return v.name == name; });
    return it == report.scenes.end() ? 0 : it->loads;
  };
  EXPECT_EQ(loaded("Loading"), report.launches);
  EXPECT_EQ(loaded("Introduction"), 1) << "only the first launch is a first launch";
  // A lower bound, because each relaunch leads to the room but play can also come back to it.
  EXPECT_GE(loaded("Room"), report.quitsByGame);
}

TEST(MonkeyCommand, ExitsCleanOnTheShippedGame) {
  const ChildResult run = RunVelmora({"--headless", "--monkey", "--frames", "900", "--seed", "3"});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("result: clean"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("peak memory: "), std::string::npos);
}

TEST(MonkeyCommand, ABrokenSaveFailsTheRunAndItsDataIsKept) {
  TempDir dir("velmora-monkey-test");
  {
    // Lives in its own block so that the store is gone before the child process opens the same
    // directory.
    DataSerializer store(dir.Path());
    // A cleared level past the table: nothing the game reads brings it back (a coin below 0 it would).
    store.SetData(SaveData::AchieveLevelKey, SaveValue(std::int32_t{999}));
    // If this write failed, the child would start from a fresh save and the run would have no
    // broken rule to find.
    ASSERT_TRUE(store.Apply());
  }
  const ChildResult run =
      RunVelmora({"--headless", "--monkey", "--frames", "600", "--seed", "3", "--data-dir", dir.Path().string()});
  // Exit code 1 means that the game was played and a rule failed; a command that is refused gives
  // 2, as in RefusesWhatItCannotPlay.
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("saved 'achieve_level' is 999, outside the level table"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("result: FAILED"), std::string::npos);
  // The save must outlive the failed run, so that the state that broke the rule can still be
  // looked at.
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / DataSerializer::DirectoryName));
}

TEST(MonkeyCommand, ASceneThatNeverMovesOnIsStuck) {
  TempAssetRoot assets;
  // A camera and one object with no behaviour on them: nothing in the scene can change, whatever
  // the monkey taps.
  assets.Write("scenes/StillLife.json", R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10] },
    { "name": "Vase", "position": [0, 0, 0] } ] })");
  // The run has to outlast the --stuck-after limit by a good margin, or it would end before the
  // scene could be called stuck.
  const ChildResult run = RunVelmora({"--headless", "--monkey", "--frames", "1200", "--seed", "1", "--scene",
                                      "StillLife", "--assets", assets.Path().string(), "--stuck-after", "4"});
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("stuck: scene 'StillLife' showed no visible step for 4."), std::string::npos) << run.out;
}

TEST(MonkeyCommand, RefusesWhatItCannotPlay) {
  TempDir dir("velmora-monkey-test");
  // The script file really exists, so the refusal comes from combining it with --monkey and not
  // from a missing file.
  const std::string script = dir.Write("s.json", "{}");
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--script", script}, "--monkey plays by itself"},
      {{"--monkey-weight", "bogus=1"}, "no kind of gesture is called 'bogus'"},
      {{"--monkey-weight", "back=-1"}, "--monkey-weight takes NAME=WEIGHT"},
      {{"--stuck-after", "0"}, "--stuck-after takes a number above 0"},
  };
  for (const auto& c : cases) {
    // These arguments are valid by themselves, so each refusal is caused by what the case adds.
    std::vector<std::string> args = {"--headless", "--monkey", "--frames", "10"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ChildResult run = RunVelmora(args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    // Looks for a fragment of the error text, because exit code 2 alone would not show that the
    // refusal was for the expected reason.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace Velmora::Tests
