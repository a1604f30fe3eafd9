// Content check of the phone-unlock errand for `velmora validate`, and its
// stage count for the level table: every passcode can be entered (digits
// only, not empty, no longer than the scene's texts, filled and empty dots),
// the ten number keys are there, each empty dot sits in its slot, the three
// open animators know their triggers, and the boy and his phone prop are set.
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/common/SceneSandbox.h"
#include "game/minigames/unlock/UnLockScene.h"
#include "game/tables/LevelStages.h"

namespace Velmora::UnLock {

namespace {

using Engine::LoadReport;

// Loads the "UnLock" scene through the shared sandbox helper and hands it to `look`; the content
// check and the stage count below both go through here, so they see the same scene data.
template <class F>
bool WithScene(F look) {
  return Game::WithSandboxScene<UnLockScene>(UnLockScene::SceneName, look);
}

// Gives the first reason a passcode cannot be entered, or nothing when it can. The order matters:
// with room for 4, "12a45" is reported for its 'a', not for its five digits.
std::optional<std::string> PassProblem(const std::string& pass, size_t room) {
  if (pass.empty()) return "the passcode is empty: no entry can match it";
  for (char c : pass)
    if (c < '0' || c > '9') return "the passcode '" + pass + "' holds '" + std::string(1, c) + "', which no key types";
  // A passcode exactly as long as the room passes; with room for 4, "1234" is fine and "12345" is
  // refused.
  if (pass.size() > room)
    return "the passcode '" + pass + "' has " + std::to_string(pass.size()) + " digits; the scene shows " +
           std::to_string(room);
  return std::nullopt;
}

void CheckScene(const UnLockScene& scene, LoadReport& report) {
  const std::string file = Engine::AssetDatabase::Find(Engine::AssetKind::Scene, UnLockScene::SceneName)->string();
  const std::string self = scene.Name();
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, self, "UnLockScene", field, message});
  };
  // Each digit needs a text, a filled dot and an empty dot, so the shortest list sets the limit: 4
  // texts, 4 filled and 3 empty dots leave room for 3. If one list is empty the room is 0 and
  // every passcode gets reported.
  const size_t room = std::min({scene.numberTexts.size(), scene.ons.size(), scene.offs.size()});
  if (scene.passes.empty()) problem("passes", "no stage has a passcode");
  // Stages count from 1 while the list counts from 0, so a bad passes[1] is reported as stage 2.
  for (size_t i = 0; i < scene.passes.size(); ++i)
    if (auto reason = PassProblem(scene.passes[i], room))
      problem("passes", "stage " + std::to_string(i + 1) + " cannot be won: " + *reason);

  if (scene.buttons.size() != 10)
    problem("buttons", "the keys 0 to 9 are needed, found " + std::to_string(scene.buttons.size()));
  // The size and the entries are checked apart: ten entries with one unset pass the count and are
  // caught here. Keys are named by their index, the digit they stand for, while dots and texts
  // below are numbered from 1.
  for (size_t i = 0; i < scene.buttons.size(); ++i)
    if (scene.buttons[i].Get() == nullptr) problem("buttons", "the key " + std::to_string(i) + " is missing");
  for (size_t j = 0; j < scene.offs.size(); ++j) {
    const Engine::GameObject* dot = scene.offs[j].Get();
    // The null test has to come first, since the slot test reads the dot's transform.
    if (dot == nullptr)
      problem("offs", "the empty dot " + std::to_string(j + 1) + " is missing");
    else if (dot->GetTransform().Parent() == nullptr)
      problem("offs", "the empty dot " + std::to_string(j + 1) + " has no slot above it");
  }
  for (size_t j = 0; j < scene.ons.size(); ++j)
    if (scene.ons[j].Get() == nullptr) problem("ons", "the filled dot " + std::to_string(j + 1) + " is missing");
  for (size_t j = 0; j < scene.numberTexts.size(); ++j)
    if (scene.numberTexts[j].Get() == nullptr)
      problem("numberTexts", "the digit text " + std::to_string(j + 1) + " is missing");

  // Three is a minimum. Further animators are accepted, but the loop below holds them to the same
  // rules.
  if (scene.openAnimators.size() < 3)
    problem("openAnimators", "three animators open the phone, found " + std::to_string(scene.openAnimators.size()));
  for (size_t i = 0; i < scene.openAnimators.size(); ++i) {
    const Engine::Animator* animator = scene.openAnimators[i].Get();
    // A missing animator and one without a controller end in the same message; the loop then moves
    // on, because `needs` reads the controller's parameters.
    const auto* controller = animator != nullptr ? animator->Controller() : nullptr;
    if (controller == nullptr) {
      problem("openAnimators", "the open animator " + std::to_string(i) + " has no controller");
      continue;
    }
    auto needs = [&](const char* trigger) {
      bool found = false;
      // Only the parameter's name is compared, not its kind.
      for (const auto& parameter : controller->parameters) found |= parameter.name == trigger;
      if (!found)
        problem("openAnimators", "the open animator " + std::to_string(i) + " has no trigger '" + trigger + "'");
    };
    needs(UnLockScene::OpenTrigger);
    // Only animator 0 must also know the error trigger; the others just need the opening one.
    if (i == 0) needs(UnLockScene::IncorrectedTrigger);
  }
  if (scene.phone.Get() == nullptr) problem("phone", "no phone to unlock");
  if (scene.boyController.Get() == nullptr) problem("boyController", "no boy to text");
  if (scene.dummyPhone.Get() == nullptr) problem("dummyPhone", "no phone for the boy's hand");
}

void CheckUnLock(LoadReport& report) {
  WithScene([&report](const UnLockScene& scene) { CheckScene(scene, report); });
}

}  // namespace

}  // namespace Velmora::UnLock

VELMORA_REGISTER_VALIDATION("unlock.scene", Velmora::UnLock::CheckUnLock)

// A stage of the unlock errand is a passcode of the scene's `passes`.
VELMORA_REGISTER_LEVEL_STAGES("UnLock", []() -> std::optional<int> {
  // The count has no value until the lambda runs, so a scene without passcodes yields 0, which
  // differs from yielding nothing.
  std::optional<int> count;
  Velmora::UnLock::WithScene(
      [&count](const Velmora::UnLock::UnLockScene& scene) { count = static_cast<int>(scene.passes.size()); });
  return count;
})
