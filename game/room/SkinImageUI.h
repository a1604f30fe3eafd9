// One cell of the skin shop: the skin's portrait over the layers of its
// offer (owned, for a video, not sold here, for coins). It keeps itself up to
// date with the equipped skins and the coins, and a tap publishes its skin.
#pragma once

#include <optional>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "game/room/ShopCell.h"
#include "game/tables/SkinData.h"

namespace Velmora::Room {

class SkinImageUI final : public ShopCell {
 public:
  Engine::Ref<Engine::Image> skinImage;

  // The skin this cell shows, fixed by the first fill.
  std::optional<SkinData> currentData;

  static ShopOffer OfferOf(const SkinData& skin);

  // Fills the cell; the first call fixes its skin and starts watching the
  // equipped skins and the coins. Later calls refresh `currentData`'s look.
  void SetSkinImageUI(const SkinData& skin);
  Engine::Observable<SkinData> OnSkinSelectedAsObservable() const { return m_onSkinSelected.AsObservable(); }

  void Awake() override;
  void OnDestroy() override { m_onSkinSelected.OnCompleted(); }

  static void Describe(Engine::Fields<SkinImageUI>& f) {
    f.Inherit<ShopCell>().Field("skinImage", &SkinImageUI::skinImage);
  }

 private:
  void Refresh();

  Engine::Subject<SkinData> m_onSkinSelected;
};

}  // namespace Velmora::Room
