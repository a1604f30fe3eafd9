// Plays the real "UnLock" scene headless with a line of script steps and
// writes down, frame by frame, what the lock screen shows: the phone, the
// digit texts, slots and dots, the entry, the animators' states, the clear.
#pragma once

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/minigames/unlock/UnLockScene.h"
#include "tests/common/TempAssetRoot.h"

namespace Velmora::Tests::UnLockKit {

using Engine::Json;
using UnLock::UnLockScene;
// Frame times are counted in steps of this length, and the tests give their margins in multiples
// of it.
inline constexpr float kFrame = 1.0F / 60.0F;

// What one frame showed, copied out as plain values so that it can still be checked after the play
// is over. A field keeps its default when the scene lacks the part it is read from.
struct Frame {
  float time = 0.0F;
  // Camera numbers start at 1, so 0 means that no camera had a priority above zero.
  int camera = 0;
  bool phone = false;
  int texts = 0, slots = 0, offs = 0, ons = 0;
  std::string shownDigits;
  std::string entered;
  bool opened = false;
  bool resultShown = false;
  std::vector<std::string> animatorStates;
};

// The result of one play: the player's report and the recorded frames in time order.
struct Play {
  App::StagePlayReport report;
  std::vector<Frame> frames;
  template <class P>
  const Frame* First(P holds) const {
    for (const Frame& f : frames)
      if (holds(f)) return &f;
    return nullptr;
  }
};

inline Json Wait(float seconds) { return {{"do", "wait"}, {"seconds", seconds}}; }
inline Json Frames(int frames) { return {{"do", "wait"}, {"frames", frames}}; }
// The digit completes the object's path, so '7' taps the object at the end of ".../Keys/Key7".
inline Json Key(char digit) {
  return {{"do", "tap"}, {"object", std::string("Canvas/Phone/Screen/LockScreen/Keys/Key") + digit}};
}
// Adds one tap per digit after the steps already given and returns the longer list. Keys("13",
// [wait]) gives three steps: the wait, the 1 and the 3.
inline Json Keys(const std::string& digits, Json steps = Json::array()) {
  for (char c : digits) steps.push_back(Key(c));
  return steps;
}

// The shipped scene with other passcodes (and any other change to the scene behaviour's fields), in a
// folder of its own (kept while the holder lives).
struct PassesOverride {
  explicit PassesOverride(const std::vector<std::string>& passes,
                          const std::function<void(Json& behaviour)>& change = {}) {
    std::ifstream file(Engine::AssetDatabase::DefaultRoot() / "scenes/UnLock.json");
    Json scene = Json::parse(file);
    for (auto& object : scene["objects"])
      if (object.value("name", "") == "Canvas")
        for (auto& component : object["components"])
          if (component["type"] == "Velmora.UnLock.UnLockScene") {
            component["passes"] = passes;
            // The change runs after the passcodes are set, so it sees them and may alter them as
            // well.
            if (change) change(component);
          }
    root.Write("scenes/UnLock.json", scene.dump());
  }
  // The plays leave the asset roots they were given; point them back at the shipped ones before the folder goes.
  ~PassesOverride() { Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()}); }
  // A copy would reset the asset roots in its own destructor, while the first holder might still
  // be in use.
  PassesOverride(const PassesOverride&) = delete;
  PassesOverride& operator=(const PassesOverride&) = delete;
  // Members are destroyed after the destructor's body, so the folder is still there while the
  // roots are set back.
  TempAssetRoot root;
};

// Plays the steps on one stage and records a Frame after each frame in which the scene is found.
// The default settling time is long enough for the clear to show, 1.8 s after the right code.
inline Play PlayLine(int stage, Json steps, float settle = 3.0F,
                     const std::function<void(UnLockScene&, const Frame&)>& each = {},
                     const PassesOverride* passes = nullptr) {
  StageSolution solution;
  solution.scene = "UnLock";
  solution.stage = stage;
  solution.settleSeconds = settle;
  StageLine line;
  // The line expects no ending, whatever the steps do; tests compare the report's ending
  // themselves.
  line.ending = StageEnding::None;
  line.steps = std::move(steps);
  Play play;
  int count = 0;
  App::StagePlaySettings settings;
  if (passes != nullptr) settings.assetRoots = {passes->root.Path().string()};
  // The hook captures locals by reference, so it may run only during the Play call below.
  settings.afterFrame = [&](Engine::World&) {
    // Counting comes before the scene is looked up, so frames without a scene still advance the
    // time. The first frame is 1/60 s, not 0.
    ++count;
    Engine::GameObject* canvas = Engine::GameObject::Find("Canvas");
    auto* scene = canvas != nullptr ? canvas->GetComponent<UnLockScene>() : nullptr;
    if (scene == nullptr) return;
    Frame f;
    f.time = static_cast<float>(count) * kFrame;
    if (auto* cameras = scene->cameraManager.Get())
      for (int n = 1; n <= static_cast<int>(cameras->cameras.size()); ++n)
        if (auto* view = cameras->GetVirtualCamera(n); view != nullptr && view->Priority() > 0) f.camera = n;
    if (auto* phone = scene->phone.Get()) f.phone = phone->ActiveInHierarchy();
    for (auto& text : scene->numberTexts)
      if (text && text->GetGameObject().ActiveSelf()) {
        ++f.texts;
        // Digits are joined in the order of the scene's texts, so four active texts can read
        // "2580".
        f.shownDigits += text->text;
      }
    for (auto& dot : scene->offs)
      if (dot) {
        f.offs += dot->ActiveSelf() ? 1 : 0;
        // A slot is the parent of its empty dot and is counted even when that dot is hidden
        // because it has been filled.
        if (auto* slot = dot->GetTransform().Parent()) f.slots += slot->GetGameObject().ActiveSelf() ? 1 : 0;
      }
    for (auto& dot : scene->ons)
      if (dot) f.ons += dot->ActiveSelf() ? 1 : 0;
    f.entered = scene->CurrentPass();
    f.opened = scene->IsOpened();
    if (auto* result = scene->resultUIController.Get()) f.resultShown = result->GetGameObject().ActiveInHierarchy();
    for (auto& animator : scene->openAnimators)
      f.animatorStates.push_back(animator ? animator->GetCurrentStateInfo().name : "");
    // The frame is already filled in here, so whatever the callback does to the scene shows up in
    // later frames only.
    if (each) each(*scene, f);
    play.frames.push_back(f);
  };
  play.report = App::StagePlayer::Play(solution, line, settings);
  return play;
}

}  // namespace Velmora::Tests::UnLockKit
