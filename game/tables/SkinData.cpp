/*
 * Tells a skin's side from its name prefix, and its ownership and wear from the save.
 */
#include "game/tables/SkinData.h"

#include "game/save/SaveData.h"

namespace Velmora {

bool SkinData::IsBoy() const { return name.starts_with("boy"); }
bool SkinData::IsGirl() const { return name.starts_with("girl"); }

bool SkinData::IsUnlocked() const { return alwaysUnlocked || SaveData::IsUnlockedSkin(name); }

// The side test keeps a boy skin from matching the girl's saved name.
bool SkinData::IsCurrentSkin() const {
  return (IsBoy() && name == SaveData::BoySkin()) || (IsGirl() && name == SaveData::GirlSkin());
}

}  // namespace Velmora
