/*
 * Loads the constants table by its asset name and hands out the identifier as a copy.
 */
#include "game/tables/AppConst.h"

#include "game/tables/TableInstance.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::AppConst, "AppConst")

namespace Velmora {

std::shared_ptr<const AppConst> AppConst::Instance() { return TableInstance<AppConst>(AssetName); }

std::string AppConst::AppleID() { return Instance()->appleID; }

}  // namespace Velmora
