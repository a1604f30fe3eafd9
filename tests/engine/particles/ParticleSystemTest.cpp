// Particle effects simulated headless: emission over time and in bursts,
// lifetime, motion, stopping, restarting when shown, and repeatable draws.
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// An effect set up before it wakes (it plays on waking).
ParticleSystem* AddEffect(World& world, const std::function<void(ParticleSystem&)>& setUp) {
  // The component is made outside the object, so that its fields are set before it is attached and
  // starts to play. The object takes over the ownership; the returned pointer is only for looking
  // at the effect while its world lives.
  GameObject* object = world.CreateGameObject("Effect");
  auto effect = std::make_shared<ParticleSystem>();
  // Ten seconds of life and a high limit keep expiry and the cap out of tests that count
  // emissions. setUp runs afterwards, so a test can override both.
  effect->startLifetime = {10.0F, 10.0F};
  effect->maxParticles = 100000;
  setUp(*effect);
  ParticleSystem* raw = effect.get();
  object->AttachComponent(std::move(effect));
  return raw;
}

// Steps the whole world by equal frames, so simulated time is exactly the number of frames times
// the frame length, whatever the real clock says.
void RunFrames(World& world, int frames, float frame = 1.0F / 60.0F) {
  for (int i = 0; i < frames; ++i) world.Step(frame);
}

TEST(ParticleSystemTest, DoublingTheEmissionRateDoublesTheParticlesEmittedOverASecond) {
  for (float frame : {1.0F / 60.0F, 1.0F / 30.0F, 0.1F}) {
    for (float rate : {7.0F, 10.0F, 25.0F}) {
      World single;
      World doubled;
      auto* a = AddEffect(single, [&](ParticleSystem& p) { p.SetRateOverTime(rate); });
      auto* b = AddEffect(doubled, [&](ParticleSystem& p) { p.SetRateOverTime(rate); });
      // The rate is read back and doubled, as a caller would do it, so the getter and the setter
      // have to agree on the unit.
      b->SetRateOverTime(b->RateOverTime() * 2.0F);
      // Adding 0.5 rounds to the nearest whole number, because 1 / frame may fall just below it in
      // floats. The three lengths give 60, 30 and 10 frames.
      const int frames = static_cast<int>(1.0F / frame + 0.5F);
      RunFrames(single, frames, frame);
      RunFrames(doubled, frames, frame);
      // At 7 per second a frame of 1/60 s is due only about 0.12 of a particle, so the fraction
      // has to carry over from frame to frame. The total must be exact at all three frame lengths.
      EXPECT_EQ(a->EmittedCount(), static_cast<long long>(rate)) << rate << " per second, frames of " << frame;
      EXPECT_EQ(b->EmittedCount(), 2 * a->EmittedCount()) << rate << " per second, frames of " << frame;
      // One second is far below the lifetime of ten, so no particle has died and the living ones
      // double as well.
      EXPECT_EQ(b->ParticleCount(), 2 * a->ParticleCount());
    }
  }
}

TEST(ParticleSystemTest, BurstsComeAtTheirTimesAndRepeatEachCycleOfALoopingEffect) {
  World world;
  auto* effect = AddEffect(world, [](ParticleSystem& p) {
    p.SetRateOverTime(0.0F);
    p.duration = 1.0F;
    p.bursts = {{0.0F, 5, 1, 0.1F}, {0.5F, 3, 2, 0.2F}};  // 5 at 0; 3 at 0.5 and at 0.7
  });
  struct Check {
    int frames;  // total so far, at 1/60 s
    long long emitted;
  };
  // The counts are taken beside the burst times and not on them, so rounding cannot decide the
  // result. Frame 29 is before 0.5 s and 31 after it; 43 is just past 0.7 s. Frame 61 is in the
  // second cycle, whose first burst makes 11 + 5 = 16, and by frame 115 its two bursts of 3 make
  // 22.
  const Check checks[] = {{1, 5}, {29, 5}, {31, 8}, {43, 11}, {59, 11}, {61, 16}, {115, 22}};
  int done = 0;
  for (const Check& c : checks) {
    // The table holds running totals, so only the difference to the previous row is simulated.
    RunFrames(world, c.frames - done);
    done = c.frames;
    // EmittedCount restarts only with Play; across cycles it keeps counting.
    EXPECT_EQ(effect->EmittedCount(), c.emitted) << "after " << c.frames << " frames";
  }
}

