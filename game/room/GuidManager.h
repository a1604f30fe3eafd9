// The tutorial guide: one UI rectangle per step, shown over a darkening mask
// with a hole around the step (or around steps 1 and 2 together as the
// background highlight), with a pointing hand. Only one mask shows at a time:
// a step or the background highlight asked for while the mask is up keeps the
// mask as it is. A step stays until Hide.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSystem.h"
#include "engine/ui/GuideMask.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Room {

class GuidManager final : public Engine::Behaviour {
 public:
  // DelayShow waits longer for this step.
  static constexpr int LateStep = 4;
  static constexpr float LateStepDelay = 3.0F;
  static constexpr float StepDelay = 0.05F;

  std::vector<Engine::Ref<Engine::RectTransform>> guid;
  Engine::Ref<Engine::GameObject> Finger;
  Engine::Ref<Engine::GuideMask> guideMask;
  bool isShow = false;
  int currentIndex = -1;

  // The guide of the scene, set when it wakes (null when there is none).
  static GuidManager* instance();

  void Display(int index);
  // Waits 3 s before step 4 and 0.05 s before any other, then shows the step and the hand.
  // The routine is tied to this guide: it ends with it.
  Engine::TaskHandle DelayShow(int index);
  void Hide();
  // Steps 1 and 2 highlighted together, without the hand; nothing while a mask is up.
  void GuidBg();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Engine::Fields<GuidManager>& f) {
    f.Field("guid", &GuidManager::guid)
        .Field("Finger", &GuidManager::Finger)
        .Field("guideMask", &GuidManager::guideMask)
        .Field("isShow", &GuidManager::isShow)
        .Field("currentIndex", &GuidManager::currentIndex);
  }

 private:
  Engine::Task DelayShowRoutine(int index);
};

// Helpers the two guides share.
namespace Guide {
// Shows the rectangle at `index` and hides the others; false for an index outside the list.
bool ShowOnly(const std::vector<Engine::Ref<Engine::RectTransform>>& rects, int index);
void HideAll(const std::vector<Engine::Ref<Engine::RectTransform>>& rects);
// Whether the mask is up (a missing mask never is).
bool IsShowing(const Engine::Ref<Engine::GuideMask>& mask);
void ShowMask(const Engine::Ref<Engine::GuideMask>& mask, const std::vector<Engine::RectTransform*>& targets);
void HideMask(const Engine::Ref<Engine::GuideMask>& mask);
}  // namespace Guide

}  // namespace Velmora::Room
