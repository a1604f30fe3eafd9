// A component field that names a data asset and holds it loaded. The asset is
// loaded while the file is read, so that a missing or broken one is reported
// against the file, object, component and field that name it; a copy of the
// component shares the loaded asset.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"

namespace Velmora::Engine {

// `assign(asset, name)` takes the loaded asset (null for none); `asset` and
// `name` are the members it keeps them in.
template <class Asset, class Owner>
Fields<Owner>& AssetField(Fields<Owner>& f, std::string field,
                          void (Owner::*assign)(std::shared_ptr<const Asset>, std::string),
                          std::shared_ptr<const Asset> Owner::*asset, std::string Owner::*name) {
  return f.Custom(
      std::move(field),
      [assign](Owner& owner, const Json& json, ReadContext& ctx) {
        if (json.is_null()) return (owner.*assign)(nullptr, {});
        if (!json.is_string()) return ctx.Error(std::string("expected an asset name, found ") + JsonTypeName(json));
        const std::string assetName = json.get<std::string>();
        if (!AssetDatabase::Find(AssetKind::Data, assetName))
          return ctx.Error("no data asset named '" + assetName + "'");
        auto loaded = AssetDatabase::Load<Asset>(assetName, ctx.Report());
        if (!loaded) return ctx.Error("the data asset '" + assetName + "' cannot be loaded");
        (owner.*assign)(std::move(loaded), assetName);
      },
      [assign, asset, name](const Owner& source, Owner& target, const CloneContext&) {
        (target.*assign)(source.*asset, source.*name);
      });
}

}  // namespace Velmora::Engine
