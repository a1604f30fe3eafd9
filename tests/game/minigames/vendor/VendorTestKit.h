// Plays the real "Vendor" scene headless with a line of script steps (as the
// stage solutions do) and writes down, frame by frame, what a player would
// see: the camera in use, the balloon's scale, the can's picture, the
// outcome, and the haptics played.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/minigames/vendor/Can.h"
#include "game/minigames/vendor/VendorScene.h"

namespace Velmora::Tests::VendorKit {

using Game::Vendor::VendorScene;

struct Frame {
  float time = 0.0F;
  int camera = 0;  // the view with the top priority (1-based), 0 for none
  Engine::Vector3 balloonScale{0.0F};
  std::string canPicture;
  std::optional<VendorScene::Outcome> outcome;
  bool pressed = false;  // a drink has been chosen
  bool gameOverShown = false;
  bool resultShown = false;
};

struct Play {
  App::StagePlayReport report;
  std::vector<Frame> frames;
  std::vector<float> haptics;  // game time of each haptic

  // The first frame that satisfies `holds`, or null.
  template <class P>
  const Frame* First(P holds) const {
    for (const Frame& frame : frames)
      if (holds(frame)) return &frame;
    return nullptr;
  }
  const Frame* Decided() const {
    return First([](const Frame& f) { return f.outcome.has_value(); });
  }
  const Frame* Pressed() const {
    return First([](const Frame& f) { return f.pressed; });
  }
};

inline Engine::Json Wait(float seconds) { return {{"do", "wait"}, {"seconds", seconds}}; }
inline Engine::Json Tap(const std::string& object) { return {{"do", "tap"}, {"object", object}}; }
inline Engine::Json Start() { return Engine::Json::array({Wait(0.5F), Tap("Canvas/TapToStart/Label"), Wait(1.0F)}); }

inline Play PlayLine(int stage, Engine::Json steps, float settleSeconds = 8.0F) {
  StageSolution solution;
  solution.scene = "Vendor";
  solution.stage = stage;
  solution.settleSeconds = settleSeconds;
  StageLine line;
  line.ending = StageEnding::None;
  line.steps = std::move(steps);
  Play play;
  int frameCount = 0;
  App::StagePlaySettings settings;
  settings.afterFrame = [&](Engine::World&) {
    ++frameCount;
    Frame frame;
    frame.time = static_cast<float>(frameCount) / 60.0F;
    Engine::GameObject* canvas = Engine::GameObject::Find("Canvas");
    VendorScene* scene = canvas != nullptr ? canvas->GetComponent<VendorScene>() : nullptr;
    if (scene == nullptr) return;
    if (auto* cameras = scene->cameraManager.Get())
      for (int n = 1; n <= static_cast<int>(cameras->cameras.size()); ++n)
        if (auto* view = cameras->GetVirtualCamera(n); view != nullptr && view->Priority() > 0) frame.camera = n;
    if (auto* bubble = scene->balloon.Get()) frame.balloonScale = bubble->GetTransform().LocalScale();
    if (Engine::GameObject* stageRoot = scene->GetStage())
      for (auto* can : stageRoot->GetComponentsInChildren<Game::Vendor::Can>(true))
        if (auto* look = can->meshRenderer.Get()) frame.canPicture = look->GetMaterial().GetTexture("_MainTex").name;
    frame.outcome = scene->GetOutcome();
    frame.pressed = scene->PressedDrinkButton();
    if (auto* panel = scene->gameOverUI.Get()) frame.gameOverShown = panel->GetGameObject().ActiveInHierarchy();
    if (auto* result = scene->resultUIController.Get()) frame.resultShown = result->GetGameObject().ActiveInHierarchy();
    play.frames.push_back(frame);
  };
  const int sink = Engine::EventLog::AddSink([&play](const Engine::EventRecord& record) {
    if (record.type == "bridge" && record.data.value("op", "") == "PlayHaptic") play.haptics.push_back(record.time);
  });
  play.report = App::StagePlayer::Play(solution, line, settings);
  Engine::EventLog::RemoveSink(sink);
  return play;
}

}  // namespace Velmora::Tests::VendorKit
