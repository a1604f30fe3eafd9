/*
 * Carries a run's automation from its options to its exit code. Prepare loads the script and opens
 * the event file, Hook queues callbacks on the runner, Attach starts the recorder and the script
 * once the world has started, and Finish ends both and settles the code. The parsed script waits
 * in m_script until Attach moves it into m_runner, so Hook has to read its settings first.
 */
#include "app/automation/Automation.h"

#include <chrono>
#include <ostream>

#include "app/automation/ScriptParser.h"
#include "app/automation/StateHash.h"
#include "engine/core/Screen.h"

namespace Velmora::App {

Automation::Automation(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

// Keeping history is a global switch that Prepare may have turned on, so it is turned off here
// even when Finish was never reached.
Automation::~Automation() { Engine::EventLog::SetKeepHistory(false); }

bool Automation::Wanted(const Options& options) {
  return !options.scriptFile.empty() || !options.eventsFile.empty() || !options.recordFile.empty() || options.stateHash;
}

bool Automation::Prepare(Options& options) {
  if (!options.scriptFile.empty()) {
    ParsedScript parsed = LoadScriptFile(options.scriptFile);
    if (!parsed.script) {
      m_err << "velmora: " << parsed.error << "\n";
      return false;
    }
    m_script = std::move(parsed.script);
    const ScriptSettings& settings = m_script->settings;
    if (!options.seed && settings.seed) options.seed = settings.seed;
    if (options.scene.empty()) options.scene = settings.scene;
    // Headless runs take the script's screen unless --size chose another, so its points land where they were meant.
    const Options defaults;
    // The size counts as chosen only if it differs from a default Options, so asking for exactly
    // the default size still gives the script's screen.
    if (options.headless && settings.screen && options.width == defaults.width && options.height == defaults.height) {
      options.width = static_cast<int>(settings.screen->x);
      options.height = static_cast<int>(settings.screen->y);
    }
    // Clearing comes first, so the kept history holds nothing recorded before this run.
    Engine::EventLog::ClearHistory();
    Engine::EventLog::SetKeepHistory(true);
  }
  if (!options.eventsFile.empty()) {
    m_eventFile = std::make_unique<EventLogWriter>();
    if (!m_eventFile->Open(options.eventsFile)) {
      m_err << "velmora: cannot write the event log '" << options.eventsFile << "'\n";
      return false;
    }
  }
  if (m_script || m_eventFile) m_logLines = std::make_unique<LogLinesToEventLog>();
  // Copied only after the script has filled its values in; the hooks, Attach and Finish read this
  // copy, not the caller's options.
  m_options = options;
  return true;
}

void Automation::Hook(Runner& runner) {
  std::optional<long long> clock = m_script ? m_script->settings.clockUnixSeconds : std::nullopt;
  // A recording pins the calendar to a whole second, so its replay can start from the same moment.
  if (!clock && !m_options.recordFile.empty()) clock = Engine::Clock::ToUnixSeconds(std::chrono::system_clock::now());
  if (clock) runner.AddWorldHook([this, clock](Engine::World& world) { m_clock.Set(world, *clock); });
  // Worked out now and captured by value, because Attach empties m_script.
  const bool scripted = m_script && m_script->settings.scriptedSdk;
  runner.AddWorldHook([this, scripted](Engine::World& world) {
    m_sdk.Install(world, scripted ? ScriptSdk::Mode::Scripted : ScriptSdk::Mode::Desktop, m_options.testDevice);
  });
  // The callbacks capture this driver, and this one the runner too, so both must outlive the
  // hooks.
  runner.AddStartedHook([this, &runner](Engine::World&) { Attach(runner); });
}

// The recorder starts before the script's Begin, so it is already running when the first steps
// act.
void Automation::Attach(Runner& runner) {
  m_attached = true;
  Engine::World& world = runner.GetWorld();
  if (!m_options.recordFile.empty()) {
    Recorder::Header header;
    header.seed = world.GetRandom().SeedValue();
    header.scene = world.ActiveSceneName();
    header.screenWidth = Engine::Screen::Width();
    header.screenHeight = Engine::Screen::Height();
    if (world.GetClock().IsSet()) header.clockUnixSeconds = Engine::Clock::ToUnixSeconds(world.GetClock().Now());
    m_recorder = std::make_unique<Recorder>();
    m_recorder->Start(world, header);
  }
  if (m_script) m_runner = std::make_unique<ScriptRunner>(std::move(*m_script), world, m_clock, m_out, &m_sdk);
  // A moved-from optional still holds a value; the reset makes m_script truly empty.
  m_script.reset();
  runner.AddFrameObserver([this](Engine::World& w) {
    // The clock handles the frame before the script does, so steps run after its update. Without a
    // script the observer returns true every frame.
    m_clock.AfterFrame(w);
    return m_runner == nullptr || m_runner->AfterFrame();
  });
  if (m_runner) m_runner->Begin();
}

int Automation::Finish(Runner& runner, int runExitCode) {
  if (!m_attached) return runExitCode;  // the run did not start
  int code = runExitCode;
  if (m_runner) {
    m_runner->End();
    if (m_runner->Passed()) {
      m_out << m_runner->SummaryMessage() << "\n";
    } else {
      m_err << m_runner->FailureMessage() << "\n";
      // A failed script's code replaces the run's own code, while an unwritten recording turns
      // only a 0 into 1: a script failure with code 3 stays 3.
      code = m_runner->ExitCode();
    }
  }
  if (m_recorder) m_recorder->Stop();
  if (m_recorder && !m_recorder->Write(m_options.recordFile)) {
    m_err << "velmora: cannot write the recording '" << m_options.recordFile << "'\n";
    if (code == 0) code = 1;
  }
  if (m_options.stateHash) m_out << "state-hash: " << StateHash(runner.GetWorld()) << "\n";
  m_out.flush();
  // The runner (and its world) may go before this driver does: keep nothing that points into it.
  m_recorder.reset();
  m_runner.reset();
  return code;
}

}  // namespace Velmora::App
