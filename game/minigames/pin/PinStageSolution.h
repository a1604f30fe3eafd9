// How a stage is played to the end, kept as data next to the stage: the
// answer to the bonus offer and the pins to pull in order, each after a wait
// and by a tap or a swipe. Every stage has one solution that clears it and
// at least one losing line that ends in a game over.
//
//   { "type": "PinStageSolution", "stage": "PinStage03",
//     "solution": { "bonus": "Decline", "moves": [ { "pin": "Pin2", "wait": 0.5, "gesture": "Swipe" } ] },
//     "losing": [ { "name": "knife first", "moves": [ { "pin": "Pin1", "wait": 0.5 } ], "dead": ["Girl"] } ] }
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Velmora::Game::Pin {

enum class PinGesture { Tap, Swipe };
// The bonus offer: declined (the normal variant), taken with a watched video (the bonus variant), or left alone.
enum class BonusChoice { Decline, Take, Ignore };

struct PinMove {
  // The pin's path under the stage root ("Pin2").
  std::string pin;
  // Seconds of game time after the previous move (or the stage start).
  float wait = 0.5F;
  PinGesture gesture = PinGesture::Tap;

  static void Describe(Engine::Fields<PinMove>& f) {
    f.Field("pin", &PinMove::pin).Field("wait", &PinMove::wait).Field("gesture", &PinMove::gesture);
  }
};

struct PinLine {
  std::string name;
  BonusChoice bonus = BonusChoice::Decline;
  std::vector<PinMove> moves;
  // The figures lying dead when the line ends, by name ("Boy", "Knife1"); checked when given, in any order.
  std::optional<std::vector<std::string>> dead;
  // How many bills of the bonus variant's money the boy has collected by the end; checked when given.
  std::optional<int> money;

  static void Describe(Engine::Fields<PinLine>& f) {
    f.Field("name", &PinLine::name)
        .Field("bonus", &PinLine::bonus)
        .Field("moves", &PinLine::moves)
        .Field("dead", &PinLine::dead)
        .Field("money", &PinLine::money);
  }
};

struct PinStageSolution {
  static constexpr const char* TypeName = "PinStageSolution";

  // The stage template's prefab name.
  std::string stage;
  PinLine solution;
  std::vector<PinLine> losing;

  static void Describe(Engine::Fields<PinStageSolution>& f) {
    f.Field("stage", &PinStageSolution::stage)
        .Field("solution", &PinStageSolution::solution)
        .Field("losing", &PinStageSolution::losing);
  }

  // The solution kept for a stage template (by the template's prefab name),
  // or null; `assetName` gets the solution's own name.
  static std::shared_ptr<const PinStageSolution> ForStage(const std::string& stagePrefab,
                                                          std::string* assetName = nullptr);
  // The names of every solution under the asset roots.
  static std::vector<std::string> AllNames();
};

}  // namespace Velmora::Game::Pin

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Pin::PinGesture> {
  static constexpr std::array names{"Tap", "Swipe"};
};
template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Pin::BonusChoice> {
  static constexpr std::array names{"Decline", "Take", "Ignore"};
};
