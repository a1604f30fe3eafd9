// Meshes that share a mesh, a picture and a facing are drawn as one instanced
// call: the hardest pin stage's 167 meshes take a handful of calls, and the
// picture looks the same as drawing them one by one would (the render tests
// of FrameRendererTest check the pixels).
#include <gtest/gtest.h>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/gl/RenderDevice.h"

namespace Velmora::Tests {
namespace {

TEST(MeshBatching, AShippedPinStageDrawsItsMeshesInFewCalls) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  auto solution = StageSolution::For("Pin", 13);
  ASSERT_TRUE(solution);
  StageLine look;
  look.ending = StageEnding::None;
  look.steps = nlohmann::json::array({{{"do", "wait"}, {"frames", 2}}});
  StageSolution still = *solution;
  still.settleSeconds = 0.0F;
  App::StagePlaySettings settings;
  Engine::Gl::FrameStats stats;
  bool drawn = false;
  settings.afterFrame = [&](Engine::World& world) {
    if (drawn) return;
    Engine::Gl::RenderDevice* device = Engine::Gl::RenderDevice::Acquire();
    ASSERT_NE(device, nullptr) << "no graphics device (run under xvfb-run, or with SDL's offscreen driver)";
    device->RenderPixels(world, 540, 960);
    stats = device->Renderer().LastStats();
    drawn = true;
  };
  App::StagePlayer::Play(still, look, settings);
  ASSERT_TRUE(drawn);
  EXPECT_GT(stats.meshesDrawn, 100);
  EXPECT_LE(stats.drawCalls, 40);
}

}  // namespace
}  // namespace Velmora::Tests
