// Application constants: the game's identifier in the application store,
// which the review prompt hands to the store's review page.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Fields.h"

namespace Velmora {

struct AppConst {
  static constexpr const char* AssetName = "AppConst";

  std::string appleID;

  static std::shared_ptr<const AppConst> Instance();
  // "" when the table is missing (logged).
  static std::string AppleID();

  static void Describe(Engine::Fields<AppConst>& f) { f.Field("appleID", &AppConst::appleID); }
};

}  // namespace Velmora
