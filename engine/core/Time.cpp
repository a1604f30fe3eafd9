/*
 * Static accessors that look up the current world on every call, so the values follow whichever
 * world is current at that moment.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Velmora::Engine {

float Time::DeltaTime() {
  const Time& t = World::Current().GetTime();
  // During a fixed step the frame delta is replaced by the step length, so the same update code
  // can run in either phase.
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return World::Current().GetTime().unscaledDeltaTime; }
float Time::TimeScale() { return World::Current().GetTime().timeScale; }
// Negative scales are stored as 0.
void Time::SetTimeScale(float scale) { World::Current().GetTime().timeScale = scale < 0.0F ? 0.0F : scale; }
float Time::FixedDeltaTime() { return World::Current().GetTime().fixedDeltaTime; }
float Time::GameTime() { return World::Current().GetTime().time; }
float Time::UnscaledTime() { return World::Current().GetTime().unscaledTime; }
int Time::FrameCount() { return World::Current().GetTime().frameCount; }

}  // namespace Velmora::Engine
