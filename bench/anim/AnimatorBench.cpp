// Frames of a crowd of animated characters (15 bones each, switching between
// a walk and an idle with cross-fades), the load of the find-her-in-a-crowd scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"

namespace {

using namespace Velmora::Engine;

void BuildSkeleton(World& world, Transform& root) {
  // Each path is listed after its parent, because the parent is looked up among the bones already
  // made under the root. "Hips/Spine/Chest" needs "Hips/Spine" to exist by then, so a new bone
  // belongs below its parent in this list.
  for (const char* path :
       {"Hips", "Hips/Spine", "Hips/Spine/Chest", "Hips/Spine/Chest/Head", "Hips/Spine/Chest/LeftArm",
        "Hips/Spine/Chest/LeftArm/LeftForeArm", "Hips/Spine/Chest/LeftArm/LeftForeArm/Hand_L",
        "Hips/Spine/Chest/RightArm", "Hips/Spine/Chest/RightArm/RightForeArm",
        "Hips/Spine/Chest/RightArm/RightForeArm/RightHand", "Hips/LeftUpLeg", "Hips/LeftUpLeg/LeftLeg",
        "Hips/RightUpLeg", "Hips/RightUpLeg/RightLeg", "Hips/Spine/Chest/Head/Hair"}) {
    const std::string full = path;
    const auto slash = full.rfind('/');
    Transform* parent = slash == std::string::npos ? &root : root.Find(full.substr(0, slash));
    // For "Hips" there is no slash, and npos + 1 wraps round to 0, so the whole string becomes the
    // name. "Hips/Spine" has its slash at 4 and gives "Spine".
    world.CreateGameObject(full.substr(slash + 1), parent);
  }
}

void BM_AnimatedCrowdFrame(benchmark::State& state) {
  AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  World world;
  std::vector<Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* character = world.CreateGameObject("Character");
    BuildSkeleton(world, character->GetTransform());
    auto* animator = character->AddComponent<Animator>();
    animator->SetController("BenchCharacter");
    animators.push_back(animator);
  }
  // Counts world frames across iterations. At frame 60 character 0 is given state 1 and character
  // 1 state 0, at frame 120 the reverse, so neighbours are in opposite states and the whole crowd
  // switches in the same frame.
  int frame = 0;
  for (auto _ : state) {
    // Every character changes its mind about once a second.
    if (++frame % 60 == 0)
      for (size_t i = 0; i < animators.size(); ++i)
        animators[i]->SetInteger("state", static_cast<int>((i + frame / 60) % 2));
    world.Step(1.0F / 60.0F);
  }
  // One item is one character's frame, which makes the rates for 20 and 200 characters comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatedCrowdFrame)->Arg(20)->Arg(200);

}  // namespace