TEST(ParticleSystemTest, ParticlesLiveTheirLifetimeAndFlyAtTheirSpeed) {
  World world;
  auto* effect = AddEffect(world, [](ParticleSystem& p) {
    // With no emission over time, the four particles from Emit are the only ones, and the counts
    // below are exact.
    p.SetRateOverTime(0.0F);
    // No angle and no radius shrink the cone to its axis, so the particles start at one point and
    // fly in one direction.
    p.angle = 0.0F;
    p.radius = 0.0F;
    p.startSpeed = {2.0F, 2.0F};
    p.startLifetime = {0.5F, 0.5F};
    p.startColor = Color(1, 0, 0, 1);
    p.endColor = Color(1, 0, 0, 0);
  });
  // The effect is moved before it emits, so the particles start at x = 3 and must stay there while
  // they rise.
  effect->GetTransform().SetPosition({3.0F, 0.0F, 0.0F});
  effect->Emit(4);
  RunFrames(world, 15);  // 0.25 s
  ASSERT_EQ(effect->ParticleCount(), 4);
  const Particle& p = effect->Particles().front();
  // After 0.25 s at speed 2 the height is 0.5. That is also half of the lifetime, so alpha has
  // gone halfway from 1 to 0.
  EXPECT_NEAR(effect->WorldPosition(p).y, 0.5F, 1e-4F);  // straight up the cone's axis
  EXPECT_NEAR(effect->WorldPosition(p).x, 3.0F, 1e-4F);
  EXPECT_NEAR(p.color.a, 0.5F, 1e-3F);
  // 31 frames in all are about 0.517 s, just past the lifetime of 0.5 s.
  RunFrames(world, 16);
  EXPECT_EQ(effect->ParticleCount(), 0);
}

TEST(ParticleSystemTest, ARateKeepsAsManyAliveAsItEmitsInALifetime) {
  World world;
  auto* effect = AddEffect(world, [](ParticleSystem& p) {
    p.SetRateOverTime(20.0F);
    p.startLifetime = {0.5F, 0.5F};
  });
  RunFrames(world, 180);
  // 20 per second living 0.5 s each keep 10 alive. One more or less is allowed, as a birth and a
  // death may fall on different sides of a frame.
  EXPECT_NEAR(effect->ParticleCount(), 10, 1);
  // A negative rate is stored as 0.
  effect->SetRateOverTime(-5.0F);
  EXPECT_EQ(effect->RateOverTime(), 0.0F);
}

TEST(ParticleSystemTest, StoppingEndsEmissionAndAnEffectThatDoesNotLoopEndsAfterItsDuration) {
  World world;
  auto* looping = AddEffect(world, [](ParticleSystem& p) { p.SetRateOverTime(10.0F); });
  auto* once = AddEffect(world, [](ParticleSystem& p) {
    p.SetRateOverTime(10.0F);
    p.looping = false;
    p.duration = 0.5F;
  });
  RunFrames(world, 60);
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(once->IsAlive());  // its particles still fly
  // 10 per second over its duration of 0.5 s gives 5, although a full second was simulated.
  EXPECT_EQ(once->EmittedCount(), 5);
  // A plain Stop ends emission but leaves the living particles alone; only the call with true
  // below removes them too.
  looping->Stop();
  const int alive = looping->ParticleCount();
  RunFrames(world, 60);
  EXPECT_EQ(looping->ParticleCount(), alive);
  EXPECT_EQ(looping->EmittedCount(), 10);
  looping->Stop(true);
  EXPECT_EQ(looping->ParticleCount(), 0);
  looping->Play();
  RunFrames(world, 30);
  // Play starts the count anew: half a second at 10 per second gives 5, not 10 + 5 = 15.
  EXPECT_EQ(looping->EmittedCount(), 5);
}

