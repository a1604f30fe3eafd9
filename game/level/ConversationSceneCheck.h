// The content check both conversation dates make of their shipped scene: built in a sandbox, it
// holds one scene behaviour of its game whose answer buttons are all set, and the game's own
// references (`Require(set, field)`) are set too. Gives the number of answer buttons (0 when the
// scene cannot be built or fails the check), which no choice of a stage may exceed.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/LoadReport.h"
#include "engine/core/World.h"
#include "game/common/SceneSandbox.h"
#include "game/level/ConversationScene.h"

namespace Velmora {

using RequireField = std::function<void(bool set, const char* field)>;

template <class Scene>
int CheckConversationScene(const char* sceneName, const char* typeName, const char* buttonsField,
                           Engine::LoadReport& report,
                           const std::function<void(const Scene&, const RequireField&)>& own) {
  Engine::World sandbox;
  if (!Game::BuildSceneSandbox(sandbox, sceneName)) return 0;
  const auto scenes = sandbox.FindObjectsOfType<Scene>(true);
  if (scenes.size() != 1) {
    report.Add({sceneName, "", typeName, "", std::string("the scene '") + sceneName + "' needs one " + typeName});
    return 0;
  }
  const Scene& scene = *scenes.front();
  auto require = [&](bool set, const char* field) {
    if (!set) report.Add({sceneName, scene.GetTransform().Path(), typeName, field, "must be set"});
  };
  own(scene, require);
  const MessageChoice::Buttons& buttons = static_cast<const ConversationScene&>(scene).AnswerButtons();
  int count = 0;
  for (const auto& button : buttons) count += button.Get() != nullptr ? 1 : 0;
  const bool complete = count > 0 && count == static_cast<int>(buttons.size());
  require(complete, buttonsField);
  return count;
}

}  // namespace Velmora
