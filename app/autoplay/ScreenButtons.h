// The buttons of the screens around the levels as the autoplay works them:
// the result screen of a cleared level, the gift, relation and fake-reward
// scenes and the room, each button with its part in the screen's choice.
#pragma once

#include <string>
#include <vector>

namespace Velmora::App {

enum class ButtonRole {
  Next,     // the way on (the relation result's next, tap to continue, tap to start)
  Boost,    // the relation boost video, offered beside Next
  Claim,    // a reward for a video (the first coin claim is free)
  Decline,  // no thanks
};

struct ScreenButton {
  std::string object;  // path from a root, as scripts name objects
  ButtonRole role = ButtonRole::Next;
  // The buttons of one choice share a group (a claim and its no thanks); each group is decided on its own.
  std::string group;
};

// What the autoplay decides on a screen: the result screen's coins, the gift, or the fake reward.
enum class ScreenKind { None, Result, Gift, Relation, FakeReward, Room };

// The screen kind of a scene outside the levels; None for every other scene.
ScreenKind ScreenKindOf(const std::string& scene);
const char* ToString(ScreenKind kind);
// The buttons of a screen kind, in the order they are looked at. The result
// screen's include the offers some level scenes make after their clear (the
// outfit of Shopping, the flower of PickFlower), which come before it.
const std::vector<ScreenButton>& ButtonsOf(ScreenKind kind);

}  // namespace Velmora::App
