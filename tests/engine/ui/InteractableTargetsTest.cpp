// What the event system offers as things a pointer can work now: buttons
// and other handlers of the UI that nothing covers, drag handlers, and scene
// objects with pointer handlers in front of the main camera, each once, at a
// point that really reaches it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Checks the list of targets the event system offers in a world with a main camera, a canvas and,
// in one test, a collider in the scene. The tests place objects, step the world once and then ask
// for the list, comparing names and flags. The offered positions are then tapped, and the handlers
// record their names in clicked, which shows that the points really work. DragOnly is a handler
// for drags and not for clicks, so the two flags can be told apart.
class DragOnly final : public Behaviour, public IDragHandler {
 public:
  void OnDrag(PointerEventData&) override {}
};

class InteractableTargetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* eye = world.CreateGameObject("Camera");
    eye->SetTag("MainCamera");
    // Ten units back along z, which puts the box at z = 0 in front of the camera.
    eye->GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    eye->AddComponent<Camera>();
    canvas = &MakeCanvas(world);
  }
  // The image gives the button a surface that the pointer can hit. The name is captured by value
  // because the subscription outlives this call.
  Button& MakeButton(const std::string& name, Vector2 at) {
    RectTransform& rect =
        MakeRect(world, canvas->GetTransform(), name, {.sizeDelta = {200, 100}, .anchoredPosition = at});
    AddTo<Image>(rect);
    Button& button = AddTo<Button>(rect);
    button.OnClickAsObservable().Subscribe([this, name](Unit) { clicked.push_back(name); });
    return button;
  }
  // Returns a pointer into the given vector, so it is valid only as long as that vector is. It is
  // null when no target has the name.
  const InteractableTarget* Find(const std::vector<InteractableTarget>& targets, const std::string& name) {
    const auto it = std::find_if(targets.begin(), targets.end(),
                                 [&](const InteractableTarget& t) { return t.object && t.object->Name() == name; });
    return it == targets.end() ? nullptr : &*it;
  }

  World world;
  Canvas* canvas = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(InteractableTargetsTest, OffersWhatAPressReachesOnceEachAndNothingCoveredDisabledOrInert) {
  Button& play = MakeButton("Play", {0, 600});
  MakeRect(world, play.GetTransform(), "Icon", {.sizeDelta = {50, 50}});
  // The icon lies on top of its button and has no handler, so a press on it has to count for Play
  // without adding a second entry.
  AddTo<Image>(*play.GetTransform().Find("Icon")->GetGameObject().GetComponent<RectTransform>());
  MakeButton("Covered", {0, 200});
  AddTo<Image>(
      MakeRect(world, canvas->GetTransform(), "Cover", {.sizeDelta = {300, 200}, .anchoredPosition = {0, 200}}));
  MakeButton("Disabled", {0, -200}).SetInteractable(false);
  AddTo<Image>(
      MakeRect(world, canvas->GetTransform(), "Decor", {.sizeDelta = {100, 100}, .anchoredPosition = {300, -600}}));
  AddTo<DragOnly>(
      MakeRect(world, canvas->GetTransform(), "Handle", {.sizeDelta = {100, 100}, .anchoredPosition = {-300, -600}}));
  AddTo<Image>(*world.FindObjectOfType<DragOnly>()->GetGameObject().GetComponent<RectTransform>());
  GameObject* box = world.CreateGameObject("Box");
  box->GetTransform().SetPosition({0.0F, -3.0F, 0.0F});
  // A scene object has no UI graphic, so the pointer finds it by its collider. The subscription
  // below is what makes it take clicks.
  box->AddComponent<BoxCollider>();
  OnPointerClickAsObservable(*box).Subscribe([this](const PointerEventData&) { clicked.push_back("Box"); });
  world.Step(kUiFrame);

  const auto targets = world.GetSystem<EventSystem>().InteractableTargets();
  std::vector<std::string> names;
  for (const auto& target : targets) names.push_back(target.object->Name());
  // Sorted because the order in which targets are offered is not under test.
  std::sort(names.begin(), names.end());
  // Covered lies wholly under the larger Cover, which was created after it at the same place.
  // Cover, Decor and Icon have no handlers, and Disabled is not interactable, so three names
  // remain.
  EXPECT_EQ(names, (std::vector<std::string>{"Box", "Handle", "Play"}));

  const InteractableTarget* handle = Find(targets, "Handle");
  ASSERT_NE(handle, nullptr);
  EXPECT_TRUE(handle->takesDrag);
  EXPECT_FALSE(handle->takesClick);
  EXPECT_TRUE(handle->isUI);
  const InteractableTarget* boxTarget = Find(targets, "Box");
  ASSERT_NE(boxTarget, nullptr);
  EXPECT_FALSE(boxTarget->isUI);
  EXPECT_TRUE(boxTarget->takesClick);

  // The points offered are points that work.
  Tap(world, Find(targets, "Play")->screenPosition);
  Tap(world, boxTarget->screenPosition);
  // Exactly one entry per tap, in tap order: neither point reached the other target or triggered
  // it twice.
  EXPECT_EQ(clicked, (std::vector<std::string>{"Play", "Box"}));
}

TEST_F(InteractableTargetsTest, NothingIsOfferedWhileTheEventSystemIsOffOrOffTheScreen) {
  MakeButton("Play", {0, 0});
  // 2000 units is well beyond a canvas 1080 units wide, so no part of this button is on the
  // screen.
  MakeButton("Outside", {2000, 0});
  world.Step(kUiFrame);
  auto& events = world.GetSystem<EventSystem>();
  const auto targets = events.InteractableTargets();
  ASSERT_EQ(targets.size(), 1U);
  EXPECT_EQ(targets[0].object->Name(), "Play");
  // The list is worked out when asked for, so switching the system off empties it without another
  // step.
  events.SetEnabled(false);
  EXPECT_TRUE(events.InteractableTargets().empty());
}

}  // namespace
}  // namespace Velmora::Tests
