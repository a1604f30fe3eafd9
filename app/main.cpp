// velmora: plays the game in a window or headless, and checks its content.
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/PlayStageCommand.h"
#include "app/Runner.h"
#include "app/ValidateCommand.h"
#include "app/WindowRunner.h"
#include "app/automation/Automation.h"
#include "app/automation/SaveCommand.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/monkey/MonkeyRun.h"
#include "app/stages/naive/NaivePlaysCommand.h"

// Parses the command line and hands over to exactly one mode, whose result becomes the exit code.
// Parse errors and a failed automation setup give 2, and output that the parser has already
// prepared is printed with 0. The named commands are tested before the autoplay and monkey flags,
// so a command wins over a flag; with none of them, the game itself runs.
int main(int argc, char** argv) {
  using namespace Velmora::App;
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "velmora: " << parsed.error << "\n";
    return 2;
  }
  if (!parsed.output.empty()) {
    std::cout << parsed.output;
    return 0;
  }
  Options& options = parsed.options;
  if (options.command == "validate") return RunValidate(options);
  if (options.command == "save") return RunSaveCommand(options, std::cout, std::cerr);
  if (options.command == "play-stage" || options.command == "pin-play")
    return RunPlayStage(options, std::cout, std::cerr);
  if (options.command == "naive-plays") return RunNaivePlays(options, std::cout, std::cerr);
  if (options.autoplay) return RunAutoplay(options, std::cout, std::cerr);
  if (options.monkey) return RunMonkey(options, std::cout, std::cerr);
  Automation automation(std::cout, std::cerr);
  if (!automation.Prepare(options)) return 2;
  Runner runner(options);
  // Hooked in before the run starts. The run is an argument of Finish, so it has ended before
  // Finish begins.
  automation.Hook(runner);
  return automation.Finish(runner, options.headless ? RunHeadless(runner) : RunInWindow(runner));
}
