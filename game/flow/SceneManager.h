// The only way the game changes scene, and the stream of completed scene
// loads. A load takes effect at the end of the current frame.
#pragma once

#include <string>

#include "engine/rx/Observable.h"

namespace Velmora {

class SceneManager {
 public:
  // Asks for the named scene in place of the current one; false (logged, no
  // load) when this build has no such scene.
  static bool LoadScene(const std::string& sceneName);
  // Loads the active scene again (after the language changes).
  static bool ReloadCurrentScene();
  static bool Exists(const std::string& sceneName);
  static std::string ActiveSceneName();
  // The name of each scene once it has loaded (its objects awake, before
  // their Start), in the world current when subscribing.
  static Engine::Observable<std::string> OnSceneLoadedAsObservable();
};

}  // namespace Velmora
