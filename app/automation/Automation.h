// The automation driver of a run: the script (--script), the event log file
// (--events), the input recording (--record) and the final state hash
// (--state-hash). main() drives it around the Runner:
//   Prepare (before the runner) -> Hook -> Runner::Run -> Finish.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "app/Runner.h"
#include "app/automation/EventLogWriter.h"
#include "app/automation/Recorder.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptClock.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/ScriptSdk.h"

namespace Velmora::App {

class Automation {
 public:
  Automation(std::ostream& out, std::ostream& err);
  ~Automation();

  static bool Wanted(const Options& options);
  // Reads the script and opens the event log; a script's seed and first scene
  // fill in what the command line left out. False (after a message) stops the run with exit 2.
  bool Prepare(Options& options);
  // Hooks into the runner before it starts: the script's clock is set before
  // the first scene, and once that scene has loaded the recording starts and
  // the script's first steps run.
  void Hook(Runner& runner);
  // After the run, while the runner's world still exists: ends the script,
  // writes the recording, prints the state hash and lets go of the world; the exit code.
  int Finish(Runner& runner, int runExitCode);

 private:
  std::ostream& m_out;
  std::ostream& m_err;
  Options m_options;
  std::optional<Script> m_script;
  ScriptClock m_clock;
  ScriptSdk m_sdk;
  std::unique_ptr<ScriptRunner> m_runner;
  std::unique_ptr<EventLogWriter> m_eventFile;
  std::unique_ptr<LogLinesToEventLog> m_logLines;
  std::unique_ptr<Recorder> m_recorder;
  bool m_attached = false;

  void Attach(Runner& runner);
};

}  // namespace Velmora::App
