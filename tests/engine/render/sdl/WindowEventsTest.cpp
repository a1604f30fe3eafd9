// Window events pushed through SDL's own queue reach the game as it expects:
// pointer and keys at its next frame, pause and focus at once, one close
// request per click on the close button, and the screen's new size.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/sdl/WindowEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Pushes synthetic events into SDL's queue, drains them with PumpAll and checks what reaches the
// world's Input and Application and the static Screen. Pointer and key results are read after a
// world.Step that follows the pump, while pause, focus, close and resize results are read straight
// after it. The listener lives in the same world, counting Escape presses in Update and logging
// pause and focus callbacks in the order they arrive. Expected coordinates rely on the fixture's
// 540 by 960 screen, since y is flipped against its height.
class BackKeyListener : public Behaviour {
 public:
  int backPresses = 0;
  std::vector<std::string> application;
  void Update() override {
    if (Input::Current().GetKeyDown(KeyCode::Escape)) ++backPresses;
  }
  void OnApplicationPause(bool paused) override { application.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { application.push_back(focused ? "focus" : "blur"); }
};

class WindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The queue belongs to the process, so an event left in it would reach PumpAll too and spoil
    // counts such as the exact 2 expected for one click.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Screen::SetSize(540, 960);
    listener = world.CreateGameObject("Listener")->AddComponent<BackKeyListener>();
  }
  // Screen size is static and the resize test leaves it at 960 by 540, so it is put back for the
  // next test. SDL counts subsystem starts, so this quit pairs with the one in SetUp.
  void TearDown() override {
    Screen::SetSize(540, 960);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // SDL_PushEvent copies the event and returns 1 only when it was queued; 0 means a filter dropped
  // it. A failed ASSERT here returns from Push alone, and the calling test carries on.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the coordinates must go into the member that belongs to the type:
    // motion for moves, button for presses and releases.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // SDL gives touch positions as fractions of the window from its top left, so 0.5 is halfway
  // across, unlike the mouse's window units.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
  }
  // For a size change data1 and data2 hold the new width and height; the other window events
  // pushed here leave them at zero.
  static SDL_Event Window(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
  }

  World world;
  // Takes the world by reference, so it must stay declared after it: built later, destroyed
  // earlier.
  WindowEvents events{world};
  BackKeyListener* listener = nullptr;
};

TEST_F(WindowEventsTest, MouseClickIsAPointerTapAtScreenPositionFromTheBottomLeft) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  Push(Mouse(SDL_MOUSEBUTTONUP, 100, 200));
  EXPECT_EQ(events.PumpAll(), 2);
  Input& input = world.GetSystem<Input>();
  EXPECT_FALSE(input.PointerPressed());  // not before the next frame
  world.Step(1.0F / 60.0F);
  // Press and release arrived in one pump, yet both edges show in the same frame, so a very quick
  // tap is not lost.
  EXPECT_TRUE(input.PointerPressed());
  EXPECT_TRUE(input.PointerReleased());
  // Window y counts down from the top and screen y up from the bottom: 960 - 200 = 760.
  EXPECT_EQ(input.PointerPosition(), Vector2(100, 760));

  // A drag on a high-DPI window: window units are scaled to pixels.
  events.SetPixelScale(2.0F);
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Push(Mouse(SDL_MOUSEMOTION, 60, 10));
  events.PumpAll();
  world.Step(1.0F / 60.0F);
  EXPECT_TRUE(input.PointerHeld());
  // The scale applies before the flip: window (10, 10) becomes pixel (20, 20), then y = 960 - 20 =
  // 940. The press position keeps the start of the drag while the pointer moves on to x = 60 * 2 =
  // 120.
  EXPECT_EQ(input.PressPosition(), Vector2(20, 940));
  EXPECT_EQ(input.PointerPosition(), Vector2(120, 940));
}

TEST_F(WindowEventsTest, MouseClickOnAUiButtonClicksIt) {
  GameObject* canvas = world.CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* object = world.CreateGameObject("Claim", &canvas->GetTransform());
  auto& rect = RectTransform::Of(*object);
  rect.sizeDelta = {400, 140};
  rect.SetAnchoredPosition({0, -600});  // 300 canvas units below the centre: 480 - 300 = 180 pixels up
  object->AddComponent<Image>();
  int clicks = 0;
  auto subscription = object->AddComponent<Button>()->OnClickAsObservable().Subscribe([&](Unit) { ++clicks; });
  world.Step(1.0F / 60.0F);
  // The button's centre is at screen (270, 180): window (270, 960 - 180).
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 270, 780));
  events.PumpAll();
  world.Step(1.0F / 60.0F);
  // Released two units away from the press and a frame later; a small slip that stays on the
  // button still counts as a click.
  Push(Mouse(SDL_MOUSEBUTTONUP, 272, 782));
  events.PumpAll();
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(clicks, 1);
  // A click beside it does nothing.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 20, 780));
  Push(Mouse(SDL_MOUSEBUTTONUP, 20, 780));
  events.PumpAll();
  world.Step(1.0F / 60.0F);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(clicks, 1);
}

