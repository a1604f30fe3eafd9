/*
 * Runs the tutorial steps: a step's rectangle is switched on alone, and a mask is raised around it
 * unless one is already up. The mask's own state decides this, so Hide has to lower it before it
 * can take new targets. The Guide helpers hold no state; they work on the list and mask passed in,
 * which lets both guides use them, and they skip references that are not set.
 */
#include "game/room/GuidManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Waits.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::GuidManager, "GuidManager")

namespace Velmora::Room {

namespace {
Engine::Ref<GuidManager>& Instance() {
  static Engine::Ref<GuidManager> current;
  return current;
}
}  // namespace

namespace Guide {

bool ShowOnly(const std::vector<Engine::Ref<Engine::RectTransform>>& rects, int index) {
  // With three steps, 0 to 2 pass; -1 and 3 are logged and refused before any rectangle changes.
  if (index < 0 || index >= static_cast<int>(rects.size())) {
    Engine::Log::Warning("guide step {} does not exist (the guide has {} steps)", index, rects.size());
    return false;
  }
  for (int i = 0; i < static_cast<int>(rects.size()); ++i)
    if (Engine::RectTransform* rect = rects[static_cast<size_t>(i)].Get()) rect->GetGameObject().SetActive(i == index);
  return true;
}

void HideAll(const std::vector<Engine::Ref<Engine::RectTransform>>& rects) {
  for (const auto& ref : rects)
    if (Engine::RectTransform* rect = ref.Get()) rect->GetGameObject().SetActive(false);
}

bool IsShowing(const Engine::Ref<Engine::GuideMask>& mask) {
  const Engine::GuideMask* m = mask.Get();
  return m != nullptr && m->IsShowing();
}

void ShowMask(const Engine::Ref<Engine::GuideMask>& mask, const std::vector<Engine::RectTransform*>& targets) {
  Engine::GuideMask* m = mask.Get();
  if (m == nullptr) return;
  m->GetGameObject().SetActive(true);
  m->SetTargets(targets);
  m->Show();
}

void HideMask(const Engine::Ref<Engine::GuideMask>& mask) {
  if (Engine::GuideMask* m = mask.Get()) m->Hide();
}

}  // namespace Guide

GuidManager* GuidManager::instance() { return Instance().Get(); }

void GuidManager::Awake() { Instance().Reset(this); }

void GuidManager::OnDestroy() {
  // Only the registered guide clears the reference, so destroying an older one does not unregister
  // its successor.
  if (Instance().Get() == this) Instance().Reset(nullptr);
}

void GuidManager::Display(int index) {
  if (!Guide::ShowOnly(guid, index)) return;
  isShow = true;
  currentIndex = index;
  // The index was checked by ShowOnly above, so reading the list here stays in range.
  if (!Guide::IsShowing(guideMask)) Guide::ShowMask(guideMask, {guid[static_cast<size_t>(index)].Get()});
}

Engine::TaskHandle GuidManager::DelayShow(int index) { return Engine::StartTask(DelayShowRoutine(index), this); }

Engine::Task GuidManager::DelayShowRoutine(int index) {
  co_await Engine::Delay(index == LateStep ? LateStepDelay : StepDelay);
  Display(index);
  if (Engine::GameObject* finger = Finger.Get()) finger->SetActive(true);
}

void GuidManager::Hide() {
  isShow = false;
  Guide::HideAll(guid);
  Guide::HideMask(guideMask);
}

void GuidManager::GuidBg() {
  if (Guide::IsShowing(guideMask)) return;
  // The current step is left as it was: the highlight is not a step and switches no rectangle on.
  isShow = true;
  std::vector<Engine::RectTransform*> targets;
  // A guide with only two steps highlights step 1 alone; a shorter one gives the mask an empty
  // target list.
  for (size_t i : {size_t{1}, size_t{2}})
    if (i < guid.size()) targets.push_back(guid[i].Get());
  Guide::ShowMask(guideMask, targets);
  if (Engine::GameObject* finger = Finger.Get()) finger->SetActive(false);
}

}  // namespace Velmora::Room
