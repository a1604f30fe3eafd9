// The cached instance of a table found by name: loaded once through the asset
// database, or an empty table (the problem logged) so callers never hold null.
#pragma once

#include <memory>

#include "engine/assets/AssetDatabase.h"

namespace Velmora {

template <class T>
std::shared_ptr<const T> TableInstance(const char* assetName) {
  if (auto table = Engine::AssetDatabase::Load<T>(assetName)) return table;
  static const auto empty = std::make_shared<const T>();
  return empty;
}

}  // namespace Velmora
