/*
 * Shows one of its own step rectangles at a time, then asks the scene's other guide to raise the
 * highlight behind it. The object publishes itself on waking.
 */
#include "game/room/GuidAkManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/room/GuidManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::GuidAkManager, "GuidAkManager")

namespace Velmora::Room {

namespace {
Engine::Ref<GuidAkManager>& Current() {
  static Engine::Ref<GuidAkManager> current;
  return current;
}
}  // namespace

GuidAkManager* GuidAkManager::Instance() { return Current().Get(); }

void GuidAkManager::Awake() { Current().Reset(this); }

void GuidAkManager::Start() { GetGameObject().SetActive(false); }

void GuidAkManager::OnDestroy() {
  // A guide that registered later keeps its place when an earlier one is destroyed.
  if (Current().Get() == this) Current().Reset(nullptr);
}

void GuidAkManager::Display(int index) {
  // A rejected index leaves the previous step, flag and highlight untouched.
  if (!Guide::ShowOnly(guid, index)) return;
  isShow = true;
  currentIndex = index;
  if (GuidManager* main = GuidManager::instance()) main->GuidBg();
}

void GuidAkManager::Hide() {
  isShow = false;
  Guide::HideAll(guid);
  Guide::HideMask(guideMask);
}

}  // namespace Velmora::Room
