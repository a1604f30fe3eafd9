// Plays a line of a pin stage (its solution or a losing line) headless,
// through the real "Pin" scene, physics and input: a world of its own, the
// recording platform (ads end at once, watched), a fresh save in a folder of
// its own (removed afterwards), a fixed frame time and a seeded random. The bonus offer is answered and every pin is
// tapped or swiped with the pointer where the player would, at the line's times. The play ends when the level reports
// its clear or its game over, or when nothing has happened for a while after the last move.
//
// Used by `velmora pin-play`, by `velmora validate` and by the tests and the
// benchmark; StepFrame lets a caller time each frame.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "game/minigames/pin/PinStageSolution.h"

namespace Velmora::Engine {
class World;
}
namespace Velmora::Platform {
class RecordingPlatform;
}
namespace Velmora::Result {
class MoneyBonusObject;
}

namespace Velmora::Game::Pin {

class PinScene;

enum class PinOutcome { Clear, GameOver, Undecided };
const char* ToString(PinOutcome outcome);

struct PinPlayReport {
  PinOutcome outcome = PinOutcome::Undecided;
  // Game time from the stage start to the outcome (or to the end of the play).
  float seconds = 0.0F;
  int frames = 0;
  // What kept the line from being played as written (no such pin, a tap that pulled nothing, ...).
  std::vector<std::string> problems;
  // The figures dead at the end, by name ("Boy", "Knife1").
  std::vector<std::string> dead;
  // Bills of the bonus variant's money the boy collected.
  int money = 0;
  std::string Describe() const;
  // Where the play differs from what the line expects of it (its end, its dead, its money), with the
  // problems met on the way; empty when the line played as written.
  std::vector<std::string> Mismatches(const PinLine& line, PinOutcome expected) const;
};

class PinSolutionPlayer {
 public:
  struct Settings {
    int screenWidth = 540;
    int screenHeight = 960;
    unsigned long long seed = 1;
    float frameSeconds = 1.0F / 60.0F;
    // How long the stage may stay undecided after the last move.
    float settleSeconds = 20.0F;
  };
  static constexpr const char* SceneName = "Pin";
  // The bonus offer is answered this long after the stage starts.
  static constexpr float BonusAnswerSeconds = 0.1F;
  // A swipe: this many pointer moves of this many pixels along the pin.
  static constexpr int SwipeSteps = 4;
  static constexpr float SwipeStepPixels = 15.0F;

  PinSolutionPlayer(int stage, PinLine line, Settings settings);
  PinSolutionPlayer(int stage, PinLine line) : PinSolutionPlayer(stage, std::move(line), Settings{}) {}
  ~PinSolutionPlayer();
  PinSolutionPlayer(const PinSolutionPlayer&) = delete;
  PinSolutionPlayer& operator=(const PinSolutionPlayer&) = delete;

  // Builds the world, loads the scene and starts the stage; false (with a problem noted) when it cannot.
  bool Start();
  // The line's next input, then one frame. False once the play is over.
  bool StepFrame();
  bool IsOver() const { return m_over; }
  const PinPlayReport& Report() const { return m_report; }
  Engine::World& GetWorld() const { return *m_world; }
  PinScene* Scene() const;

  // Start and StepFrame until the play is over.
  static PinPlayReport Play(int stage, const PinLine& line, const Settings& settings);
  static PinPlayReport Play(int stage, const PinLine& line) { return Play(stage, line, Settings{}); }

 private:
  float Now() const;
  void QueueBonusAnswer();
  void QueueMove(const PinMove& move);
  void QueueTap(Engine::Vector2 at, std::function<void()> check);
  void Problem(std::string text);
  void Finish(PinOutcome outcome);

  int m_stage;
  PinLine m_line;
  Settings m_settings;
  int m_previousWidth = 0;
  int m_previousHeight = 0;
  std::unique_ptr<Platform::RecordingPlatform> m_platform;
  std::filesystem::path m_saveFolder;
  std::unique_ptr<Engine::World> m_world;
  Engine::CompositeDisposable m_subscriptions;
  PinPlayReport m_report;
  float m_startTime = 0.0F;
  // When the next move is due (game time since the start).
  float m_nextDue = 0.0F;
  size_t m_nextMove = 0;
  bool m_bonusAnswered = false;
  bool m_cleared = false;
  bool m_lost = false;
  bool m_over = false;
  // The bonus variant's money on the stage, to count what the boy collected.
  std::vector<Engine::Ref<Result::MoneyBonusObject>> m_money;
  // Input waiting to be pushed, one entry per frame.
  std::deque<std::function<void()>> m_input;
};

}  // namespace Velmora::Game::Pin