// Finger 7 lands first and owns the pointer. Were finger 8's release taken as the pointer's,
// PointerHeld would be false below.
TEST_F(WindowEventsTest, FirstFingerIsThePointerAndOtherFingersAreIgnored) {
  Push(Finger(SDL_FINGERDOWN, 7, 0.5F, 0.25F));
  Push(Finger(SDL_FINGERDOWN, 8, 0.9F, 0.9F));
  Push(Finger(SDL_FINGERMOTION, 8, 0.1F, 0.1F));
  Push(Finger(SDL_FINGERUP, 8, 0.1F, 0.1F));
  events.PumpAll();
  world.Step(1.0F / 60.0F);
  Input& input = world.GetSystem<Input>();
  EXPECT_TRUE(input.PointerPressed());
  EXPECT_TRUE(input.PointerHeld());
  // 0.5 * 540 = 270 across, and 960 - 0.25 * 960 = 720 up.
  EXPECT_EQ(input.PointerPosition(), Vector2(270, 720));

  // No motion event precedes this, so the release itself must move the pointer: 960 - 0.5 * 960 =
  // 480.
  Push(Finger(SDL_FINGERUP, 7, 0.5F, 0.5F));
  events.PumpAll();
  world.Step(1.0F / 60.0F);
  EXPECT_TRUE(input.PointerReleased());
  EXPECT_EQ(input.PointerPosition(), Vector2(270, 480));
}

// Both SDL keys must arrive as KeyCode::Escape, the one key the listener looks at.
TEST_F(WindowEventsTest, EscapeAndThePhoneBackKeyReachTheBackHandlersOncePerPress) {
  world.Step(1.0F / 60.0F);
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Push(Key(SDL_KEYUP, SDLK_ESCAPE));
  events.PumpAll();
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(listener->backPresses, 1);
  SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_AC_BACK);
  // Push takes its event by value, so setting the repeat flag afterwards changes only the second
  // one.
  Push(repeat);
  repeat.key.repeat = 1;  // a held key repeating is not another press
  Push(repeat);
  events.PumpAll();
  world.Step(1.0F / 60.0F);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(listener->backPresses, 2);
}

// Losing focus and being minimised each hold the pause, and the game resumes only when neither is
// left.
TEST_F(WindowEventsTest, FocusLossAndMinimisingPauseAndComingBackResumes) {
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  events.PumpAll();
  EXPECT_TRUE(world.GetApplication().IsPaused());
  EXPECT_FALSE(world.GetApplication().IsFocused());
  Push(Window(SDL_WINDOWEVENT_MINIMIZED));
  Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  events.PumpAll();
  EXPECT_TRUE(world.GetApplication().IsPaused()) << "still minimised";
  EXPECT_TRUE(events.IsMinimized());
  Push(Window(SDL_WINDOWEVENT_RESTORED));
  events.PumpAll();
  EXPECT_FALSE(world.GetApplication().IsPaused());
  EXPECT_TRUE(world.GetApplication().IsFocused());
  // Minimising while already paused adds no second "pause", and "focus" comes before "resume"
  // because the window was still minimised when focus returned.
  EXPECT_EQ(listener->application, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
}

TEST_F(WindowEventsTest, CloseButtonAsksTheGameOnceAndTheGameDecides) {
  int requests = 0;
  world.GetApplication().AddCloseRequestListener([&] { ++requests; });
  // Closing the only window: SDL sends the window's close event, then a quit.
  Push(Window(SDL_WINDOWEVENT_CLOSE));
  Push(SDL_Event{.type = SDL_QUIT});
  events.PumpAll();
  // Both events of the one click were drained by the same pump and count as a single request.
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(world.GetApplication().IsQuitRequested()) << "the game may show its exit dialog first";
  Push(SDL_Event{.type = SDL_QUIT});  // a quit of its own (the desktop asks)
  events.PumpAll();
  EXPECT_EQ(requests, 2);
}

// With nobody registered to decide, the close request becomes a quit; with a listener, as in the
// test above, the quit flag stays false.
TEST_F(WindowEventsTest, CloseWithoutAListenerQuits) {
  Push(Window(SDL_WINDOWEVENT_CLOSE));
  events.PumpAll();
  EXPECT_TRUE(world.GetApplication().IsQuitRequested());
}

TEST_F(WindowEventsTest, ResizeSetsTheScreenSizeInPixels) {
  events.SetPixelScale(2.0F);
  Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 480, 270));
  events.PumpAll();
  // 480 by 270 window units at scale 2 give 960 by 540 pixels.
  EXPECT_EQ(Screen::Width(), 960);
  EXPECT_EQ(Screen::Height(), 540);
}

}  // namespace
}  // namespace Velmora::Tests