TEST(ParticleSystemTest, HiddenItClearsAndShownAgainItPlaysFromTheStart) {
  World world;
  auto* effect = AddEffect(world, [](ParticleSystem& p) { p.SetRateOverTime(10.0F); });
  RunFrames(world, 60);
  effect->GetGameObject().SetActive(false);
  // Hiding clears the particles inside SetActive, before another frame runs.
  EXPECT_EQ(effect->ParticleCount(), 0);
  RunFrames(world, 60);
  effect->GetGameObject().SetActive(true);
  RunFrames(world, 30);
  // Neither the second before hiding nor the hidden second counts: only the 30 frames since it was
  // shown again do.
  EXPECT_EQ(effect->EmittedCount(), 5);
}

TEST(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  const auto positions = [](std::uint64_t seed) {
    World world;
    // The seed is set before the effect exists, so all its random draws come from the seeded
    // sequence. A World per call keeps one run from advancing the numbers of the next.
    world.GetRandom().Seed(seed);
    auto* effect = AddEffect(world, [](ParticleSystem& p) {
      p.SetRateOverTime(30.0F);
      p.startSpeed = {1.0F, 3.0F};
      p.shape = ParticleShape::Sphere;
    });
    RunFrames(world, 60);
    std::vector<Vector3> out;
    for (const auto& p : effect->Particles()) out.push_back(effect->WorldPosition(p));
    return out;
  };
  // Exact equality is meant here: the same draws and the same frame steps give the same floats,
  // with no tolerance needed.
  EXPECT_EQ(positions(7), positions(7));
  EXPECT_NE(positions(7), positions(8));
}

TEST(ParticleSystemTest, AnEffectIsReadFromDataAndBadSettingsNameTheirField) {
  LoadReport report;
  ReadContext ctx("effect.json", report);
  const auto* entry = ComponentRegistry::Instance().Find("ParticleSystem");
  ASSERT_NE(entry, nullptr);
  auto component = entry->create();
  entry->read(*component, Json::parse(R"({ "rateOverTime": 12, "startLifetime": [0.5, 1.5], "shape": "Sphere",
                               "bursts": [ { "time": 0.2, "count": 4 } ] })"),
              ctx);
  EXPECT_TRUE(report.Ok()) << report.ToString();
  // The cast relies on the component coming from the entry registered as ParticleSystem.
  auto& effect = static_cast<ParticleSystem&>(*component);
  EXPECT_EQ(effect.RateOverTime(), 12.0F);
  EXPECT_EQ(effect.startLifetime.max, 1.5F);
  EXPECT_EQ(effect.shape, ParticleShape::Sphere);
  ASSERT_EQ(effect.bursts.size(), 1U);

  // The report is reused and was free of errors above, so the three errors all come from this
  // read: a negative rate, a range whose minimum is above its maximum, and a duration of 0. One
  // bad field does not stop the others from being checked.
  entry->read(*component, Json::parse(R"({ "rateOverTime": -1, "startSpeed": [3, 1], "duration": 0 })"), ctx);
  ASSERT_EQ(report.Errors().size(), 3U) << report.ToString();
  // The errors come in an order of the reader's own, not in that of the JSON, where rateOverTime
  // stands first.
  EXPECT_EQ(report.Errors()[0].field, "duration");
  EXPECT_EQ(report.Errors()[1].field, "rateOverTime");
  EXPECT_EQ(report.Errors()[2].field, "startSpeed");
}

}  // namespace
}  // namespace Velmora::Tests
