// A level scene for flow tests: implements IGameScene with streams the test
// fires by hand, and notes what the game manager told it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "game/flow/IGameScene.h"

namespace Velmora::Tests {

class TestLevelScene final : public Engine::Behaviour, public IGameScene {
 public:
  void Init(int stage) override;
  Engine::Observable<Engine::Unit> OnGameStartAsObservable() override { return start.AsObservable(); }
  Engine::Observable<Engine::Unit> OnGameClearAsObservable() override { return clear.AsObservable(); }
  Engine::Observable<Engine::Unit> OnGameOverAsObservable() override { return over.AsObservable(); }
  Engine::Observable<bool> OnGameFinishAsObservable() override { return finish.AsObservable(); }

  void Clear() { clear.OnNext({}); }
  void GameOver() { over.OnNext({}); }
  void Finish(bool cleared) { finish.OnNext(cleared); }

  std::vector<int> initStages;
  // SaveData.StartLevel < SaveData.Level while Init ran: the level's first play.
  bool firstPlayAtInit = false;

  Engine::Subject<Engine::Unit> start;
  Engine::Subject<Engine::Unit> clear;
  Engine::Subject<Engine::Unit> over;
  Engine::Subject<bool> finish;
};

}  // namespace Velmora::Tests
