/*
 * Holds a table from scene name to play maker, filled through Register, and runs a maker inside a
 * real launch of its stage. For starts that launch with a throwaway line, and its started hook
 * hands the loaded world to the maker and then quits. Line turns a resulting play into a playable
 * stage line.
 */
#include "app/stages/naive/NaivePlays.h"

#include <map>

#include "app/stages/StagePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Velmora::App {

using namespace Velmora::Engine;

namespace {

// Registrations run as initializers of namespace-scope constants in other source files, so the map
// is built on first use, whatever order those files start in.
std::map<std::string, NaivePlayMaker>& Makers() {
  static std::map<std::string, NaivePlayMaker> makers;
  return makers;
}

}  // namespace

// A second maker for the same scene replaces the first.
void NaivePlays::Register(const std::string& scene, NaivePlayMaker maker) { Makers()[scene] = std::move(maker); }

bool NaivePlays::Covers(const std::string& scene) { return Makers().contains(scene); }

std::vector<std::string> NaivePlays::Scenes() {
  std::vector<std::string> scenes;
  for (const auto& [scene, maker] : Makers()) scenes.push_back(scene);
  return scenes;
}

std::vector<NaivePlay> NaivePlays::For(const StageSolution& solution, std::string& problem) {
  const auto found = Makers().find(solution.scene);
  if (found == Makers().end()) {
    problem = "the scene '" + solution.scene + "' tells no naive plays";
    return {};
  }
  std::vector<NaivePlay> plays;
  // Tells a launch that never reached the hook from a maker that ran and returned nothing, since
  // both leave the list empty.
  bool surveyed = false;
  StageLine look;
  look.ending = StageEnding::NotClear;
  look.steps = Json::array({{{"do", "wait"}, {"seconds", 0.02}}});
  StagePlaySettings settings;
  settings.started = [&](World& world) {
    plays = found->second(solution, world);
    surveyed = true;
    world.GetApplication().Quit();
  };
  const StagePlayReport report = StagePlayer::Play(solution, look, settings);
  if (!surveyed)
    problem = report.problems.empty() ? "the scene did not start" : report.problems.front();
  else if (plays.empty())
    problem = "no naive play was found in the stage";
  return plays;
}

StageLine NaivePlays::Line(const NaivePlay& play) {
  StageLine line;
  line.name = play.name;
  line.ending = StageEnding::NotClear;
  line.steps = play.steps;
  return line;
}

// Climbs from the object to its root, putting each parent's name in front.
std::string ScriptPath(const GameObject& object) {
  std::string path = object.Name();
  for (const Transform* parent = object.GetTransform().Parent(); parent != nullptr; parent = parent->Parent())
    path = parent->GetGameObject().Name() + "/" + path;
  return path;
}

// Both ends name the same object, so the offset alone sets how far the drag goes.
Json SlideStep(const std::string& object, float dx, float dy) {
  return {{"do", "drag"}, {"fromObject", object}, {"toObject", object}, {"toOffset", {dx, dy}}, {"frames", 8}};
}

}  // namespace Velmora::App
