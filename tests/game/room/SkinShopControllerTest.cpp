// The room's shops played on screen: what a tap on a cell does for each way
// an item is got (coins, a video, a present, the shopping date, owned), what
// the cell shows for it, the pages and tabs, and what reaches the disk.
#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/VirtualCamera.h"
#include "game/flow/VirtualCameraManager.h"
#include "tests/game/room/ShopTestKit.h"

namespace Velmora::Tests {
namespace {

using Platform::AdCompletion;
using Platform::AdResult;
using Room::FurnitureImageUI;
using Room::ShopCell;
using Room::SkinImageUI;
using Room::SkinShopController;

// A reference that is not set counts as not shown, so EXPECT_FALSE(Shown(x)) also passes for a
// layer the cell does not have, while EXPECT_TRUE needs both the reference and its object's active
// flag.
template <class T>
bool Shown(const Engine::Ref<T>& layer) {
  return layer.Get() != nullptr && layer.Get()->GetGameObject().ActiveSelf();
}

// One item of either shop: how to find its cell, and where the store keeps it.
struct Item {
  // For a skin this is the key for both the cell and the store. For furniture it is just a label
  // in failure traces, and the lookups go by type and row.
  const char* name;
  // Picks the branch in every helper below. When true, type and row are left at their defaults and
  // not read.
  bool skin;
  FurnitureEnum type = FurnitureEnum::Table;
  const char* row = "";  // the furniture row's name
};

// Lets one test body run over skins and furniture alike: each helper branches on the item's kind
// and hides that the two are looked up, opened and stored differently.
class SkinShopControllerTest : public ShopTest {
 protected:
  // Returns the base class of both cell kinds, so a test can check only the layers and texts that
  // skins and furniture share.
  ShopCell& CellOf(SkinShopController& shop, const Item& item) {
    if (item.skin) return SkinCell(shop, item.name);
    return FurnitureCell(shop, item.type, item.row);
  }
  // Opens the page or tab that shows the item.
  void Open(SkinShopController& shop, const Item& item) {
    // The panel comes first, then the page or tab inside it, then a frame before the cell is used.
    // A skin's page is read from its name, so any skin not starting with "boy" opens the girl
    // page.
    ShowPanel(shop, item.skin);
    if (item.skin)
      shop.SetButtonState(std::string(item.name).starts_with("boy"));
    else
      shop.SetFurnitureButtonState(item.type);
    Frames(1);
  }
  // Ownership only: an unlocked item need not be the one in use, which is why the tests ask Chosen
  // as well.
  static bool Unlocked(const Item& item) {
    return item.skin ? SaveData::IsUnlockedSkin(item.name) : SaveData::IsUnlockedFurniture(item.type, item.row);
  }
  // The store keeps one chosen name per furniture type, in a longer form than the row: row "01" of
  // Table is stored as "furniture_Table01". The row therefore goes through GetFurnitureName before
  // the comparison. Decorations are kept as a list of placed rows instead, and their test reads
  // that list directly.
  static bool Chosen(const Item& item) {
    if (!item.skin) return SaveData::GetFurniture(item.type) == SaveData::GetFurnitureName(item.type, item.row);
    return std::string(item.name).starts_with("boy") ? SaveData::BoySkin() == item.name
                                                     : SaveData::GirlSkin() == item.name;
  }
};

// One item from each panel at the same price, 300, so the purchase test can walk both through
// identical steps.
const Item kBoyForCoins{"boy_coins", true};
const Item kTableForCoins{"Table 02", false, FurnitureEnum::Table, "02"};

// Each item goes through both sides of the price boundary in one shop: 299 coins must leave
// everything as it was, then 300 must buy and leave exactly 0.
TEST_F(SkinShopControllerTest, ExactlyThePriceBuysDownToNoCoinsAndOneCoinLessDoesNothingUnderARedPrice) {
  for (const auto& [item, price] : {std::pair{kBoyForCoins, 300}, std::pair{kTableForCoins, 300}}) {
    SCOPED_TRACE(item.name);
    SkinShopController& shop = Build();
    Open(shop, item);
    ShopCell& cell = CellOf(shop, item);

    // With 299 coins the cell still shows the full price of 300; only the colours tell the player
    // that the coins fall short.
    SaveData::SetCoin(price - 1);
    Frames(1);
    EXPECT_EQ(cell.priceText.Get()->GetText(), std::to_string(price));
    EXPECT_EQ(cell.priceText.Get()->color, ShopCell::ShortPriceColor);
    EXPECT_EQ(cell.billImage.Get()->color, ShopCell::ShortBillColor);
    EXPECT_TRUE(Shown(cell.buyingImage));
    // Reading the count also starts it afresh, so the check after the tap sees just the writes
    // that the tap caused.
    SaveWrites();
    TapOn(cell);
    EXPECT_EQ(SaveData::Coin(), price - 1);
    EXPECT_FALSE(Unlocked(item));
    EXPECT_FALSE(Chosen(item));
    EXPECT_EQ(CoinSounds(), 0);
    EXPECT_EQ(SaveWrites(), 0);

    SaveData::SetCoin(price);
    // The cell takes up the new coin balance during a frame, so its colour is read after one has
    // run.
    Frames(1);
    EXPECT_EQ(cell.priceText.Get()->color, ShopCell::PriceColor);
    TapOn(cell);
    EXPECT_EQ(CoinSounds(), 1);
    EXPECT_EQ(SaveData::Coin(), 0);
    // A purchase also puts the item to use: no second tap is needed to wear the skin or place the
    // table.
    EXPECT_TRUE(Chosen(item));
    EXPECT_TRUE(Shown(cell.selectedImage));
    EXPECT_FALSE(Shown(cell.priceText));
    EXPECT_EQ(cell.stateText.Get()->GetText(), "当前");
    sandbox.Reopen();  // on disk, not only in the cache
    EXPECT_EQ(SaveData::Coin(), 0);
    EXPECT_TRUE(Unlocked(item));
    EXPECT_TRUE(Chosen(item));
    // The next item calls Build again, so this shop and its world are left behind first.
    FreshWorld();
  }
}

TEST_F(SkinShopControllerTest, AVideoItemUnlocksOnlyWhenTheVideoIsWatchedAndThenIsSaved) {
  const Item items[] = {{"boy_video", true}, {"girl_video", true}, {"Table 03", false, FurnitureEnum::Table, "03"}};
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    // Skins and furniture play their videos at different positions, and Complete has to name the
    // one where this item's video is waiting.
    const std::string position = item.skin ? AdManager::SkinScreenPosition : AdManager::FurnitureShopPosition;
    SkinShopController& shop = Build();
    Open(shop, item);
    ShopCell& cell = CellOf(shop, item);
    EXPECT_TRUE(Shown(cell.imageGrad));
    EXPECT_FALSE(Shown(cell.imageWhite));

    // Two endings without a reward, one after the other. The second tap can open a video only
    // because the first ending made the position free again.
    for (AdResult unwatched : {AdResult::Failed, AdResult::NotReady}) {
      TapOn(cell);
      // Asserted because a tap that opened no video would leave nothing to complete, and the
      // checks below would then pass without testing anything.
      ASSERT_TRUE(platform.sdk->Complete(position, AdCompletion{unwatched, false}));
      Frames(1);
      EXPECT_FALSE(Unlocked(item));
      EXPECT_TRUE(Shown(cell.imageGrad));
    }
    // No video ready: the facade's toast, no video, nothing unlocked.
    Script().SetReady(position, false);
    // The unwatched attempts above have already counted as ShowAd calls, so the check compares
    // with this number and not with zero.
    const int shown = CountOf("ShowAd");
    TapOn(cell);
    EXPECT_EQ(CountOf("ShowAd"), shown);
    Script().SetReady(position, true);

    SaveWrites();
    TapOn(cell);
    ASSERT_TRUE(platform.sdk->Complete(position, AdCompletion{AdResult::Success, false}));
    // The reward arrives through the SDK's answer, not through the tap, and the frame lets the
    // cell show its new state.
    Frames(1);
    EXPECT_TRUE(Chosen(item));
    EXPECT_TRUE(Shown(cell.selectedImage));
    EXPECT_FALSE(Shown(cell.imageGrad));
    // The test calls no Apply here, so these writes come from the reward itself. The reopened
    // store then confirms that both the unlock and the choice were in them.
    EXPECT_GT(SaveWrites(), 0);
    sandbox.Reopen();
    EXPECT_TRUE(Unlocked(item));
    EXPECT_TRUE(Chosen(item));
    FreshWorld();
  }
}

// The guard belongs to the shared position and not to the cell: a video item on the other page is
// blocked too, until the running video has ended.
TEST_F(SkinShopControllerTest, TapsOnVideoItemsWhileTheShopsVideoPlaysAreIgnored) {
  SkinShopController& shop = Build();
  ShowPanel(shop, true);
  shop.SetButtonState(true);
  Frames(1);
  SkinImageUI& video = SkinCell(shop, "boy_video");
  TapOn(video);
  ASSERT_EQ(Script().PendingCount(AdManager::SkinScreenPosition), 1);
  // Taken after the first tap, which asked for itself. An unchanged count later means that the
  // extra taps were dropped before the readiness question, so they cannot raise the toast either.
  const int readyAsks = CountOf("IsAdReady");

  TapOn(video);
  shop.SetButtonState(false);
  Frames(1);
  TapOn(SkinCell(shop, "girl_video"));  // the other page's video item shares the position
  EXPECT_EQ(CountOf("ShowAd"), 1);
  EXPECT_EQ(CountOf("IsAdReady"), readyAsks);

  // The girl page is open by now, yet the reward must go to the item whose tap started the video,
  // boy_video, and not to the one tapped last.
  ASSERT_TRUE(platform.sdk->Complete(AdManager::SkinScreenPosition, AdCompletion{AdResult::Success, false}));
  EXPECT_TRUE(SaveData::IsUnlockedSkin("boy_video"));
  EXPECT_FALSE(SaveData::IsUnlockedSkin("girl_video"));
  EXPECT_EQ(SaveData::BoySkin(), "boy_video");
  // The girl's skin is still the starting one, so the ignored tap neither unlocked nor selected
  // anything.
  EXPECT_EQ(SaveData::GirlSkin(), "girl_01");

  // Once it has ended, a video item asks again.
  TapOn(SkinCell(shop, "girl_video"));
  EXPECT_EQ(CountOf("ShowAd"), 2);
}

// A grey item cannot be had from the shop at all, and that rule wins over the video offer for
// items that carry both.
TEST_F(SkinShopControllerTest, PresentsAndShoppingSkinsAreGreyAndATapDoesNothingEvenWhenTheyAreAlsoVideoRewards) {
  const Item items[] = {{"boy_gift", true},
                        {"boy_gift_video", true},
                        {"girl_shopping", true},
                        {"girl_shopping_video", true},
                        {"Table 05", false, FurnitureEnum::Table, "05"},
                        {"Table 06", false, FurnitureEnum::Table, "06"}};
  // More than enough for the 300-coin items, so a tap that does nothing cannot be put down to
  // missing coins.
  SaveData::SetCoin(5000);
  SkinShopController& shop = Build();
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    Open(shop, item);
    ShopCell& cell = CellOf(shop, item);
    // The background layers exclude each other: grey here, the gradient for a video item, white
    // for one that is already owned.
    EXPECT_TRUE(Shown(cell.imageGray));
    EXPECT_FALSE(Shown(cell.imageGrad));
    EXPECT_FALSE(Shown(cell.imageWhite));
    EXPECT_FALSE(Shown(cell.priceText));
    EXPECT_FALSE(Shown(cell.stateText));
    // Pointers, so that the loop reads the cell's own references without copying them. With no
    // marker, price or state text, a grey cell promises nothing that a tap could do.
    for (const auto* marker : {&cell.selectedImage, &cell.selectableImage, &cell.buyingImage})
      EXPECT_FALSE(Shown(*marker));

    SaveWrites();
    TapOn(cell);
    Frames(1);
    EXPECT_EQ(CountOf("ShowAd"), 0);
    EXPECT_EQ(SaveData::Coin(), 5000);
    EXPECT_FALSE(Unlocked(item));
    EXPECT_FALSE(Chosen(item));
    EXPECT_EQ(SaveWrites(), 0);
  }
}

