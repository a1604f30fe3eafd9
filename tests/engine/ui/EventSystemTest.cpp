// Pointer events: what a tap reaches (the topmost raycast target, through
// canvas groups that let it pass, else a scene collider), drags in order
// with their positions, bubbling, and buttons.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventTrigger.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Writes "Name:Event" for every pointer event it hears; drags also note their positions.
class PointerJournal final : public Behaviour,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
 public:
  // Belongs to the test and may be shared by several journals, which puts their events in one
  // common order. It must be set before the first event, since Note writes through it without a
  // check.
  std::vector<std::string>* lines = nullptr;
  // Holds copies, one for each begin, drag and end, so every entry keeps the values of its own
  // moment.
  std::vector<PointerEventData> drags;
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnBeginDrag(PointerEventData& e) override { NoteDrag("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override { NoteDrag("Drag", e); }
  void OnEndDrag(PointerEventData& e) override { NoteDrag("EndDrag", e); }

 private:
  void Note(const std::string& what) { lines->push_back(Name() + ":" + what); }
  // Writes to both lists: the shared one shows the order among all events, the journal's own one
  // the positions.
  void NoteDrag(const std::string& what, const PointerEventData& e) {
    Note(what);
    drags.push_back(e);
  }
};

// Scene objects hit where their screen rectangle holds the point, nearest first.
class FakeSceneCaster final : public IScenePointerRaycaster {
 public:
  struct Target {
    Rect screen;
    Ref<GameObject> object;
    float distance = 1.0F;
  };
  std::vector<Target> targets;
  // Goes through the targets in the order they were given and sorts afterwards, so a test may list
  // them in any order. Targets at the same distance come out in no fixed order.
  std::vector<RaycastResult> RaycastAll(Vector2 point) override {
    std::vector<RaycastResult> hits;
    for (const auto& t : targets)
      if (t.object && t.screen.Contains(point)) {
        RaycastResult hit;
        hit.gameObject = t.object;
        hit.distance = t.distance;
        hits.push_back(hit);
      }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
  }
};

// GoogleTest builds a new fixture for each test, so no pointer state or journal line carries over
// from one to the next.
class EventSystemTest : public ::testing::Test {
 protected:
  // Canvas units → pixels on the default 540 x 960 screen.
  static Vector2 Px(float x, float y) { return {x * 0.5F, y * 0.5F}; }

  // Makes a raycast target from a rectangle in canvas units, measured from the parent's corner:
  // its min corner becomes the position and its size the size.
  RectTransform& Panel(Transform& parent, const std::string& name, Rect canvasRect) {
    RectTransform& rect = MakeRect(world, parent, name, {{0, 0}, {0, 0}, {0, 0}, canvasRect.Size(), canvasRect.Min()});
    AddTo<Image>(rect);
    return rect;
  }
  PointerJournal& Listen(RectTransform& rect) { return Listen(rect.GetGameObject()); }
  // Works for scene objects without a rectangle as well. All journals of a test write to the one
  // list of the fixture.
  PointerJournal& Listen(GameObject& object) {
    auto* journal = object.AddComponent<PointerJournal>();
    journal->lines = &lines;
    return *journal;
  }

  World world;
  // Initialised from the world, which therefore has to be declared above it.
  Canvas& canvas = MakeCanvas(world);
  std::vector<std::string> lines;
};

struct BlockCase {
  const char* name;
  // Changes the front object after both are built, so a case states only how it differs from the
  // plain setup.
  std::function<void(RectTransform& front)> arrange;
  const char* receiver;  // "Front", "Back" or ""
};

TEST_F(EventSystemTest, AClickReachesTheTopmostTargetOnlyAndCanvasGroupsThatBlockNothingLetItThrough) {
  const std::vector<BlockCase> cases = {
      {"the later sibling is on top", [](RectTransform&) {}, "Front"},
      {"not a raycast target", [](RectTransform& f) { f.GetGameObject().GetComponent<Image>()->raycastTarget = false; },
       "Back"},
      {"a group that blocks nothing",
       [](RectTransform& f) { f.GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "Back"},
      {"a transparent group still blocks",
       [](RectTransform& f) { f.GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.0F; }, "Front"},
      {"a disabled group has no say",
       [](RectTransform& f) {
         // The group would let pointers through if it were enabled. Disabled, it has no effect and
         // the front object gets the click again.
         auto* g = f.GetGameObject().AddComponent<CanvasGroup>();
         g->blocksRaycasts = false;
         g->SetEnabled(false);
       },
       "Front"},
      {"hidden", [](RectTransform& f) { f.GetGameObject().SetActive(false); }, "Back"},
      {"its image disabled", [](RectTransform& f) { f.GetGameObject().GetComponent<Image>()->SetEnabled(false); },
       "Back"},
  };
  for (const auto& c : cases) {
    // Each case has its own world and list in place of the fixture's, so a changed front object
    // cannot affect the next case.
    World local;
    Canvas& here = MakeCanvas(local);
    std::vector<std::string> heard;
    auto make = [&](const std::string& name, Rect r) -> RectTransform& {
      RectTransform& rect = MakeRect(local, here.GetTransform(), name, {{0, 0}, {0, 0}, {0, 0}, r.Size(), r.Min()});
      AddTo<Image>(rect);
      rect.GetGameObject().AddComponent<PointerJournal>()->lines = &heard;
      return rect;
    };
    // Created first, so Front becomes the later sibling and lies on top. The tap at (300, 300) is
    // inside both.
    make("Back", {100, 100, 600, 600});
    RectTransform& front = make("Front", {200, 200, 200, 200});
    c.arrange(front);
    Tap(local, Px(300, 300));
    const std::string who = c.receiver;
    const std::vector<std::string> expected =
        who.empty() ? std::vector<std::string>{} : std::vector<std::string>{who + ":Down", who + ":Up", who + ":Click"};
    // The full list is compared, so an event that reached the other object as well would fail the
    // case.
    EXPECT_EQ(heard, expected) << c.name;
  }
}

TEST_F(EventSystemTest, ATapWithNoUIUnderItReachesASceneCollider) {
  auto caster = std::make_shared<FakeSceneCaster>();
  // The test keeps its share of the caster and fills in the targets afterwards.
  world.GetSystem<EventSystem>().SetSceneRaycaster(caster);
  GameObject* girl = world.CreateGameObject("Girl");
  GameObject* wall = world.CreateGameObject("Wall");
  Listen(*girl);
  Listen(*wall);
  // The wall fills the screen and is listed first although it is farther away, so the girl can win
  // only by distance. She covers the lower left quarter, up to pixel (270, 480).
  caster->targets = {{{0, 0, 540, 960}, wall, 9.0F}, {{0, 0, 270, 480}, girl, 3.0F}};
  Panel(canvas.GetTransform(), "Button", {0, 1720, 400, 200});
  Listen(*GameObject::Find("Button"));

  Tap(world, Px(100, 100));   // the girl stands nearer than the wall
  // This is pixel (450, 50), right of the girl's edge at 270.
  Tap(world, Px(900, 100));   // only the wall
  // This is pixel (50, 900), within the button, which reaches from 860 to 960 in height.
  Tap(world, Px(100, 1800));  // the button covers the scene
  EXPECT_EQ(lines, (std::vector<std::string>{"Girl:Down", "Girl:Up", "Girl:Click", "Wall:Down", "Wall:Up", "Wall:Click",
                                             "Button:Down", "Button:Up", "Button:Click"}));

  auto& events = world.GetSystem<EventSystem>();
  // Without an argument the pointer's own position counts, and the last tap was on the button.
  EXPECT_TRUE(events.IsPointerOverUI());
  EXPECT_TRUE(events.IsPointerOverUI(Px(100, 1800)));
  EXPECT_FALSE(events.IsPointerOverUI(Px(100, 100)));
  // Unlike a tap, which stops at the first receiver, this returns all hits, with the UI ahead of
  // the scene.
  const auto all = events.RaycastAll(Px(100, 1800));
  ASSERT_EQ(all.size(), 2U);  // the button, then the wall behind it
  EXPECT_TRUE(all[0].isUI);
  EXPECT_EQ(all[1].gameObject.Get(), wall);
}

TEST_F(EventSystemTest, ADragDeliversBeginDragAndEndInOrderWithPositions) {
  RectTransform& pin = Panel(canvas.GetTransform(), "Pin", {100, 100, 800, 800});
  PointerJournal& journal = Listen(pin);
  // 4 px: under the drag threshold; then on past it, then further.
  DragAlong(world, {100, 100}, {{104, 100}, {120, 100}, {150, 130}});
  // The move that passes the threshold yields both BeginDrag and Drag. The pin handles the press
  // and the drag itself, so the click is kept and comes between Up and EndDrag.
  EXPECT_EQ(lines, (std::vector<std::string>{"Pin:Down", "Pin:BeginDrag", "Pin:Drag", "Pin:Drag", "Pin:Up", "Pin:Click",
                                             "Pin:EndDrag"}));
  ASSERT_EQ(journal.drags.size(), 4U);
  // One position each for BeginDrag, the two Drags and EndDrag. The 4 px move left no entry, and
  // the end repeats the last position.
  const std::vector<Vector2> positions = {{120, 100}, {120, 100}, {150, 130}, {150, 130}};
  for (size_t i = 0; i < positions.size(); ++i) {
    EXPECT_EQ(journal.drags[i].position, positions[i]) << i;
    // The press position stays where the finger went down, not where the threshold was passed.
    EXPECT_EQ(journal.drags[i].pressPosition, Vector2(100, 100)) << i;
  }
  EXPECT_TRUE(journal.drags[1].dragging);
  // Measured from the previous move, not from the press: (150, 130) - (120, 100).
  EXPECT_EQ(journal.drags[2].delta, Vector2(30, 30));
}

TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheClickOfTheChildButAShortWiggleDoesNot) {
  // Fills the canvas, so every drag in this test takes place over the list.
  RectTransform& list = Panel(canvas.GetTransform(), "List", {0, 0, 1080, 1920});
  RectTransform& cell = Panel(list.GetTransform(), "Cell", {100, 100, 400, 400});
  cell.SetAnchoredPosition({100, 100});
  // The list only drags; the cell only clicks.
  OnBeginDragAsObservable(list.GetGameObject()).Subscribe([&] { lines.push_back("List:BeginDrag"); });
  int clicks = 0;
  // A button handles clicks but not drags, so a drag that begins on the cell goes up to the list.
  cell.GetGameObject().AddComponent<Button>()->OnClickAsObservable().Subscribe([&] { ++clicks; });

  // 60 canvas units are 30 px, well past the threshold. The list takes the drag and the cell loses
  // its click.
  DragAlong(world, Px(200, 200), {Px(200, 260)});  // 30 px: a scroll
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(lines, std::vector<std::string>{"List:BeginDrag"});
  // 4 canvas units are only 2 px on each axis, so no drag starts and the click goes through.
  DragAlong(world, Px(200, 200), {Px(204, 204)});  // a tap with a shaky finger
  EXPECT_EQ(clicks, 1);
  // The cell ends at 500, so the release falls outside it.
  DragAlong(world, Px(200, 200), {Px(900, 900)});  // released elsewhere
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstAncestorWithAHandler) {
  RectTransform& button = Panel(canvas.GetTransform(), "Button", {100, 100, 400, 200});
  // Covers the whole button and is hit first, but has no handler of its own, so the events climb
  // to the button.
  RectTransform& label = Panel(button.GetTransform(), "Label", {0, 0, 400, 200});
  label.SetAnchoredPosition({0, 0});
  Listen(button);
  Tap(world, Px(200, 200));
  // The journal notes the name of the object that handled the event, hence Button and not Label.
  EXPECT_EQ(lines, (std::vector<std::string>{"Button:Down", "Button:Up", "Button:Click"}));
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractableAndTintTheirGraphicByState) {
  RectTransform& rect = Panel(canvas.GetTransform(), "Claim", {100, 100, 400, 200});
  auto& button = AddTo<Button>(rect);
  int clicks = 0;
  button.OnClickAsObservable().Subscribe([&] { ++clicks; });
  const Vector2 at = Px(300, 200);
  Tap(world, at);
  EXPECT_EQ(clicks, 1);

  auto& input = world.GetSystem<Input>();
  // The push only queues the event; the step delivers it. Sending down and up in separate frames
  // leaves room to look at the pressed state.
  input.PushPointerDown(at);
  world.Step(kUiFrame);
  EXPECT_EQ(button.CurrentState(), SelectionState::Pressed);
  EXPECT_EQ(button.targetGraphic->StateTint(), button.colors.pressedColor);
  input.PushPointerUp(at);
  world.Step(kUiFrame);
  // The press and release sent by hand make a full click, just as Tap does.
  EXPECT_EQ(clicks, 2);

  button.SetInteractable(false);
  Tap(world, at);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button.targetGraphic->StateTint(), button.colors.disabledColor);

  button.SetInteractable(true);
  // Placed on the canvas, an ancestor of the button, to show that a group reaches the buttons
  // below it.
  auto* group = canvas.GetGameObject().AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap(world, at);
  EXPECT_EQ(clicks, 2);
  // The button's own flag is still true here; the group alone disables it. Once the group allows
  // it again, the next tap counts.
  EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
  group->interactable = true;
  Tap(world, at);
  EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, AMaskStopsPointersOutsideItsRectangle) {
  RectTransform& viewport = Panel(canvas.GetTransform(), "Viewport", {0, 0, 500, 500});
  AddTo<Mask>(viewport);
  RectTransform& item = Panel(viewport.GetTransform(), "Item", {0, 0, 1000, 200});
  item.SetAnchoredPosition({0, 0});
  // Keeps the viewport itself from being hit, so only the item can answer. The mask has to go on
  // cutting even though its image takes no pointers.
  viewport.GetGameObject().GetComponent<Image>()->raycastTarget = false;
  Listen(item);
  Tap(world, Px(100, 100));
  Tap(world, Px(800, 100));  // the item reaches here, but the mask cuts it off
  // The viewport ends at 500 and the item at 1000. Only the tap at 100 is heard; the one at 800
  // leaves no line.
  EXPECT_EQ(lines, (std::vector<std::string>{"Item:Down", "Item:Up", "Item:Click"}));
}

