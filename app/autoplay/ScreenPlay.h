// The autoplay's finger on a screen around a level (the result screen, the
// gift, relation and fake-reward scenes, the room): after a short look it
// asks the chooser which usable button to press, sets how the video behind
// it ends, taps the button's centre (a press, and the release a frame
// later), then looks again once the screen has had time to answer.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/autoplay/ScreenChooser.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Velmora::App {

class ScriptSdk;

class ScreenPlay {
 public:
  // Frames between looking at a screen (its first look too) and a press, and after a release.
  static constexpr int kLookFrames = 20;

  ScreenPlay(ScreenKind kind, AutoplayChoices& choices, ScriptSdk& sdk) : m_chooser(kind, choices), m_sdk(sdk) {}

  // Called just before each press, with the number of presses made on the screen so far.
  void OnBeforePress(std::function<void(Engine::World&, int)> before) { m_beforePress = std::move(before); }

  void AfterFrame(Engine::World& world);
  const ScreenChooser& Chooser() const { return m_chooser; }
  int Presses() const { return static_cast<int>(m_chooser.Presses().size()); }

  // The buttons of `kind` that can be pressed now: shown, interactable where they are selectable, and on screen.
  static std::vector<const ScreenButton*> Usable(const Engine::World& world, ScreenKind kind);

 private:
  ScreenChooser m_chooser;
  ScriptSdk& m_sdk;
  int m_wait = kLookFrames;
  std::optional<Engine::Vector2> m_release;
  std::function<void(Engine::World&, int)> m_beforePress;
};

}  // namespace Velmora::App