TEST_F(SkinShopControllerTest, TappingAnOwnedDecorationTwicePlacesAndRemovesItAndItsLabelAlternates) {
  // Unlocked before the shop is built, so the cell starts out as owned and not yet placed.
  SaveData::UnlockFurniture(FurnitureEnum::Interior, "04");
  SkinShopController& shop = Build();
  const Item decoration{"Interior 04", false, FurnitureEnum::Interior, "04"};
  Open(shop, decoration);
  ShopCell& cell = CellOf(shop, decoration);
  EXPECT_EQ(cell.stateText.Get()->GetText(), "放置");
  EXPECT_TRUE(Shown(cell.selectableImage));

  TapOn(cell);
  // Placed decorations form a list of row names, so several can stand in the room at once. A
  // second tap takes the row out again, where a slot such as Table would keep its item.
  EXPECT_EQ(SaveData::GetInteriorPutData(), StringList{"04"});
  EXPECT_EQ(cell.stateText.Get()->GetText(), "已放置");
  EXPECT_TRUE(Shown(cell.selectedImage));
  EXPECT_FALSE(Shown(cell.selectableImage));

  TapOn(cell);
  EXPECT_TRUE(SaveData::GetInteriorPutData().empty());
  EXPECT_EQ(cell.stateText.Get()->GetText(), "放置");
  EXPECT_TRUE(Shown(cell.selectableImage));
}

