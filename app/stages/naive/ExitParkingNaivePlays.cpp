// The car park's naive plays: every car slid first, each way, and a few short
// runs of slides at random, each followed by the couple's car slid the way
// the solution drives it out.
#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "app/stages/naive/NaivePlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/minigames/exit_parking/Car.h"

namespace Velmora::App {

namespace {

using Engine::Json;

constexpr int kRandomPlays = 16;
constexpr int kRandomSlides = 4;
constexpr float kSlidePixels = 150.0F;
constexpr float kAfterSlideSeconds = 1.2F;

struct Way {
  const char* name;
  float dx, dy;
};
// Offsets in pixels with y growing upwards: up is +150, down is -150.
constexpr Way kWays[] = {
    {"left", -kSlidePixels, 0}, {"right", kSlidePixels, 0}, {"up", 0, kSlidePixels}, {"down", 0, -kSlidePixels}};

// Each car slid each way gives one play, then come 16 random ones: 5 cars make 5 * 4 + 16 = 36
// plays. No cars, or no drag in the solution, gives none.
std::vector<NaivePlay> ExitParkingPlays(const StageSolution& solution, const Engine::World& world) {
  std::vector<std::string> cars;
  for (const auto* car : world.FindObjectsOfType<Game::ExitParking::Car>())
    cars.push_back(ScriptPath(car->GetGameObject()));
  // Sorted so that car indexes, and with them the seeded random runs, do not depend on the order
  // in which the world lists its cars.
  std::ranges::sort(cars);
  const Json& steps = solution.solution.steps;
  size_t first = 0;
  while (first < steps.size() && steps[first].value("do", "") != "drag") ++first;
  // One past the last drag. For wait, drag, wait, drag, wait, `first` is 1 and `out` is 4; without
  // a drag both are the step count.
  size_t out = steps.size();
  while (out > first && steps[out - 1].value("do", "") != "drag") --out;
  if (cars.empty() || out == first) return {};
  // The last slide of the solution drives the couple out.
  const Json exit = steps[out - 1];
  // Keeps the steps before the first drag, puts the given slides (indexes into cars and kWays) in
  // place of the solution's, then repeats its last drag. Whatever followed that drag is replaced
  // by one wait.
  auto play = [&](const std::string& name, const std::vector<std::pair<size_t, size_t>>& slides) {
    NaivePlay made;
    made.name = name;
    for (size_t i = 0; i < first; ++i) made.steps.push_back(steps[i]);
    for (const auto& [car, way] : slides) {
      made.steps.push_back(SlideStep(cars[car], kWays[way].dx, kWays[way].dy));
      made.steps.push_back({{"do", "wait"}, {"seconds", kAfterSlideSeconds}});
    }
    made.steps.push_back(exit);
    made.steps.push_back({{"do", "wait"}, {"seconds", kAfterSlideSeconds}});
    return made;
  };
  auto carName = [&](size_t car) { return cars[car].substr(cars[car].rfind('/') + 1); };
  std::vector<NaivePlay> plays;
  for (size_t car = 0; car < cars.size(); ++car)
    for (size_t way = 0; way < std::size(kWays); ++way)
      plays.push_back(play(fmt::format("{} {} first", carName(car), kWays[way].name), {{car, way}}));
  // Seeded by the stage, so the same stage draws the same runs again: stage 2 gives 2 * 104729 + 3
  // = 209461.
  std::mt19937 random(static_cast<unsigned>(solution.stage) * 104729U + 3U);
  for (int n = 0; n < kRandomPlays; ++n) {
    std::vector<std::pair<size_t, size_t>> slides;
    std::string name = "at random:";
    for (int i = 0; i < kRandomSlides; ++i) {
      const size_t car = std::uniform_int_distribution<size_t>(0, cars.size() - 1)(random);
      const size_t way = std::uniform_int_distribution<size_t>(0, std::size(kWays) - 1)(random);
      slides.emplace_back(car, way);
      name += fmt::format(" {} {}", carName(car), kWays[way].name);
    }
    plays.push_back(play(name, slides));
  }
  return plays;
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_NAIVE_PLAYS("ExitParking", Velmora::App::ExitParkingPlays)
