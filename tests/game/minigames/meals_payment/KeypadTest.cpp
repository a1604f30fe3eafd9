// The payment terminal's keypad on its own: keys pushed through their 3D
// buttons before and after the code is set, the fifth digit, clear, enter
// with an incomplete entry, the automatic check without an enter key, the
// padding of a short code, and the error lines of missing keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/PushButton3D.h"
#include "engine/ui/TextMesh.h"
#include "game/minigames/meals_payment/Button_passwordTest.h"
#include "game/minigames/meals_payment/SecretCode.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::MealsPayment::Scripts;
using Engine::GameObject;
using Engine::PushButton3D;

// Builds a terminal in an otherwise empty world and drives it through its buttons, with haptics
// recorded by a test platform. The constructor makes the keys and the display, wires them to the
// keypad's fields and activates the root last. A test then sets a code with SetPass, types with
// Type and Push, and steps time with Frames where something is delayed. Results arrive through
// OnCorrectAsObservable, so a test subscribes before it pushes the key that starts the check.
class Keypad {
 public:
  explicit Keypad(bool withEnter = true, std::vector<int> missing = {}) {
    sandbox.PointWorld(world);
    GameObject* root = world.CreateGameObject("Terminal");
    root->SetActive(false);  // wake the keypad once its keys are wired
    pad = root->AddComponent<Button_passwordTest>();
    // The fields are separate members; this array of pointers to them lets key k be wired through
    // index k - 1.
    const std::array<Engine::Ref<GameObject>*, 9> fields{&pad->button1, &pad->button2, &pad->button3,
                                                         &pad->button4, &pad->button5, &pad->button6,
                                                         &pad->button7, &pad->button8, &pad->button9};
    for (int k = 1; k <= 9; ++k) {
      GameObject* key = MakeKey("Key" + std::to_string(k), root);
      // A missing key is still created and added to digits, so Type can push it; it is just not
      // wired to the keypad.
      if (std::find(missing.begin(), missing.end(), k) == missing.end()) *fields[static_cast<size_t>(k - 1)] = key;
      digits.push_back(key);
    }
    enter = MakeKey("Enter", root);
    if (withEnter) pad->generalButton = enter;
    clear = MakeKey("Clear", root);
    pad->cancelButton = clear;
    display = world.CreateGameObject("Display", &root->GetTransform())->AddComponent<Engine::TextMesh>();
    pad->text = display;
    root->SetActive(true);
  }

  GameObject* MakeKey(const std::string& name, GameObject* root) {
    GameObject* key = world.CreateGameObject(name, &root->GetTransform());
    key->AddComponent<PushButton3D>();
    return key;
  }
  // Press and release happen in one call with no frame between them, so a test sees the key's
  // effect without stepping the world.
  void Push(GameObject* key) {
    auto* button = key->GetComponent<PushButton3D>();
    button->PushDown();
    button->Release();
  }
  // '1' maps to index 0 and '9' to index 8. The entry may hold the digits 1 to 9 alone: '0' would
  // give -1, which the cast turns into a huge index.
  void Type(const std::string& entry) {
    for (char c : entry) Push(digits[static_cast<size_t>(c - '1')]);
  }
  // Steps of a sixtieth of a second, so 60 frames are one second of game time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0F / 60.0F);
  }
  // A running total since the fixture was built, so tests compare it with the sum of all pushes so
  // far.
  size_t Haptics() const { return platform.bridge->Script().Played().size(); }

  // Members are destroyed in reverse order: the world and its components go first, while the
  // platform and the save sandbox still exist.
  SaveSandbox sandbox;
  Platform::RecordingPlatform platform;
  Engine::World world;
  Button_passwordTest* pad = nullptr;
  std::vector<GameObject*> digits;
  GameObject* enter = nullptr;
  GameObject* clear = nullptr;
  Engine::TextMesh* display = nullptr;
};

TEST(KeypadTest, KeysBeforeTheCodeIsSetDoNothingNotEvenAHaptic) {
  Keypad keypad;
  std::vector<bool> results;
  keypad.pad->OnCorrectAsObservable().Subscribe([&](bool r) { results.push_back(r); });
  keypad.Type("12");
  keypad.Push(keypad.enter);
  keypad.Push(keypad.clear);
  keypad.Frames(2);
  // Four keys were pushed (two digits, enter and clear) and none of them may count.
  EXPECT_EQ(keypad.Haptics(), 0U);
  EXPECT_EQ(keypad.pad->Entry(), "");
  EXPECT_TRUE(results.empty());
}

TEST(KeypadTest, TheDigitsShowAFifthIsIgnoredAndClearEmptiesTheEntry) {
  Keypad keypad;
  keypad.pad->SetPass("1234");
  keypad.Type("1234");
  EXPECT_EQ(keypad.display->GetText(), "1234");
  keypad.Type("5");
  EXPECT_EQ(keypad.pad->Entry(), "1234") << "a fifth digit is not typed";
  // Four accepted digits and the ignored fifth make 5; the clear key below makes it 6.
  EXPECT_EQ(keypad.Haptics(), 5U) << "but it gives its haptic";
  keypad.Push(keypad.clear);
  EXPECT_EQ(keypad.pad->Entry(), "");
  EXPECT_EQ(keypad.display->GetText(), "");
  EXPECT_EQ(keypad.Haptics(), 6U);
}