// Tapping what is already worn must not even mark the save as changed, which is why the writes are
// counted twice: after the tap and after a forced save.
TEST_F(SkinShopControllerTest, TappingTheWornSkinChangesNothingAndWritesNothing) {
  SkinShopController& shop = Build();
  Open(shop, {"boy_01", true});
  SkinImageUI& worn = SkinCell(shop, "boy_01");
  EXPECT_EQ(worn.stateText.Get()->GetText(), "当前");
  // Apply writes out whatever is still pending from building and opening the shop, and the count
  // is then dropped. Without both steps the zeros below could fail for reasons that have nothing
  // to do with the tap.
  SaveData::Apply();
  SaveWrites();
  TapOn(worn);
  Frames(2);
  EXPECT_EQ(SaveData::BoySkin(), "boy_01");
  EXPECT_EQ(worn.stateText.Get()->GetText(), "当前");
  EXPECT_EQ(SaveWrites(), 0);
  SaveData::Apply();
  EXPECT_EQ(SaveWrites(), 0);  // nothing was even waiting to be written
}

TEST_F(SkinShopControllerTest, ASkinOwnedByEveryoneShowsOwnedAndIsWornWithOneTapForFree) {
  // Without a single coin, the tap can succeed only if the skin is not treated as a purchase.
  SaveData::SetCoin(0);
  SkinShopController& shop = Build();
  Open(shop, {"boy_always", true});
  SkinImageUI& always = SkinCell(shop, "boy_always");
  SkinImageUI& worn = SkinCell(shop, "boy_01");
  EXPECT_TRUE(Shown(always.imageWhite));
  EXPECT_TRUE(Shown(always.selectableImage));
  EXPECT_FALSE(Shown(always.priceText));
  EXPECT_EQ(always.stateText.Get()->GetText(), "选择");

  SaveWrites();
  TapOn(always);
  EXPECT_EQ(SaveData::BoySkin(), "boy_always");
  EXPECT_EQ(SaveData::Coin(), 0);
  EXPECT_EQ(always.stateText.Get()->GetText(), "当前");
  // The cell that was worn before has to be refreshed as well, or two skins on the page would be
  // labelled as current.
  EXPECT_EQ(worn.stateText.Get()->GetText(), "选择");
  EXPECT_EQ(SaveWrites(), 0);  // wearing an owned skin waits for the store's next save
}

