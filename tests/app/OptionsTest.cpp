// The command line's commands and their options as the parser hands them on:
// values in the order given, a command's own arguments (negative numbers
// included), options shared by the game and a command on either side of its name.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "tests/common/TempDir.h"

namespace Velmora::App {
namespace {

// For command lines that must parse to a run or a command: neither an error nor text to print may
// come back. The expectations do not stop the test, so the arguments are printed to identify the
// bad line. Help and version fill `output` and therefore call ParseOptions directly.
ParseResult Parsed(const std::vector<std::string>& args) {
  ParseResult parsed = ParseOptions(args);
  EXPECT_EQ(parsed.error, "") << testing::PrintToString(args);
  EXPECT_EQ(parsed.output, "") << testing::PrintToString(args);
  return parsed;
}

TEST(Options, CommandsKeepTheirOwnArgumentsAndOptions) {
  Tests::TempDir dir;
  const std::string a = dir / "a";
  const std::string b = dir / "b";
  // The folders must exist first, since --assets refuses a path that is not a folder.
  std::filesystem::create_directories(a);
  std::filesystem::create_directories(b);

  const Options stage = Parsed({"play-stage", "Pin", "3", "--losing", "--assets", a, "--seed", "7"}).options;
  EXPECT_EQ(stage.command, "play-stage");
  EXPECT_EQ(stage.commandArgs, (std::vector<std::string>{"Pin", "3"}));
  EXPECT_TRUE(stage.losing);
  EXPECT_EQ(stage.assetRoots, std::vector<std::string>{a});
  EXPECT_EQ(stage.seed, 7ULL);

  const Options pin = Parsed({"pin-play", "4", "--line", "solution"}).options;
  EXPECT_EQ(pin.command, "pin-play");
  EXPECT_EQ(pin.commandArgs, std::vector<std::string>{"4"});
  EXPECT_EQ(pin.line, "solution");

  // The -5 starts with a dash but has to stay an argument of the command and not be taken for an
  // option. The command's own name is not among its arguments.
  const Options set = Parsed({"save", "set", "coin", "-5", "--data-dir", a}).options;
  EXPECT_EQ(set.commandArgs, (std::vector<std::string>{"set", "coin", "-5"}));
  EXPECT_EQ(set.dataDir, a);
  EXPECT_EQ(Parsed({"--data-dir", b, "save", "dump"}).options.dataDir, b) << "a shared option before the name";

  // Given as b, then a, so that sorting the roots by name would show up as a failure.
  const Options validate = Parsed({"validate", "--assets", b, "--assets", a}).options;
  EXPECT_EQ(validate.command, "validate");
  EXPECT_EQ(validate.assetRoots, (std::vector<std::string>{b, a})) << "in the order given";
}

TEST(Options, PlayingTakesRepeatableOptionsInOrderAndTheMonkeysOwnWithTheMonkey) {
  // Mixes both spellings of a value. In --sdk=QQ=1 only the first equals sign separates the option
  // from its value, which leaves QQ=1 whole.
  const Options play =
      Parsed({"--sdk", "ISOPPO=true", "--headless", "--sdk=QQ=1", "--frames=30", "--scene", "Pin", "--stage", "2"})
          .options;
  // An empty command stands for playing the game.
  EXPECT_EQ(play.command, "");
  EXPECT_EQ(play.sdkSettings, (std::vector<std::string>{"ISOPPO=true", "QQ=1"}));
  EXPECT_TRUE(play.headless);
  EXPECT_EQ(play.frames, 30);
  EXPECT_EQ(play.stage, 2);

  // --stuck-after and --monkey-weight are refused without --monkey, so it has to be on this line.
  const Options monkey =
      Parsed({"--monkey", "--stuck-after", "5", "--monkey-weight", "back=0", "--monkey-weight", "idle=1"}).options;
  EXPECT_TRUE(monkey.monkey);
  EXPECT_EQ(monkey.stuckSeconds, 5.0);
  EXPECT_EQ(monkey.monkeyWeights, (std::vector<std::string>{"back=0", "idle=1"}));
}

TEST(Options, HelpAndVersionAreOutputNotErrors) {
  // The last entry asks for help after an ordinary option, and the help still takes the place of a
  // run.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--version"}, {"validate", "--help"}, {"--frames", "1", "-h"}}) {
    const ParseResult parsed = ParseOptions(args);
    EXPECT_EQ(parsed.error, "") << testing::PrintToString(args);
    EXPECT_NE(parsed.output, "") << testing::PrintToString(args);
  }
  EXPECT_EQ(ParseOptions({"--version"}).output, VersionLine() + "\n");
  EXPECT_NE(HelpText().find("--data-dir"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::App
