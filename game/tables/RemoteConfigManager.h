// The game's named switches. Every switch has a fixed value built into this
// game and the configuration counts as loaded from the start: nothing is
// requested anywhere, and editing Data() changes nothing the game reads.
#pragma once

#include "game/tables/RemoteConfigData.h"

namespace Velmora {

class RemoteConfigManager {
 public:
  static constexpr bool IsLoaded() { return true; }
  // Variant of the level table: 0, unless a run was started on another one (testers' --level-master).
  static int level_master() { return s_levelMasterForRun; }
  static void SetLevelMasterForRun(int index) { s_levelMasterForRun = index; }
  // Seconds before the no-thanks choice of reward screens appears.
  static constexpr int nothanks_interval_master() { return 0; }
  // Highest multiplier of the result screen's claim (the lower steps are 5, 4, 3).
  static constexpr int result_multiplier_max() { return 6; }
  // Variant of the skin table.
  static constexpr int skin_master() { return 0; }
  // 1: the first claim ever on the result screen needs no advertisement.
  static constexpr int free_additional_reward() { return 1; }
  // Result-screen variant; 1 is the relation result.
  static constexpr int relation_result() { return 1; }
  // 1: a new player sees the introduction first.
  static constexpr int introduction() { return 1; }
  // 1: the interstitial is offered before the clear or game-over interface, not when leaving.
  static constexpr int interstitial_before_result() { return 1; }
  // 0: stage 1 of Find starts without its bonus.
  static constexpr int bonus_in_find() { return 0; }
  // 1: pin levels offer their bonus.
  static constexpr int bonus_in_pin() { return 1; }
  // Speed of the thrown fork in the Bee mini-game.
  static constexpr float bee_fork_speed() { return 0.7F; }
  // Variant of the fake-reward table.
  static constexpr int fake_reward_master() { return 0; }
  // 1: the modified pour-drinks bottle and scene.
  static constexpr int pour_drinks_modify() { return 1; }
  // Test variant of Find, 0 to 2.
  static constexpr int find_test() { return 1; }

  // The one record of switch values, created on first use, for the debug options panel.
  static RemoteConfigData& Data();

 private:
  static inline int s_levelMasterForRun = 0;
};

}  // namespace Velmora