TEST_F(SkinShopControllerTest, AFreshSaveShowsEachSlotsFirstItemChosenAndBuyingAnotherMovesTheMark) {
  SkinShopController& shop = Build();
  ShowPanel(shop, false);
  // Interior is left out because decorations have no chosen item; they are placed and removed one
  // by one.
  for (FurnitureEnum slot : {FurnitureEnum::Table, FurnitureEnum::Chair, FurnitureEnum::Floor, FurnitureEnum::Wall}) {
    FurnitureImageUI& first = FurnitureCell(shop, slot, "01");
    EXPECT_EQ(first.stateText.Get()->GetText(), "当前") << FurnitureEnumExtensions::ToStringQuick(slot);
    EXPECT_TRUE(Shown(first.selectedImage));
  }
  // Exactly the price of Table 02, so the balance is 0 when Table 01 is tapped later and choosing
  // it again has to be free.
  SaveData::SetCoin(300);
  shop.SetFurnitureButtonState(FurnitureEnum::Table);
  Frames(1);
  TapOn(FurnitureCell(shop, FurnitureEnum::Table, "02"));
  EXPECT_EQ(FurnitureCell(shop, FurnitureEnum::Table, "02").stateText.Get()->GetText(), "当前");
  EXPECT_EQ(FurnitureCell(shop, FurnitureEnum::Table, "01").stateText.Get()->GetText(), "选择");
  // An owned slot item is chosen again by a tap.
  TapOn(FurnitureCell(shop, FurnitureEnum::Table, "01"));
  // The store holds the full furniture name, built from the type and the row, and not the bare
  // "01".
  EXPECT_EQ(SaveData::GetFurniture(FurnitureEnum::Table), "furniture_Table01");
  EXPECT_EQ(FurnitureCell(shop, FurnitureEnum::Table, "01").stateText.Get()->GetText(), "当前");
}

