// A camera's lens is checked as its scene is read: a lens that cannot project is reported at its
// field, not later as whatever the picture then gets wrong.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

TEST(CameraLensCheckTest, ALensThatCannotProjectIsReportedAtItsField) {
  AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "bad_camera"});
  World world;
  world.SuspendActivation();
  LoadReport report;
  BuildSceneFile(world, "BadCameras", report);
  struct Case {
    const char* object;
    const char* component;
    const char* field;
    const char* message;
  };
  const Case expected[] = {
      {"Flat", "Camera", "fieldOfView", "must be between 0 and 180 degrees"},
      {"Inside Out", "Camera", "farClipPlane", "must be beyond the near clip plane"},
      {"At The Eye", "Camera", "nearClipPlane", "must be above 0"},
      {"Wide", "Camera", "fieldOfView", "must be between 0 and 180 degrees"},
      {"Flat Ortho", "Camera", "orthographicSize", "must be above 0"},
      {"Shot", "VirtualCamera", "fieldOfView", "must be between 0 and 180 degrees"},
  };
  for (const Case& c : expected) {
    int found = 0;
    for (const auto& e : report.Errors())
      found += e.objectPath == c.object && e.component == c.component && e.field == c.field && e.message == c.message;
    EXPECT_EQ(found, 1) << c.object << " " << c.field << "\n" << report.ToString();
  }
  // The good lens, an orthographic camera's unused field of view and an unset shot lens pass.
  EXPECT_EQ(report.Errors().size(), std::size(expected)) << report.ToString();
}

}  // namespace
}  // namespace Velmora::Tests
