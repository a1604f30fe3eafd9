// The fluid as scene components: a nozzle pouring into a glass of colliders
// ("FluidGlass"), the per-step report, and the faults designed out.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/assets/Validation.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

struct Glass {
  World world;
  FluidSolver* solver = nullptr;
  FluidEmitter* emitter = nullptr;
  std::vector<FluidReport> reports;

  explicit Glass(unsigned long long seed = 1) {
    AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
    world.GetRandom().Seed(seed);
    EXPECT_TRUE(world.LoadSceneNow("FluidGlass"));
    solver = world.FindObjectOfType<FluidSolver>();
    emitter = world.FindObjectOfType<FluidEmitter>();
    solver->OnCollisionAsObservable().Subscribe([this](const FluidReport& r) { reports.push_back(r); });
  }
  // The liquid's surface in the glass: the mean height of its ten highest particles.
  float Level() const {
    std::vector<float> heights;
    for (const Vector3& p : solver->ParticlePositions())
      if (std::abs(p.x) < 0.15F) heights.push_back(p.y);
    std::ranges::sort(heights, std::greater<>());
    heights.resize(std::min<std::size_t>(heights.size(), 10));
    float sum = 0.0F;
    for (float h : heights) sum += h;
    return heights.empty() ? 0.0F : sum / static_cast<float>(heights.size());
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0F + 0.5F); ++i) world.Step(1.0F / 60.0F);
  }
};

TEST(FluidSolver, ReportsOncePerFixedStepAndNotAtTimeScaleZero) {
  Glass glass;
  glass.Run(1.0F);
  EXPECT_EQ(glass.reports.size(), 50U);
  glass.world.GetTime().timeScale = 0.0F;
  glass.Run(1.0F);
  EXPECT_EQ(glass.reports.size(), 50U);
}

TEST(FluidSolver, ASpeedOfZeroEmitsNothingAndKillAllEmptiesTheNextReport) {
  Glass glass;
  glass.Run(0.5F);
  EXPECT_EQ(glass.solver->ParticleCount(), 0U);
  glass.emitter->speed = 1.0F;
  glass.Run(1.0F);
  EXPECT_EQ(glass.solver->ParticleCount(), 100U) << "a second of stream at 1 unit/s: 50 rows of 2";
  ASSERT_FALSE(glass.reports.back().contacts.empty());
  glass.emitter->speed = 0.0F;
  glass.emitter->KillAll();
  EXPECT_EQ(glass.solver->ParticleCount(), 0U);
  glass.Run(1.0F / 60.0F * 2);
  EXPECT_TRUE(glass.reports.back().contacts.empty());
}

// The jitter of the stream changes where each particle lands, not where the liquid settles.
TEST(FluidSolver, APourSettlesToTheSameLevelWhateverTheSeed) {
  std::vector<float> levels;
  for (unsigned long long seed : {1ULL, 2ULL, 3ULL, 4ULL, 5ULL}) {
    Glass glass(seed);
    glass.emitter->speed = 1.0F;
    glass.Run(2.0F);
    glass.emitter->speed = 0.0F;
    glass.Run(3.0F);
    EXPECT_EQ(glass.solver->ParticleCount(), 200U) << "seed " << seed << ": the glass spilled";
    levels.push_back(glass.Level());
  }
  float mean = 0.0F;
  for (float level : levels) mean += level / static_cast<float>(levels.size());
  EXPECT_GT(mean, 0.2F);
  for (float level : levels) EXPECT_NEAR(level, mean, 0.001F);
}

TEST(FluidSolver, TheSameSeedPoursTheSameParticlesAndAnotherSeedOthers) {
  auto pour = [](unsigned long long seed) {
    Glass glass(seed);
    glass.emitter->speed = 1.0F;
    glass.Run(0.5F);
    return glass.solver->ParticlePositions();
  };
  const auto first = pour(9);
  EXPECT_EQ(first, pour(9));
  EXPECT_NE(first, pour(10));
}

// A listener that destroys a collider or kills the liquid while a report is being delivered
// changes only later reports; the destroyed collider's id reads as null from then on.
TEST(FluidSolver, AListenerThatDestroysAColliderOrKillsTheLiquidLeavesTheReportWhole) {
  Glass glass;
  glass.emitter->speed = 1.0F;
  glass.Run(1.0F);
  std::size_t delivered = 0;
  bool killed = false;
  glass.solver->OnCollisionAsObservable().Subscribe([&](const FluidReport& report) {
    if (killed) return;
    killed = true;
    const std::size_t before = report.contacts.size();
    Destroy(&glass.solver->ColliderOf(0)->GetGameObject());
    glass.solver->KillAll();
    delivered = report.contacts.size();
    EXPECT_EQ(delivered, before);
  });
  glass.Run(0.1F);
  EXPECT_GT(delivered, 0U);
  EXPECT_EQ(glass.solver->ColliderOf(0), nullptr);
  EXPECT_EQ(glass.solver->ColliderOf(99), nullptr);
}

TEST(FluidSolver, ARadiusIterationsOrCapacityOfZeroIsALoadErrorNamingTheField) {
  for (const char* field : {"radius", "iterations", "capacity"}) {
    TempAssets assets;
    assets.Write("scenes/BadFluid.json",
                 {{"objects", {{{"name", "Fluid"}, {"components", {{{"type", "FluidSolver"}, {field, 0}}}}}}}});
    assets.Use();
    LoadReport validation;
    Validation::Run(validation, {StageSolutionsCheck});
    const std::string errors = validation.ToString();
    EXPECT_NE(errors.find(std::string("component 'FluidSolver', field '") + field + "': must be more than 0"),
              std::string::npos)
        << errors;
  }
}

}  // namespace
}  // namespace Velmora::Tests
