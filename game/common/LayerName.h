// The object layers the game names beyond the engine's built-in ones, so
// that scene files and prefabs can write "layer": "Player". The names are
// given when the program starts, before any content is read.
#pragma once

#include <string_view>

namespace Velmora {

struct LayerName {
  static constexpr std::string_view Default = "Default";
  static constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
  // The pin puzzle's boy and his skin.
  static constexpr std::string_view Player = "Player";
  static constexpr int PlayerLayer = 8;
  // Figures of the pin puzzle that have died: out of sight of the probes and out of the boy's way.
  static constexpr std::string_view Dead = "Dead";
  static constexpr int DeadLayer = 9;
  // The pin puzzle's coins: solid for the boy only, out of every probe's sight.
  static constexpr std::string_view Coin = "Coin";
  static constexpr int CoinLayer = 10;
  // The grip of a pin: a trigger the finger can find, that no figure sees or feels.
  static constexpr std::string_view PinGrip = "PinGrip";
  static constexpr int PinGripLayer = 11;
};

}  // namespace Velmora