TEST_F(EventSystemTest, PointerTriggersReportEnterAndExitAsThePointerMoves) {
  RectTransform& a = Panel(canvas.GetTransform(), "A", {0, 0, 400, 400});
  RectTransform& b = Panel(canvas.GetTransform(), "B", {600, 0, 400, 400});
  for (RectTransform* r : {&a, &b}) {
    const std::string name = r->Name();
    // The name is captured by value, because it ends with each pass of the loop while the
    // subscription lives on.
    OnPointerEnterAsObservable(r->GetGameObject()).Subscribe([&, name] { lines.push_back(name + ":Enter"); });
    OnPointerExitAsObservable(r->GetGameObject()).Subscribe([&, name] { lines.push_back(name + ":Exit"); });
  }
  auto& input = world.GetSystem<Input>();
  // The second point is still inside A and must not report another Enter. The third goes from A to
  // B, and the last lies over neither.
  for (Vector2 p : {Px(100, 100), Px(200, 200), Px(700, 100), Px(500, 1500)}) {
    input.PushPointerMove(p);
    // One step per move, so that each point is handled as a separate position.
    world.Step(kUiFrame);
  }
  // On the way from A to B, A's Exit comes before B's Enter.
  EXPECT_EQ(lines, (std::vector<std::string>{"A:Enter", "A:Exit", "B:Enter", "B:Exit"}));
}

TEST_F(EventSystemTest, ClickStreamsOfAnyObjectCarryThePointerAndEndWithTheObject) {
  RectTransform& noThanks = Panel(canvas.GetTransform(), "NoThanks", {100, 100, 400, 100});
  std::vector<Vector2> clicks;
  bool completed = false;
  OnPointerClickAsObservable(noThanks.GetGameObject())
      .Subscribe([&](const PointerEventData& e) { clicks.push_back(e.position); }, [&] { completed = true; });
  Tap(world, Px(200, 150));
  Tap(world, Px(900, 900));  // not on it
  EXPECT_EQ(clicks, std::vector<Vector2>{Px(200, 150)});
  // One trigger serves every stream of the object.
  OnPointerDownAsObservable(noThanks.GetGameObject());
  // The click stream has already added the trigger, and asking for a down stream must reuse it.
  EXPECT_EQ(noThanks.GetGameObject().GetComponents<PointerEventTrigger>().size(), 1U);

  Destroy(&noThanks.GetGameObject());
  // The destruction is given one frame to take effect before the end of the stream is checked.
  world.Step(kUiFrame);
  EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace Velmora::Tests
