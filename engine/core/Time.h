// Frame time, scaled and unscaled, the fixed step and the frame count.
#pragma once

namespace Velmora::Engine {

class Time {
 public:
  // Read through the current world.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static float GameTime();
  static float UnscaledTime();
  static int FrameCount();

  float deltaTime = 0.0F;
  float unscaledDeltaTime = 0.0F;
  float timeScale = 1.0F;
  float fixedDeltaTime = 0.02F;
  // Longest scaled frame the fixed steps catch up on.
  float maximumDeltaTime = 1.0F / 3.0F;
  float time = 0.0F;
  float unscaledTime = 0.0F;
  float fixedTime = 0.0F;
  double realtimeSinceStartup = 0.0;
  int frameCount = 0;
  bool inFixedStep = false;
  float fixedAccumulator = 0.0F;
};

}  // namespace Velmora::Engine
