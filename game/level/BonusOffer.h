// The choice panel a bonus level opens with: "Watch" plays the rewarded ad
// and hands its outcome to the scene, "No thanks" declines once. The ad's
// answer is dropped when the scene is gone by the time it comes.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Velmora::Game {

// Wires the panel's buttons for `scene` (either may be missing): `closed(rewarded)`
// after each ad the watch button plays, `declined()` on the first "No thanks".
// The subscriptions end with `scene`.
void ListenToBonusOffer(Engine::Component& scene, Engine::Button* watch, Engine::GameObject* noThanks,
                        std::function<void(bool rewarded)> closed, std::function<void()> declined);

}  // namespace Velmora::Game
