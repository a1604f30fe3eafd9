// A full set of switch values, as the debug options panel edits it. The game
// reads its switches from RemoteConfigManager's fixed values, not from here.
#pragma once

#include "engine/assets/Fields.h"

namespace Velmora {

// Holds one editable value per switch, starting from the defaults below, and describes each under
// a text name equal to its member's name. The defaults stand apart from the fixed values in
// RemoteConfigManager and can differ from them: bee_fork_speed starts at 0.5 here while the
// manager answers 0.7, and find_test starts at 0 against 1. A new switch needs both a member and a
// Field entry in Describe, since a member without an entry is not part of the description.
struct RemoteConfigData {
  int level_master = 0;
  int nothanks_interval_master = 0;
  int skin_master = 0;
  int free_additional_reward = 0;
  int relation_result = 0;
  int introduction = 0;
  int rating_dialog_level = 4;
  int interstitial_before_result = 0;
  int bonus_in_find = 0;
  int bonus_in_pin = 0;
  float bee_fork_speed = 0.5F;
  int fake_reward_master = 0;
  int pour_drinks_modify = 0;
  int find_test = 0;

  static void Describe(Engine::Fields<RemoteConfigData>& f) {
    f.Field("level_master", &RemoteConfigData::level_master)
        .Field("nothanks_interval_master", &RemoteConfigData::nothanks_interval_master)
        .Field("skin_master", &RemoteConfigData::skin_master)
        .Field("free_additional_reward", &RemoteConfigData::free_additional_reward)
        .Field("relation_result", &RemoteConfigData::relation_result)
        .Field("introduction", &RemoteConfigData::introduction)
        .Field("rating_dialog_level", &RemoteConfigData::rating_dialog_level)
        .Field("interstitial_before_result", &RemoteConfigData::interstitial_before_result)
        .Field("bonus_in_find", &RemoteConfigData::bonus_in_find)
        .Field("bonus_in_pin", &RemoteConfigData::bonus_in_pin)
        .Field("bee_fork_speed", &RemoteConfigData::bee_fork_speed)
        .Field("fake_reward_master", &RemoteConfigData::fake_reward_master)
        .Field("pour_drinks_modify", &RemoteConfigData::pour_drinks_modify)
        .Field("find_test", &RemoteConfigData::find_test);
  }
};

}  // namespace Velmora
