// The fluid as scene components: a nozzle pouring into a glass of colliders
// ("FluidGlass"), the per-step report, and the faults designed out.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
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
  // The liquid's surface in the glass, averaged over its width: the highest particle of each column
  // one diameter wide between the walls, averaged over the columns.
  float Level() const {
    constexpr float kInside = 0.15F;
    constexpr float kColumn = 0.02F;
    std::vector<float> tops(static_cast<std::size_t>(2.0F * kInside / kColumn), 0.0F);
    for (const Vector3& p : solver->ParticlePositions()) {
      if (std::abs(p.x) >= kInside) continue;
      const auto column = std::min(tops.size() - 1, static_cast<std::size_t>((p.x + kInside) / kColumn));
      tops[column] = std::max(tops[column], p.y);
    }
    float sum = 0.0F;
    for (float top : tops) sum += top;
    return sum / static_cast<float>(tops.size());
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

// The jitter of the stream changes where each particle lands, not where the liquid settles. The
// glass runs eight iterations: at three, one seed in five settles a few millimetres lower.
TEST(FluidSolver, APourSettlesToTheSameLevelWhateverTheSeed) {
  std::vector<float> levels;
  for (unsigned long long seed : {1ULL, 2ULL, 3ULL, 4ULL, 5ULL}) {
    Glass glass(seed);
    glass.emitter->speed = 1.0F;
    glass.Run(2.0F);
    glass.emitter->speed = 0.0F;
    glass.Run(3.0F);
    int inGlass = 0;
    for (const Vector3& p : glass.solver->ParticlePositions()) inGlass += std::abs(p.x) < 0.15F ? 1 : 0;
    EXPECT_EQ(inGlass, 200) << "seed " << seed << ": the glass spilled";
    levels.push_back(glass.Level());
  }
  float mean = 0.0F;
  for (float level : levels) mean += level / static_cast<float>(levels.size());
  EXPECT_GT(mean, 0.2F);
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], mean, 0.001F) << "seed " << i + 1;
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

// A block released in the "FluidDamBreak" box runs across the floor and back, and stays in the box.
TEST(FluidSolver, ADamBreakStaysInItsBox) {
  AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  World world;
  ASSERT_TRUE(world.LoadSceneNow("FluidDamBreak"));
  auto* solver = world.FindObjectOfType<FluidSolver>();
  const float d = solver->radius * 2.0F;
  for (int i = 0; i < 1200; ++i)
    ASSERT_TRUE(solver->AddParticle({-0.99F + static_cast<float>(i % 30) * d, 0.011F + static_cast<float>(i / 30) * d},
                                    {0.0F, 0.0F}));
  float reach = -1.0F;
  for (int frame = 0; frame < 180; ++frame) {
    world.Step(1.0F / 60.0F);
    for (const Vector3& p : solver->ParticlePositions()) reach = std::max(reach, p.x);
  }
  EXPECT_EQ(solver->ParticleCount(), 1200U);
  EXPECT_GT(reach, 0.5F) << "the water ran across the floor";
  for (const Vector3& p : solver->ParticlePositions()) {
    EXPECT_GT(p.y, 0.0F);
    EXPECT_LT(std::abs(p.x), 1.0F);
  }
}

}  // namespace
}  // namespace Velmora::Tests