TEST_F(SkinShopControllerTest, OneCellPerRowInTableOrderAndAPictureOfNothingSaysSo) {
  SkinShopController& shop = Build();
  std::vector<std::string> boys, girls, furniture;
  for (const auto& ref : shop.maleSkinUIs) boys.push_back(ref.Get()->currentData->name);
  for (const auto& ref : shop.femaleSkinUIs) girls.push_back(ref.Get()->currentData->name);
  // Rows repeat between types, so each is joined to its type: "01" alone could be a table, a
  // chair, a floor or a wall.
  for (const auto& ref : shop.furnitureUIs)
    furniture.push_back(FurnitureEnumExtensions::ToStringQuick(ref.Get()->type()) + ref.Get()->currentData->name);
  EXPECT_EQ(boys,
            (std::vector<std::string>{"boy_01", "boy_coins", "boy_video", "boy_gift", "boy_always", "boy_gift_video"}));
  EXPECT_EQ(girls,
            (std::vector<std::string>{"girl_01", "girl_coins", "girl_video", "girl_shopping", "girl_shopping_video"}));
  // Interior04 stands ahead of Interior02, which shows that the cells keep the order of the
  // table's rows and are not sorted by name.
  EXPECT_EQ(furniture,
            (std::vector<std::string>{"Table01", "Table02", "Table03", "Table05", "Table06", "Chair01", "Floor01",
                                      "Floor05", "Wall01", "Interior04", "Interior02", "Interior03"}));
  // The cells sit in their lists.
  EXPECT_EQ(shop.skinUIRootTransform.Get()->ChildCount(), 11);
  EXPECT_EQ(shop.furnitureUIRootTransform.Get()->ChildCount(), 12);

  // Floor 05 is the item whose picture shows nothing, so its cell adds a text; Floor 01 is the
  // ordinary case beside it.
  for (const auto& [row, empty] : {std::pair{"05", true}, std::pair{"01", false}}) {
    FurnitureImageUI& cell = FurnitureCell(shop, FurnitureEnum::Floor, row);
    EXPECT_EQ(cell.emptyText.Get()->GetGameObject().ActiveSelf(), empty) << row;
    EXPECT_EQ(cell.furnitureImage.Get()->PictureName(), empty ? "TestFloor_Empty.png" : "shop_cell_white.png");
  }
}

