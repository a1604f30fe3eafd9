// The calendar clock as scripts see it: once a script sets it, it moves on
// with the frames (their real-time length), so that the game sees time pass
// exactly as it would and a replay sees the same times.
#pragma once

namespace Velmora::Engine {
class World;
}

namespace Velmora::App {

class ScriptClock {
 public:
  void Set(Engine::World& world, long long unixSeconds);
  void Advance(Engine::World& world, double seconds);
  // Whether the set clock moves on with the frames (true after Set unless frozen).
  void SetFollowsFrames(bool follows) { m_follows = follows; }
  bool FollowsFrames() const { return m_follows; }
  // Called after every frame.
  void AfterFrame(Engine::World& world);

 private:
  bool m_follows = false;
};

}  // namespace Velmora::App