// One row of the check table: the code set, the keys typed before enter, the expected result and
// the text left on the display.
struct CheckCase {
  const char* name;
  std::string code;
  std::string typed;
  bool correct;
  std::string display;
};
// Lets gtest print the row's name in a failure instead of its raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class KeypadCheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(KeypadCheckTable, EnterChecksTheEntryOnce) {
  const CheckCase& check = GetParam();
  Keypad keypad;
  std::vector<bool> results;
  keypad.pad->OnCorrectAsObservable().Subscribe([&](bool r) { results.push_back(r); });
  keypad.pad->SetPass(check.code);
  keypad.Type(check.typed);
  keypad.Push(keypad.enter);
  // Comparing with a list of one element catches a missing result and a doubled one as well as a
  // wrong one.
  EXPECT_EQ(results, std::vector<bool>{check.correct});
  EXPECT_EQ(keypad.display->GetText(), check.display);
  EXPECT_EQ(keypad.pad->Entry(), "") << "the entry empties after each check";
  EXPECT_EQ(keypad.pad->IsSelectable(), !check.correct) << "the right code locks the keypad";
}

INSTANTIATE_TEST_SUITE_P(Checks, KeypadCheckTable,
                         ::testing::Values(CheckCase{"RightCode", "7315", "7315", true, "CONFIRMED"},
                                           CheckCase{"WrongLastDigit", "7315", "7316", false, "incorrect"},
                                           CheckCase{"EnterAfterThree", "7315", "731", false, "incorrect"},
                                           CheckCase{"EnterAtOnce", "7315", "", false, "incorrect"},
                                           // "12" is padded to "1200": no key types 0, so it cannot be matched.
                                           CheckCase{"AShortCodeIsPaddedWithZeros", "12", "12", false, "incorrect"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeypadTest, AShortCodeIsPaddedToFourCharactersAndALongOneCut) {
  EXPECT_EQ(PadSecret("12"), "1200");
  EXPECT_EQ(PadSecret(""), "0000");
  EXPECT_EQ(PadSecret("123456"), "1234");
  Keypad keypad;
  keypad.pad->SetPass("12");
  // SetPass is given "12", and the padded form is checked after one key press. The entry is then
  // "1" against "1200", so testSecret has to fail.
  keypad.Type("1");
  EXPECT_EQ(keypad.pad->secret, "1200") << "a key press normalises the code";
  EXPECT_FALSE(keypad.pad->testSecret());
}

TEST(KeypadTest, ConfirmedBlinksForEver) {
  Keypad keypad;
  keypad.pad->SetPass("1234");
  keypad.Type("1234");
  keypad.Push(keypad.enter);
  // Both trackers start at the far end of the range, so the first frame's alpha already replaces
  // them.
  float lowest = 1.0F;
  float highest = 0.0F;
  // 120 frames are two seconds, long enough here to see the alpha fall below 0.2 and rise above
  // 0.8.
  for (int i = 0; i < 120; ++i) {
    keypad.Frames(1);
    lowest = std::min(lowest, keypad.display->color.a);
    highest = std::max(highest, keypad.display->color.a);
  }
  EXPECT_LT(lowest, 0.2F);
  EXPECT_GT(highest, 0.8F);
}

TEST(KeypadTest, WithoutAnEnterKeyTheCheckStartsHalfASecondAfterTheLastDigit) {
  // The capture has to exist before the keypad, whose error lines are logged while the fixture's
  // constructor wakes it.
  LogCapture log;
  Keypad keypad(false);
  EXPECT_TRUE(log.Contains("Terminal : General Button == Null")) << ::testing::PrintToString(log.lines);
  std::vector<bool> results;
  keypad.pad->OnCorrectAsObservable().Subscribe([&](bool r) { results.push_back(r); });
  keypad.pad->SetPass("2468");
  keypad.Type("2468");
  EXPECT_TRUE(keypad.pad->IsChecking());
  // 29 frames are about 0.483 s and the two more below make 31, about 0.517 s. The half second
  // falls on frame 30, so neither check depends on rounding.
  keypad.Frames(29);
  EXPECT_TRUE(results.empty()) << "not before half a second";
  keypad.Frames(2);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(keypad.display->GetText(), "CONFIRMED");
}

TEST(KeypadTest, AMissingKeyIsReportedAndTypesNothing) {
  LogCapture log;
  Keypad keypad(true, {3, 7});
  EXPECT_TRUE(log.Contains("Terminal : button3 == Null")) << ::testing::PrintToString(log.lines);
  EXPECT_TRUE(log.Contains("Terminal : button7 == Null"));
  // A wired key must not be reported, so the error lines do name the keys that are absent.
  EXPECT_FALSE(log.Contains("button1 == Null"));
  keypad.pad->SetPass("1379");
  keypad.Type("1379");
  // Keys 3 and 7 are pushed too but are not wired, so "1379" leaves "19".
  EXPECT_EQ(keypad.pad->Entry(), "19");
}

TEST(KeypadTest, AWrongCodeWithoutAGirlIsReportedAndStillChecked) {
  LogCapture log;
  // The fixture sets no girl on the keypad, so a wrong code reaches the error line while the
  // result is still sent.
  Keypad keypad;
  std::vector<bool> results;
  keypad.pad->OnCorrectAsObservable().Subscribe([&](bool r) { results.push_back(r); });
  keypad.pad->SetPass("1111");
  keypad.Type("2222");
  keypad.Push(keypad.enter);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("no girl to show her anger"));
}

TEST(SecretCodeTest, OnlyFourDigitsFromOneToNineCanBeTyped) {
  EXPECT_FALSE(UnmatchableReason("1234").has_value());
  EXPECT_FALSE(UnmatchableReason("9999").has_value());
  // The first four have the wrong length. The other four have four characters, so a length check
  // alone would let through the 0, the letter, the space and the minus sign.
  for (const char* bad : {"", "12", "123", "12345", "1204", "12a4", "12 4", "-123"})
    EXPECT_TRUE(UnmatchableReason(bad).has_value()) << "'" << bad << "'";
}

}  // namespace
}  // namespace Velmora::Tests
