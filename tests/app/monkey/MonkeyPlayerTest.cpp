// The monkey's fingers on a small screen: they type only into a field that
// has the keyboard, and with every kind of gesture weighed at 0 they do nothing.
#include <gtest/gtest.h>

#include "app/monkey/MonkeyPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;
using App::MonkeyPlayer;
using App::MonkeyWeights;

// Starts from zero for every kind and raises at most one, so the monkey has a single gesture to
// draw, or none when the name is null.
MonkeyWeights Only(const char* name) {
  MonkeyWeights weights{0, 0, 0, 0, 0, 0, 0, 0};
  if (name != nullptr) weights.Set(name, 1.0);
  return weights;
}

struct Case {
  const char* name;
  const char* weight;  // the one kind of gesture drawn; null: none
  bool focused;
  bool typed;
};

class MonkeyPlayerTest : public ::testing::TestWithParam<Case> {};

TEST_P(MonkeyPlayerTest, TypesOnlyIntoAFieldThatHasTheKeyboard) {
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& box = MakeRect(world, canvas.GetTransform(), "Field", {.sizeDelta = {400, 120}});
  AddTo<Image>(box);
  Text& label = AddTo<Text>(MakeRect(world, box.GetTransform(), "Text"));
  // Keeps the label out of the hit test, so the tap lands on the box that carries the input field.
  label.raycastTarget = false;
  InputField& field = AddTo<InputField>(box);
  field.textComponent = &label;
  world.Step(kUiFrame);
  if (GetParam().focused) Tap(world, box.ScreenRect().Center());
  // Stops the case if the setup is wrong; otherwise an unfocused field could pass for a monkey
  // that does not type.
  ASSERT_EQ(field.IsFocused(), GetParam().focused);

  MonkeyPlayer player(3, Only(GetParam().weight));
  // The player acts after a frame and the step that follows lets the world handle it. Six hundred
  // rounds give a rare gesture many chances to be drawn.
  for (int i = 0; i < 600; ++i) {
    player.AfterFrame(world);
    world.Step(kUiFrame);
  }
  EXPECT_EQ(player.Counts().typings > 0, GetParam().typed);
  if (GetParam().typed) {
    EXPECT_FALSE(field.GetText().empty()) << "the typed characters went in";
  } else {
    // Compares all the counters with a fresh set, so a typing gesture with no focused field must
    // not be replaced by, or counted as, something else.
    EXPECT_EQ(player.Counts(), App::MonkeyInputCounts{});
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, MonkeyPlayerTest,
                         ::testing::Values(Case{"FocusedField", "type", true, true},
                                           Case{"FieldWithoutTheKeyboard", "type", false, false},
                                           Case{"NothingToDo", nullptr, true, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests
