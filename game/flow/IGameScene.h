// What the game manager requires of a level scene: it is initialised with
// its stage, then reports its start, its clear, its game over, and once,
// when the player leaves it, whether it was cleared. Every mini-game scene
// implements it through the mini-game frame.
#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace Velmora {

class IGameScene {
 public:
  virtual ~IGameScene() = default;
  virtual void Init(int stage) = 0;
  virtual Engine::Observable<Engine::Unit> OnGameStartAsObservable() = 0;
  virtual Engine::Observable<Engine::Unit> OnGameClearAsObservable() = 0;
  virtual Engine::Observable<Engine::Unit> OnGameOverAsObservable() = 0;
  // true: the player leaves a cleared level; false: a lost one.
  virtual Engine::Observable<bool> OnGameFinishAsObservable() = 0;
};

}  // namespace Velmora
