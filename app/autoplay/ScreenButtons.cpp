/*
 * Holds the fixed tables that tell the autoplay which objects to press on each screen, and maps
 * scene names to those screens. A scene name leads to a ScreenKind, and the kind leads to its list
 * of buttons, each with a role and a group. The order within a list matters, because the chooser
 * decides the groups in the order in which their first usable button appears.
 */
#include "app/autoplay/ScreenButtons.h"

#include "game/common/SceneNames.h"

namespace Velmora::App {

// Result is never returned, because that screen belongs to a level scene and has no scene name
// here.
ScreenKind ScreenKindOf(const std::string& scene) {
  if (scene == SceneNames::Gift) return ScreenKind::Gift;
  if (scene == SceneNames::Relation) return ScreenKind::Relation;
  if (scene == SceneNames::FakeReward) return ScreenKind::FakeReward;
  if (scene == SceneNames::Room) return ScreenKind::Room;
  return ScreenKind::None;
}

const char* ToString(ScreenKind kind) {
  switch (kind) {
    case ScreenKind::Result:
      return "result";
    case ScreenKind::Gift:
      return "gift";
    case ScreenKind::Relation:
      return "relation";
    case ScreenKind::FakeReward:
      return "fake reward";
    case ScreenKind::Room:
      return "room";
    case ScreenKind::None:
    default:
      return "none";
  }
}

// The tables are function-local statics, so pointers to their buttons stay valid between frames
// and can be kept in a ScreenPress.
const std::vector<ScreenButton>& ButtonsOf(ScreenKind kind) {
  static const std::vector<ScreenButton> none;
  // The outfit and flower offers stand first: if an outfit claim and the relation page's Next are
  // both usable, the outfit is decided first. A path that finds no object just leaves its button
  // unusable, with no error.
  static const std::vector<ScreenButton> result = {
      {"Canvas/ClothesClaim/Claim", ButtonRole::Claim, "outfit"},
      {"Canvas/ClothesClaim/NoThanks", ButtonRole::Decline, "outfit"},
      {"Canvas/ClothesClaimed", ButtonRole::Next, "outfit claimed"},
      {"Canvas/FlowerClaim/Claim", ButtonRole::Claim, "flower"},
      {"Canvas/FlowerClaim/NoThanks", ButtonRole::Decline, "flower"},
      {"Canvas/FlowerClaimed", ButtonRole::Next, "flower claimed"},
      {"Interface/Result/Relation/Next", ButtonRole::Next, "relation"},
      {"Interface/Result/Relation/RelationReward", ButtonRole::Boost, "relation"},
      {"Interface/Result/Relation/Second/Claim", ButtonRole::Claim, "coins"},
      {"Interface/Result/Relation/Second/NoThanks", ButtonRole::Decline, "coins"},
  };
  static const std::vector<ScreenButton> gift = {
      {"Canvas/GiftClaim/ClaimButton", ButtonRole::Claim, "gift"},
      {"Canvas/GiftClaim/NoThanks", ButtonRole::Decline, "gift"},
      {"Canvas/ReceiveGift/TapToNext", ButtonRole::Next, "received"},
  };
  static const std::vector<ScreenButton> relation = {{"Canvas/TouchArea", ButtonRole::Next, "relation"}};
  static const std::vector<ScreenButton> fakeReward = {
      {"Canvas/GiftClaim/ClaimButton", ButtonRole::Claim, "reward"},
      {"Canvas/GiftClaim/NoThanks", ButtonRole::Decline, "reward"},
  };
  static const std::vector<ScreenButton> room = {{"Canvas/RoomUI/TapToNext", ButtonRole::Next, "start"}};
  switch (kind) {
    case ScreenKind::Result:
      return result;
    case ScreenKind::Gift:
      return gift;
    case ScreenKind::Relation:
      return relation;
    case ScreenKind::FakeReward:
      return fakeReward;
    case ScreenKind::Room:
      return room;
    case ScreenKind::None:
    default:
      return none;
  }
}

}  // namespace Velmora::App
