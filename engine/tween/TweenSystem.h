// Advances the running tweens once per frame after Update, after streams and
// tasks, by the scaled or unscaled frame time each follows. Depends on
// engine/core and engine/tween/TweenCore.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenCore.h"

namespace Velmora::Engine {

class TweenSystem final : public EngineSystem {
 public:
  explicit TweenSystem(World& world);

  int Priority() const override { return -150; }
  void OnAfterUpdate(World& world) override;
  void OnShutdown(World& world) override;

  static TweenSystem& Current();

  void Add(const std::shared_ptr<TweenCore>& tween);
  // Kills every running tween (completing each when asked); returns how many.
  int KillAll(bool complete);
  // Kills the tweens whose target is `target`; returns how many.
  int KillTarget(const Object& target, bool complete);
  int ActiveCount() const;

 private:
  template <class Match>
  int KillWhere(Match&& match, bool complete);
  World& m_world;
  std::vector<std::shared_ptr<TweenCore>> m_tweens;
};

}  // namespace Velmora::Engine
