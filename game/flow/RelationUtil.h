// The relation rules: every cleared level adds one step to the relation
// gauge (1 / levels of the first date); a full gauge empties and raises the
// couple's relation level, and an empty gauge means the relation scene is due
// while the relation table still has a row for the level.
#pragma once

namespace Velmora {

class RelationUtil {
 public:
  // A gauge this close to 1 counts as full: n float steps of 1/n can stay just under 1.
  static constexpr float FullTolerance = 1e-5F;

  static void IncreaseRelationGauge();
  // True when the gauge is 0: just emptied by a level-up, or nothing earned yet.
  static bool IsRelationGaugeFull();
  static bool IsRelationSceneEnable();
  // Start-up hook: a save without a relation level is seeded from its current level's date.
  static void Initialize();
};

class FakeRewardUtil {
 public:
  // Whether the fake-reward table has a row for the scene of the current
  // level (already the next one after a clear) and the relation level's parity.
  static bool IsFakeRewardSceneEnable();
};

}  // namespace Velmora
