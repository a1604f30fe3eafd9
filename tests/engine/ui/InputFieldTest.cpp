// A text field: the keyboard goes to it by a tap, typed characters go in by
// its rules, and the entry ends by Return or by a tap elsewhere.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Drives a text field as a user would: a tap gives it the keyboard, pushed text and keys wait in
// the input system, and a world step lets the field take them. The fixture builds a box with a
// label and a hint inside, and records the change and end events in order, so tests can compare
// whole histories. Input counts only between the tap that focuses the field and whatever ends the
// entry.
class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RectTransform& box =
        MakeRect(world, canvas.GetTransform(), "Field", {{0, 0}, {0, 0}, {0, 0}, {400, 120}, {100, 100}});
    AddTo<Image>(box);
    RectTransform& labelRect =
        MakeRect(world, box.GetTransform(), "Text", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
    label = &AddTo<Text>(labelRect);
    // The label and the hint stretch over the whole box, so both are left out of raycasts and the
    // tap lands on the box's own image.
    label->raycastTarget = false;
    RectTransform& hintRect =
        MakeRect(world, box.GetTransform(), "Hint", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
    hint = &AddTo<Text>(hintRect);
    hint->raycastTarget = false;
    field = &AddTo<InputField>(box);
    field->textComponent = label;
    field->placeholder = hint;
    field->OnValueChangedAsObservable().Subscribe([this](const std::string& t) { changes.push_back(t); });
    field->OnEndEditAsObservable().Subscribe([this](const std::string& t) { ends.push_back(t); });
    world.Step(kUiFrame);
  }
  // The middle of the box, which spans 100 to 500 across and 100 to 220 up in canvas units,
  // converted to screen pixels.
  Vector2 Inside() const { return {300.0F * ScaleX(), 160.0F * ScaleY()}; }
  static float ScaleX() { return static_cast<float>(Screen::Width()) / 1080.0F; }
  static float ScaleY() { return static_cast<float>(Screen::Height()) / 1920.0F; }
  void Type(const std::string& text) {
    world.GetSystem<Input>().PushText(text);
    world.Step(kUiFrame);
  }
  void Press(KeyCode key) {
    world.GetSystem<Input>().PushKeyPress(key);
    world.Step(kUiFrame);
  }

  // Before the world: its end still ends the entry, which the subscriptions record.
  std::vector<std::string> changes;
  std::vector<std::string> ends;
  World world;
  // Built from the world by its initializer, so it must be declared after it.
  Canvas& canvas = MakeCanvas(world);
  Text* label = nullptr;
  Text* hint = nullptr;
  InputField* field = nullptr;
};

TEST_F(InputFieldTest, ATapGivesItTheKeyboardAndTypedCharactersGoIn) {
  Type("lost");  // nobody has the keyboard yet
  EXPECT_EQ(field->GetText(), "");
  EXPECT_TRUE(hint->GetGameObject().ActiveSelf());

  Tap(world, Inside());
  ASSERT_TRUE(field->IsFocused());
  EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
  Type("关卡");
  Type("7");
  EXPECT_EQ(field->GetText(), "关卡7");
  EXPECT_EQ(label->GetText(), "关卡7|");  // the caret blinks after the text
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);  // a whole Chinese character at a time
  EXPECT_EQ(field->GetText(), "关");
  // One event per push or key, not per character: the two ideographs arrive together as one
  // change. The text typed before the tap left no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"关卡", "关卡7", "关卡", "关"}));

  Press(KeyCode::Return);
  EXPECT_FALSE(field->IsFocused());
  // The caret belongs to the label only and goes when the entry ends; GetText never included it.
  EXPECT_EQ(label->GetText(), "关");
  EXPECT_EQ(ends, std::vector<std::string>{"关"});
  Type("x");
  EXPECT_EQ(field->GetText(), "关");
}

TEST_F(InputFieldTest, AWholeNumberFieldTakesDigitsAndALeadingSignUpToItsLimit) {
  field->contentType = InputContentType::IntegerNumber;
  field->characterLimit = 4;
  Tap(world, Inside());
  // The letter, the dot and the space are dropped, which leaves -123. That is four characters, so
  // the sign counts toward the limit and 45 no longer fits.
  Type("-a1.2 3");
  EXPECT_EQ(field->GetText(), "-123");
  Type("45");
  EXPECT_EQ(field->GetText(), "-123");
  Press(KeyCode::Backspace);
  // After the backspace the text is -12. The second sign is refused, but the 9 behind it still
  // goes in.
  Type("-9");  // a sign only in front
  EXPECT_EQ(field->GetText(), "-129");
}

TEST_F(InputFieldTest, ATapElsewhereOrDisablingEndsTheEntry) {
  Tap(world, Inside());
  Type("12");
  Tap(world, {10.0F, static_cast<float>(Screen::Height()) - 10.0F});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"12"});

  Tap(world, Inside());
  ASSERT_TRUE(field->IsFocused());
  // Deactivating ends the entry at once, with no step in between, and raises the end event a
  // second time.
  field->GetGameObject().SetActive(false);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends.size(), 2U);

  field->GetGameObject().SetActive(true);
  field->interactable = false;
  Tap(world, Inside());
  EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace Velmora::Tests
