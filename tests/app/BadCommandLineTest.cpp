// Command-line values that cannot mean what they say stop the run with exit
// 2 and a message before anything runs, instead of doing nothing, doing it
// elsewhere, or failing at the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

// Each case starts the program as a child process and looks for exit code 2 and a piece of the
// message on stderr. The messages are matched as fragments, so an entry can stop before text that
// changes from run to run, such as the temporary folder's path in the cases that use `nowhere`.
TEST(BadCommandLine, EachValueIsRefusedWithExitTwoAndAMessage) {
  TempDir dir;
  const std::string data = dir / "data";
  // The parent folder is deliberately never created: the cases need a path whose folder is
  // missing, and the last check relies on it still being missing after all the runs.
  const std::string nowhere = dir / "no-such-folder/file";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"--seconds", "nan"}, "--seconds takes a number from 0 to 1e9, not 'nan'"},
      {{"--seconds", "inf"}, "--seconds takes a number from 0 to 1e9, not 'inf'"},
      {{"--seconds", "1e308"}, "--seconds takes a number from 0 to 1e9, not '1e308'"},
      {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
      {{"--assets", "/nonexistent"}, "--assets: '/nonexistent' is not a folder"},
      {{"--record", nowhere}, "--record: the folder of '"},
      {{"--log", nowhere}, "--log: the folder of '"},
      {{"--screenshot", nowhere}, "--screenshot: the folder of '"},
      {{"--events", nowhere}, "cannot write the event log"},
      {{"--log", dir.Path().string()}, "is a folder, not a file"},
      {{"--sdk", "positions.nope.ready=false"}, "'nope' is not an ad position of the desktop SDK"},
  };
  for (const Case& c : cases) {
    // All cases share the same expectations, so the trace is what tells which arguments a failure
    // belongs to.
    SCOPED_TRACE(testing::PrintToString(c.args));
    // One headless frame keeps the child short even if a value is accepted, so the case then fails
    // on its exit code instead of opening a window or playing on.
    std::vector<std::string> args = {"--headless", "--frames", "1"};
    // The data folder is added unless the case brings its own, so that the empty name is the only
    // --data-dir on its command line. For {"--seconds", "nan"} the child gets --headless --frames
    // 1 --data-dir <dir>/data --seconds nan. The test reads args[0], so a case must have at least
    // one argument.
    if (c.args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", data});
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ChildResult run = RunVelmora(args);
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // Checked once after the loop: four cases point into this folder, and a refusal must not create
  // it on the way.
  EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
}

// Options that mean nothing for the chosen command, values given twice, stray arguments, unknown scenes and
// stages: each is exit 2 with its message; none starts a run or touches a save, the player's own included.
TEST(BadCommandLine, OptionsOutsideTheirCommandAndUnknownScenesAreRefusedBeforeAnythingRuns) {
  TempDir dir;
  const std::string data = dir / "data";
  // Neither `data` nor `home` is created here. That is what lets their mere existence after a run
  // prove that the child wrote something.
  const std::string home = dir / "home";
  struct Case {
    bool play;  // a headless run of the game with its own data folder, plus these arguments
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {true, {"--losing"}, "--losing means nothing for playing the game (it is an option of play-stage, pin-play)"},
      {true, {"--line", "solution"}, "--line means nothing for playing the game"},
      {true, {"--stuck-after", "5"}, "--stuck-after means nothing without --monkey"},
      {true, {"--monkey-weight", "back=1"}, "--monkey-weight means nothing without --monkey"},
      {true, {"--stage", "2"}, "--stage means nothing for the scene 'Loading': it is not a level scene"},
      {true, {"--scene", "Room", "--stage", "2"}, "--stage means nothing for the scene 'Room'"},
      {true, {"--scene", "Pin", "--stage", "999"}, "there is no stage 999 of 'Pin' (it has "},
      {true, {"--scene", "NoSuchScene"}, "there is no scene 'NoSuchScene'"},
      {true, {"--frames", "1", "--frames", "2"}, "--frames is given 2 times; give it once"},
      {true, {"--seed", "1", "--seed=2"}, "--seed is given 2 times"},
      {true, {"--frames"}, "--frames needs a value (N)"},
      {true, {"--lang", "fr"}, "--lang takes zh or en, not 'fr'"},
      {false, {"validate", "--lang", "en"}, "--lang means nothing for validate"},
      {true, {"--test-device=yes"}, "--test-device takes no value"},
      {true, {"--no-such-option"}, "unknown option '--no-such-option'"},
      {true, {"--losing", "play-stage", "Pin", "1"}, "--losing goes after the command's name"},
      {false, {"no-such-command"}, "unknown command 'no-such-command'"},
      {false, {"validate", "extra"}, "'extra' means nothing for validate"},
      {false,
       {"validate", "--headless"},
       "--headless means nothing for validate (it is an option of playing the game)"},
      {false, {"--headless", "validate"}, "--headless means nothing for validate"},
      {false, {"validate", "--data-dir", data}, "--data-dir means nothing for validate"},
      {false, {"save", "dump", "--seed", "1"}, "--seed means nothing for save"},
      {false, {"play-stage", "Pin", "1", "2"}, "'2' means nothing for play-stage"},
      {false, {"play-stage", "Pin", "1", "--frames", "9"}, "--frames means nothing for play-stage"},
      {false, {"play-stage", "NoSuchScene", "1"}, "there is no scene 'NoSuchScene'"},
      {false, {"play-stage", "Pin", "999"}, "there is no stage 999 of 'Pin'"},
      {false, {"pin-play", "1", "--headless"}, "--headless means nothing for pin-play"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string> args;
    // Cases with `play` false run with their arguments alone, because --headless and --data-dir
    // are themselves refused for commands such as validate and would bring up a different message.
    if (c.play) args = {"--headless", "--data-dir", data};
    // The case's arguments go last, which {"--frames"} depends on: nothing follows it, so it has
    // no value to take.
    args.insert(args.end(), c.args.begin(), c.args.end());
    // Both variables point into the test's folder, so a run that falls back to the default save
    // location lands under `home`, where the check below sees it, and not in the real user's data.
    const ChildResult run = RunVelmoraWith({"HOME=" + home, "XDG_DATA_HOME=" + home + "/xdg"}, args);
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // These two checks look for text that must be absent. If the program's wording for a started
    // scene or a played stage changes, they still pass but no longer prove anything, so change
    // them together.
    EXPECT_EQ(run.err.find("started in scene"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("stage 1"), std::string::npos) << "a stage was played: " << run.out;
    // The folders are shared by all cases and not cleared in between. Once one case creates them,
    // the later ones fail here too, so the first failure is the one to look at.
    EXPECT_FALSE(std::filesystem::exists(data)) << "the run made its data folder";
    EXPECT_FALSE(std::filesystem::exists(home)) << "the run touched the player's own data folder";
  }
}

TEST(CommandLine, HelpAndVersionExitZeroAndEachCommandsHelpListsItsOwnOptions) {
  const ChildResult version = RunVelmora({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // With a start position of 0, rfind can match only at the very beginning, so a result of 0 means
  // that the output starts with this text.
  EXPECT_EQ(version.out.rfind("velmora ", 0), 0U) << version.out;
  EXPECT_NE(version.out.find('.'), std::string::npos) << version.out;
  for (const char* help : {"-h", "--help"}) {
    const ChildResult run = RunVelmora({help});
    EXPECT_EQ(run.exitCode, 0) << help;
    for (const char* expected : {"--headless", "--scene", "--monkey", "validate", "play-stage", "save"})
      EXPECT_NE(run.out.find(expected), std::string::npos) << help << " lacks " << expected << ":\n" << run.out;
  }
  const ChildResult validate = RunVelmora({"validate", "--help"});
  EXPECT_EQ(validate.exitCode, 0);
  EXPECT_NE(validate.out.find("--assets"), std::string::npos) << validate.out;
  // The command's help must leave out what the command refuses: validate with --headless is one of
  // the exit 2 cases above.
  EXPECT_EQ(validate.out.find("--headless"), std::string::npos) << validate.out;
  const ChildResult stages = RunVelmora({"play-stage", "--help"});
  EXPECT_NE(stages.out.find("--losing"), std::string::npos) << stages.out;
  EXPECT_NE(stages.out.find("SCENE STAGE"), std::string::npos) << stages.out;
}

}  // namespace
}  // namespace Velmora::Tests
