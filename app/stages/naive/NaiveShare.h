// What the naive plays of one stage did: how many there were and which cleared.
#pragma once

#include <string>
#include <vector>

namespace Velmora::App {

struct NaiveShare {
  std::string scene;
  int stage = 0;
  int plays = 0;
  // The names of the plays that cleared the stage.
  std::vector<std::string> clearing;
  // The plays that pulled every pin fast and cleared (a subset of `clearing`).
  std::vector<std::string> clearingFast;
  // Why the stage could not be explored (no solution, no naive play found).
  std::string problem;

  int Clears() const { return static_cast<int>(clearing.size()); }
  // The share of plays that clear, 0 to 1 (0 without plays).
  double Share() const { return plays > 0 ? static_cast<double>(Clears()) / plays : 0.0; }
  // More than one play in four clears.
  bool TooEasy() const { return Clears() * 4 > plays; }
};

}  // namespace Velmora::App
