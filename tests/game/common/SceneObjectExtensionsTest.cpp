// Finding a scene's component by the interface it implements, layers set on
// a whole hierarchy, and the random pick from a sequence.
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/LinqExtensions.h"
#include "game/common/SceneObjectExtensions.h"

namespace Velmora::Tests {
namespace {

// Runs the scene and sequence helpers against small worlds built inside each test. The interface
// search and the random pick take no world argument, so every test creates its World first; the
// pick draws from that world's generator, which is why seeding it makes the draws repeatable. The
// probe joins an engine behaviour to a plain interface, so it can be looked up by a type that is
// not itself a component.
struct IProbe {
  virtual ~IProbe() = default;
  virtual int Id() const = 0;
};

class Probe final : public Engine::Behaviour, public IProbe {
 public:
  int id = 0;
  int Id() const override { return id; }
};

TEST(SceneObjectExtensionsTest, TheFirstActiveEnabledImplementationIsFound) {
  Engine::World world;
  EXPECT_EQ(SceneObjectExtensions::FindObjectOfInterface<IProbe>(), nullptr);
  auto add = [&](int id, bool active, bool enabled) {
    Engine::GameObject* object = world.CreateGameObject("Probe" + std::to_string(id));
    auto* probe = object->AddComponent<Probe>();
    probe->id = id;
    probe->SetEnabled(enabled);
    object->SetActive(active);
  };
  // Probes 1 and 2 each fail one condition, while 4 passes both but was created after 3. The
  // expected id 3 therefore checks the filter and the order together.
  add(1, false, true);  // hidden
  add(2, true, false);  // disabled
  add(3, true, true);
  add(4, true, true);
  IProbe* found = SceneObjectExtensions::FindObjectOfInterface<IProbe>();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Id(), 3);
}

TEST(SceneObjectExtensionsTest, SetLayerReachesEveryDescendant) {
  Engine::World world;
  Engine::GameObject* root = world.CreateGameObject("Root");
  Engine::GameObject* child = world.CreateGameObject("Child", &root->GetTransform());
  Engine::GameObject* grandchild = world.CreateGameObject("Grandchild", &child->GetTransform());
  grandchild->SetActive(false);
  Engine::GameObject* outsider = world.CreateGameObject("Outsider");
  SceneObjectExtensions::SetLayer(*root, 2);
  EXPECT_EQ(root->Layer(), 2);
  EXPECT_EQ(child->Layer(), 2);
  EXPECT_EQ(grandchild->Layer(), 2) << "hidden ones too";
  EXPECT_EQ(outsider->Layer(), 0);
}

TEST(LinqExtensionsTest, RandomAtPicksEveryElementAboutEquallyOrNoneFromNothing) {
  Engine::World world;
  world.GetRandom().Seed(7);
  EXPECT_EQ(LinqExtensions::RandomAt(std::vector<int>{}), std::nullopt);
  EXPECT_EQ(LinqExtensions::RandomAt(std::vector<std::string>{"only"}), "only");
  // A list has no index access, so the pick must also work on a sequence that can only be walked.
  const std::list<char> letters = {'a', 'b', 'c', 'd'};
  std::map<char, int> counts;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) ++counts[*LinqExtensions::RandomAt(letters)];
  ASSERT_EQ(counts.size(), 4U) << "nothing outside the sequence, nothing left out";
  // 4000 draws over 4 letters give 1000 each on average, and the tolerance is 4000 / 20 = 200, so
  // counts from 800 to 1200 pass. The fixed seed keeps the outcome the same from run to run.
  for (const auto& [letter, count] : counts) EXPECT_NEAR(count, kDraws / 4, kDraws / 20) << letter;
  // The same seed draws the same picks.
  const std::array<int, 5> numbers = {10, 20, 30, 40, 50};
  world.GetRandom().Seed(99);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(*LinqExtensions::RandomAt(numbers));
  world.GetRandom().Seed(99);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(*LinqExtensions::RandomAt(numbers), first[static_cast<size_t>(i)]);
}

}  // namespace
}  // namespace Velmora::Tests
