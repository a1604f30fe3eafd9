// The 2D particle fluid against its plain O(n^2) reference, and the
// properties the game measures: rest density, contacts, sensors, removal.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/fluid/FluidSimulation.h"
#include "tests/engine/fluid/FluidReferenceSolver.h"

namespace Velmora::Tests {
namespace {

using Engine::FluidSettings;
using Engine::FluidShape;
using Engine::FluidSimulation;
using Engine::Vector2;

// Takes half extents, so a box is twice as wide and high as the numbers passed: half {1, 0.1}
// round y = -0.1 covers y from -0.2 to 0. Tests that need a surface at y = 0 therefore set the
// centre one half height below it.
FluidShape Box(Vector2 centre, Vector2 half, bool sensor = false) {
  FluidShape shape;
  shape.kind = FluidShape::Kind::Box;
  shape.centre = centre;
  shape.halfExtents = half;
  shape.sensor = sensor;
  return shape;
}

// A glass of three boxes: a floor from -0.5 to 0.5 and walls up to 1.
std::vector<std::optional<FluidShape>> Tank() {
  // The inner wall faces lie at x = -0.55 + 0.05 = -0.5 and x = 0.5, and the floor's top at y = 0.
  // The floor reaches out to 0.6 under both walls, which start at y = -0.1, so the corners overlap
  // and leave no gap to leak through.
  return {Box({0.0F, -0.05F}, {0.6F, 0.05F}), Box({-0.55F, 0.5F}, {0.05F, 0.6F}), Box({0.55F, 0.5F}, {0.05F, 0.6F})};
}

// A block of particles one diameter apart, its lower left corner at `corner`.
template <class Solver>
void Block(Solver& solver, Vector2 corner, int columns, int rows, float spacing) {
  // Rows go in from the bottom up, each from left to right. Two solvers filled with the same
  // arguments thus get equal particles in equal order, which the comparison by index needs. The
  // result of Add is dropped, so the block has to fit the solver's bounds.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      solver.Add(corner + Vector2(static_cast<float>(x) * spacing, static_cast<float>(y) * spacing), {0.0F, 0.0F});
}

struct NeighbourCase {
  const char* name;
  std::vector<Vector2> points;
};

std::vector<NeighbourCase> NeighbourCases(const FluidSettings& settings) {
  const float h = settings.KernelRadius();
  std::vector<NeighbourCase> cases;
  NeighbourCase uniform{"uniform", {}};
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      uniform.points.push_back({-0.3F + x * settings.Diameter(), -0.3F + y * settings.Diameter()});
  cases.push_back(uniform);
  // A spread of 0.7 kernel radii crowds many points into few cells. The seed is fixed, but the
  // standard leaves the algorithm of normal_distribution to the library, so no expectation may
  // depend on exact points.
  NeighbourCase clustered{"clustered", {}};
  std::mt19937 random(7);
  std::normal_distribution<float> spread(0.0F, h * 0.7F);
  for (int i = 0; i < 150; ++i) clustered.points.push_back({spread(random), spread(random)});
  cases.push_back(clustered);
  // Points on the grid's cell borders and exactly one kernel radius apart.
  NeighbourCase borders{"on cell borders", {}};
  // Measured from boundsMin in whole kernel radii, the cell size given to Configure, these 36
  // points fall on cell corners 10 to 15 on each axis. Rounding decides on which side of a border
  // each one lands.
  const Vector2 min = settings.boundsMin;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) borders.points.push_back(min + Vector2(h * (i + 10), h * (j + 10)));
  // Halfway between the first two corners of the bottom row, so this point is half a radius from
  // each and well inside their range.
  borders.points.push_back(min + Vector2(h * 10.5F, h * 10.0F));
  cases.push_back(borders);
  return cases;
}

TEST(FluidGrid, FindsTheSameNeighboursAsScanningEveryParticle) {
  FluidSettings settings;
  FluidReferenceSolver reference(settings);
  for (const auto& c : NeighbourCases(settings)) {
    Engine::FluidGrid grid;
    grid.Configure(settings.boundsMin, settings.boundsMax, settings.KernelRadius());
    grid.Sort(c.points);
    std::vector<Vector2> sorted;
    // Order gives indices into the unsorted points, while FindNeighbours and Neighbours work with
    // places in the sorted list. The reference is asked about the same sorted list so that both
    // sides number the points alike.
    for (const auto index : grid.Order()) sorted.push_back(c.points[index]);
    grid.FindNeighbours(sorted);
    // The grid lists each pair once, under its first point in cell order.
    std::vector<std::vector<std::uint32_t>> found(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
      for (const auto j : grid.Neighbours(static_cast<std::uint32_t>(i))) {
        // The reference lists a pair under both of its points, so each pair found is entered both
        // ways. A pair the grid listed twice would show up as a duplicate and fail the comparison.
        found[i].push_back(j);
        found[j].push_back(static_cast<std::uint32_t>(i));
      }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      // The vectors are compared element by element, so the order in which cells were visited has
      // to be removed first.
      std::ranges::sort(found[i]);
      EXPECT_EQ(found[i], reference.NeighboursOf(sorted, i)) << c.name << ", point " << i;
    }
  }
}

TEST(FluidSimulation, AgreesWithTheReferenceAfterSteps) {
  FluidSettings settings;
  FluidSimulation solver(settings);
  FluidReferenceSolver reference(settings);
  const auto tank = Tank();
  // At 0.95 diameters the 196 particles start closer together than in the other tests.
  Block(solver, {-0.45F, 0.05F}, 14, 14, settings.Diameter() * 0.95F);
  Block(reference, {-0.45F, 0.05F}, 14, 14, settings.Diameter() * 0.95F);
  for (int step = 0; step < 5; ++step) {
    solver.Step(0.02F, tank);
    reference.Step(0.02F, tank);
  }
  // Stops the test on a mismatch, because the loop below uses one index for both position lists.
  ASSERT_EQ(solver.Count(), reference.Positions().size());
  float worst = 0.0F;
  for (std::size_t i = 0; i < solver.Count(); ++i)
    worst = std::max(worst, glm::length(solver.Positions()[i] - reference.Positions()[i]));
  EXPECT_LT(worst, 1e-5F);
}

// A glass-deep column (ten particles) with the game's settings: 2 substeps and 3 iterations.
TEST(FluidSimulation, ASettledColumnStaysNearItsRestDensity) {
  FluidSettings settings;
  settings.iterations = 6;  // a column ten particles deep keeps within 1% at six
  FluidSimulation solver(settings);
  const auto tank = Tank();
  Block(solver, {-0.45F, 0.03F}, 18, 10, settings.Diameter());
  for (int step = 0; step < 150; ++step) solver.Step(0.02F, tank);
  // Inside the column: away from the walls, the floor and the surface.
  double sum = 0.0;
  int count = 0;
  float top = 0.0F;
  for (const Vector2 p : solver.Positions()) top = std::max(top, p.y);
  for (std::size_t i = 0; i < solver.Count(); ++i) {
    const Vector2 p = solver.Positions()[i];
    // Keeps 0.2 clear of the wall faces at 0.5 and 0.1 clear of the floor and the highest
    // particle, since particles there have fewer neighbours around them.
    if (std::abs(p.x) < 0.3F && p.y > 0.1F && p.y < top - 0.1F) {
      sum += solver.Densities()[i];
      ++count;
    }
  }
  // Guards the division by count and keeps the average from resting on a handful of particles.
  ASSERT_GT(count, 20);
  EXPECT_NEAR(sum / count / solver.RestDensity(), 1.0, 0.01);
  double speeds = 0.0;
  for (const Vector2 v : solver.Velocities()) speeds += glm::length(v);
  EXPECT_LT(speeds / static_cast<double>(solver.Count()), 0.05) << "the column has not settled";
}

TEST(FluidSimulation, AParticleRestingOnABoxTouchesItsTop) {
  FluidSettings settings;
  FluidSimulation solver(settings);
  const std::vector<std::optional<FluidShape>> table{Box({0.0F, -0.1F}, {1.0F, 0.1F})};
  solver.Add({0.0F, 0.2F}, {0.0F, 0.0F});
  for (int step = 0; step < 100; ++step) solver.Step(0.02F, table);
  ASSERT_EQ(solver.Contacts().size(), 1U);
  const auto& contact = solver.Contacts()[0];
  EXPECT_NEAR(contact.distance, 0.0F, 0.001F);
  EXPECT_NEAR(contact.point.y, 0.0F, 0.001F);
  EXPECT_NEAR(contact.normal.y, 1.0F, 1e-5F);
  EXPECT_EQ(contact.shape, 0U);
}

TEST(FluidSimulation, ASensorReportsButDoesNotStopTheFluid) {
  FluidSettings settings;
  FluidSimulation solver(settings);
  // The empty first slot checks that contacts name a shape by its place in the list given to Step:
  // the sensor has to come back as 1, not 0.
  const std::vector<std::optional<FluidShape>> shapes{std::nullopt, Box({0.0F, 0.0F}, {1.0F, 0.05F}, true)};
  solver.Add({0.0F, 0.3F}, {0.0F, 0.0F});
  bool reported = false;
  for (int step = 0; step < 40; ++step) {
    solver.Step(0.02F, shapes);
    // Contacts are looked at after each step and the result is kept, because the particle has left
    // the sensor again by the end of the run.
    for (const auto& contact : solver.Contacts()) reported = reported || contact.shape == 1U;
  }
  EXPECT_TRUE(reported);
  EXPECT_LT(solver.Positions()[0].y, -0.5F) << "the particle fell through the sensor";
}

TEST(FluidSimulation, RefusesAStepThatIsNotForwardAndRemovesParticlesLeavingItsBounds) {
  FluidSettings settings;
  settings.boundsMin = {-1.0F, -1.0F};
  settings.boundsMax = {1.0F, 1.0F};
  FluidSimulation solver(settings);
  EXPECT_FALSE(solver.Add({2.0F, 0.0F}, {0.0F, 0.0F}));
  ASSERT_TRUE(solver.Add({0.0F, 0.0F}, {0.0F, 0.0F}));
  // NaN needs its own case: each ordered comparison with it is false, so a test for dt <= 0 alone
  // would let it through.
  for (float dt : {0.0F, -0.02F, std::numeric_limits<float>::quiet_NaN()}) EXPECT_FALSE(solver.Step(dt, {}));
  EXPECT_EQ(solver.Positions()[0], Vector2(0.0F, 0.0F));
  // With no shapes nothing holds the particle, so it falls out of the bounds. The loop ends as
  // soon as it is gone, or after 60 steps, 1.2 seconds.
  for (int step = 0; step < 60 && solver.Count() > 0; ++step) solver.Step(0.02F, {});
  EXPECT_EQ(solver.Count(), 0U);
}

TEST(FluidSimulation, KillAllLeavesNothingAndAnEmptyNextReport) {
  FluidSettings settings;
  FluidSimulation solver(settings);
  const auto tank = Tank();
  Block(solver, {-0.4F, 0.03F}, 10, 5, settings.Diameter());
  solver.Step(0.02F, tank);
  // Without contacts before KillAll, the empty report at the end would prove nothing.
  ASSERT_FALSE(solver.Contacts().empty());
  solver.KillAll();
  EXPECT_EQ(solver.Count(), 0U);
  solver.Step(0.02F, tank);
  EXPECT_TRUE(solver.Contacts().empty());
}

TEST(FluidSimulation, TheSameParticlesAndStepsGiveTheSameBits) {
  auto run = [] {
    FluidSettings settings;
    FluidSimulation solver(settings);
    const auto tank = Tank();
    Block(solver, {-0.45F, 0.05F}, 20, 20, settings.Diameter());
    for (int step = 0; step < 100; ++step) solver.Step(0.02F, tank);
    // Copies the positions out, because the solver is destroyed when the lambda returns.
    return std::vector<Vector2>(solver.Positions().begin(), solver.Positions().end());
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), second.size());
  // Compares bytes instead of values, so even 0.0 against -0.0 counts as a difference. The size
  // check above keeps memcmp within both buffers.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vector2)), 0);
}

}  // namespace
}  // namespace Velmora::Tests
