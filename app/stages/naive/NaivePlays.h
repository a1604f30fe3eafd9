// The naive plays of a stage: the ways of playing it without thinking that a
// mini-game with discrete moves allows (every pin pulled in every order, the
// same answer every time, a code typed from habit, cars slid at random). Each
// is a line of automation steps, played headless through the real scene like
// a stage solution's lines; the share of them that clears a stage tells how
// much the stage asks of the player (`velmora naive-plays`, `velmora validate`).
//
// A mini-game tells how its naive plays are made with
// VELMORA_REGISTER_NAIVE_PLAYS("Scene", maker): the maker gets the stage's
// solution and the world with the scene just loaded with its stage, before
// its first frame, and returns the plays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "game/level/StageSolution.h"

namespace Velmora::Engine {
class World;
class GameObject;
}  // namespace Velmora::Engine

namespace Velmora::App {

struct NaivePlay {
  // "Pin2, Pin1, Pin3 fast"
  std::string name;
  Engine::Json steps = Engine::Json::array();
  // Every pin pulled in quick succession: the play the last pin stages must never let clear.
  bool everyPinFast = false;
};

using NaivePlayMaker = std::function<std::vector<NaivePlay>(const StageSolution&, const Engine::World&)>;

class NaivePlays {
 public:
  static void Register(const std::string& scene, NaivePlayMaker maker);
  static bool Covers(const std::string& scene);
  // The scenes that tell their naive plays, in name order.
  static std::vector<std::string> Scenes();
  // The stage's naive plays, made on a launch of the scene with its stage; `problem` says why there are none.
  static std::vector<NaivePlay> For(const StageSolution& solution, std::string& problem);
  // The plays as lines of the solution's stage: any ending, so that only whether they clear is read.
  static StageLine Line(const NaivePlay& play);
};

// The path scripts name an object by ("PinStage04/Pin1").
std::string ScriptPath(const Engine::GameObject& object);

// A drag of an object along a screen offset, the way the stage solutions slide things.
Engine::Json SlideStep(const std::string& object, float dx, float dy);

}  // namespace Velmora::App

#define VELMORA_REGISTER_NAIVE_PLAYS(Scene, Maker)                                                                   \
  namespace {                                                                                                        \
  [[maybe_unused]] const bool VELMORA_CONCAT(velmoraNaivePlaysRegistered_,                                           \
                                             __LINE__) = (::Velmora::App::NaivePlays::Register(Scene, Maker), true); \
  }