TEST_F(SkinShopControllerTest, PagesAndTabsShowTheirOwnCellsTurnTheCameraAndVeilTheOthers) {
  SkinShopController& shop = Build();
  // The room's cameras, 1 to 4.
  auto* rig = world->CreateGameObject("Cameras");
  // GetVirtualCamera counts from 1, so with four cameras in the list the boy page turns to the
  // third and the girl page to the fourth.
  auto* cameras = rig->AddComponent<Game::VirtualCameraManager>();
  for (int i = 1; i <= 4; ++i)
    cameras->cameras.emplace_back(world->CreateGameObject("Camera" + std::to_string(i), &rig->GetTransform())
                                      ->AddComponent<Engine::VirtualCamera>());
  // Connected before the panel opens and before the first tap, so the page changes below have
  // cameras to switch.
  shop.cameraManager = Engine::Ref<Game::VirtualCameraManager>(cameras);
  ShowPanel(shop, true);

  for (bool boys : {true, false}) {
    SCOPED_TRACE(boys ? "boy page" : "girl page");
    TapOn(boys ? *shop.maleSkinButton.Get() : *shop.femaleSkinButton.Get());
    EXPECT_EQ(cameras->GetVirtualCamera(boys ? 3 : 4)->Priority(), Game::VirtualCameraManager::ActivePriority);
    EXPECT_EQ(cameras->GetVirtualCamera(boys ? 4 : 3)->Priority(), Game::VirtualCameraManager::InactivePriority);
    EXPECT_EQ(shop.maleButtonImage.Get()->color, boys ? shop.activeButtonColor : shop.disableButtonColor);
    EXPECT_EQ(shop.femaleButtonImage.Get()->color, boys ? shop.disableButtonColor : shop.activeButtonColor);
    for (const auto& ref : shop.maleSkinUIs) EXPECT_EQ(ref.Get()->GetGameObject().ActiveSelf(), boys);
    for (const auto& ref : shop.femaleSkinUIs) EXPECT_EQ(ref.Get()->GetGameObject().ActiveSelf(), !boys);
  }
  // One "extra_win" for each of the two page taps; opening the panel itself added none.
  EXPECT_EQ(PositionsOf("ShowAd"), (std::vector<std::string>{"extra_win", "extra_win"}));

  ShowPanel(shop, false);
  // Cleared after the panel is open, so that the final count holds the tab taps alone.
  platform.sdk->ClearCalls();
  for (const auto& tabRef : shop.furnitureSelectButtons) {
    Room::FurnitureSelectButton& tab = *tabRef.Get();
    SCOPED_TRACE(FurnitureEnumExtensions::ToStringQuick(tab.type));
    TapOn(tab);
    for (const auto& other : shop.furnitureSelectButtons)
      EXPECT_EQ(other.Get()->furnitureIconImage.Get()->color,
                other.Get()->type == tab.type ? shop.activeButtonColor : shop.disableButtonColor);
    // Comparing each cell with the tab's type would also pass for a tab with no cells at all, so
    // the visible ones are counted too.
    int shown = 0;
    for (const auto& ref : shop.furnitureUIs) {
      EXPECT_EQ(ref.Get()->GetGameObject().ActiveSelf(), ref.Get()->type() == tab.type);
      shown += ref.Get()->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_GT(shown, 0);
  }
  // Five tabs, one call each, at a different position from the one the skin pages use.
  EXPECT_EQ(PositionsOf("ShowAd"), std::vector<std::string>(5, "extra_fail"));
}

TEST_F(SkinShopControllerTest, APageAskedForBeforeTheShopStartsFindsItsCellsAndStartingBuildsNoMore) {
  Engine::Canvas& canvas = MakeCanvas(*world);
  // Instantiated by hand so that no frame runs before the page is asked for; the controller has to
  // build its cells on demand.
  Engine::GameObject* shops = Engine::Instantiate(*Engine::Prefab::Load("Shops"), &canvas.GetTransform());
  SkinShopController& shop = *shops->GetComponent<SkinShopController>();
  shop.SetButtonState(false);  // the room opens the girl page in the frame it starts
  ASSERT_EQ(shop.femaleSkinUIs.size(), 5U);
  // The shop starts during these frames. Building its cells a second time would give 10 girls and
  // a longer list, so both numbers are checked again.
  Frames(2);
  EXPECT_EQ(shop.femaleSkinUIs.size(), 5U);
  EXPECT_EQ(shop.skinUIRootTransform.Get()->ChildCount(), 11);
  // The page asked for early must survive the start: the girls stay visible and the boys stay
  // hidden.
  for (const auto& ref : shop.maleSkinUIs) EXPECT_FALSE(ref.Get()->GetGameObject().ActiveSelf());
  for (const auto& ref : shop.femaleSkinUIs) EXPECT_TRUE(ref.Get()->GetGameObject().ActiveSelf());
}

TEST_F(SkinShopControllerTest, ALongCategoryScrollsAndACellDraggedIntoViewBuysByATap) {
  // Sixteen decorations: four rows of five where the list shows two.
  auto furniture = ShopFurniture();
  // Rows 10 to 22 add 13 decorations to the 3 already in the table, which makes 16, and "22" is
  // the last cell of the last row.
  for (int i = 10; i < 23; ++i) furniture.push_back({"Interior", std::to_string(i), 100});
  // The table has to be in place before Build, since the shop makes its cells from the rows it
  // finds then.
  assets.Write("tables/FurnitureMaster.json", FurnitureTable(furniture));
  assets.Use();
  // Enough for exactly one of the added rows at 100 each, so a drag that bought something by
  // mistake would leave nothing for the tap at the end.
  SaveData::SetCoin(100);
  SkinShopController& shop = Build();
  ShowPanel(shop, false);
  shop.SetFurnitureButtonState(FurnitureEnum::Interior);
  Frames(2);
  FurnitureImageUI& last = FurnitureCell(shop, FurnitureEnum::Interior, "22");
  // The parent of the cells' root is the visible window. Its rectangle stays put while the root
  // moves inside it, so positions are compared with the window.
  auto& list = Engine::RectTransform::Of(shop.furnitureUIRootTransform.Get()->Parent()->GetGameObject());
  auto& cell = Engine::RectTransform::Of(last.GetGameObject());
  // Screen y grows upwards and a rectangle's y is its lower edge, so a centre below that value
  // lies outside the window. Without this start the tap and the drag would prove nothing.
  ASSERT_LT(cell.ScreenRect().Center().y, list.ScreenRect().y) << "starts below the list";
  TapOn(last);
  EXPECT_FALSE(SaveData::IsUnlockedFurniture(FurnitureEnum::Interior, "22")) << "hidden under the list's edge";

  const Engine::Vector2 from = list.ScreenRect().Center();
  // The finger moves up by 320 in three steps, starting on a cell in the middle of the list. It
  // must count as a scroll and not as a tap on that cell.
  DragAlong(*world, from,
            {from + Engine::Vector2(0, 100), from + Engine::Vector2(0, 200), from + Engine::Vector2(0, 320)});
  Frames(1);
  // The half unit allows for rounding in the layout; beyond that, the cell's lower edge must have
  // cleared the window's.
  EXPECT_GE(cell.ScreenRect().y, list.ScreenRect().y - 0.5F) << "the last row has come up whole";
  EXPECT_TRUE(SaveData::GetInteriorPutData().empty()) << "the drag bought nothing";
  TapOn(last);
  EXPECT_TRUE(SaveData::IsUnlockedFurniture(FurnitureEnum::Interior, "22"));
  EXPECT_EQ(SaveData::Coin(), 0);

  // Opened again, the tab starts at the top of its list.
  shop.SetFurnitureButtonState(FurnitureEnum::Interior);
  Frames(2);
  // The same cell is under the edge again, so the scroll offset was reset although the tab's
  // category did not change.
  EXPECT_LT(cell.ScreenRect().Center().y, list.ScreenRect().y);
}

}  // namespace
}  // namespace Velmora::Tests
