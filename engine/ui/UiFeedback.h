// What the player's touches on the interface set off, for whoever gives them
// a sound or a haptic: every button click (a player's or Button::Click) and
// every panel that pops open. The engine only tells; the game decides what
// answers (its sound player plays a click and a pop).
#pragma once

#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Velmora::Engine {

class GameObject;

class UiFeedback final : public EngineSystem {
 public:
  explicit UiFeedback(World& world) : m_world(world) {}

  // The world's feedback, or null when nobody has asked for it yet (nothing listens then).
  static UiFeedback* Of(World* world);

  void NotifyClick() const { m_clicks.OnNext(Unit{}); }
  // A panel opened while its scene runs; panels already open as their scene loads make no sound.
  void NotifyPanelOpened();

  Observable<Unit> OnButtonClickAsObservable() const { return m_clicks.AsObservable(); }
  Observable<Unit> OnPanelOpenAsObservable() const { return m_panels.AsObservable(); }

 private:
  World& m_world;
  Subject<Unit> m_clicks;
  Subject<Unit> m_panels;
};

}  // namespace Velmora::Engine
