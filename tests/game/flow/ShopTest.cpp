/*
 * Buys, wears and takes off outfits on the shop's cards, then checks the character's texture, the
 * balance shown and the buttons each card offers. A purchase is paid in coins or by watching an
 * advertisement, and what was bought and worn has to survive a relaunch.
 */
#include "engine/canvas/Text.h"
#include "engine/data/AssetLibrary.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "game/flow/shop/ItemShop.h"
#include "tests/game/flow/FlowTest.h"

namespace {

class Shop : public FlowTest {
protected:
    static std::string Outfit()
    {
        // Reads the texture on the skin material, so the tests judge what is drawn rather than
        // what the shop has noted.
        return engine::Assets().Find<engine::Material>("Skin")->mainTexture->Name();
    }
    static std::string Balance() { return Named<engine::Text>("Balance").Content(); }

    // Joins the names of the active buttons, so comparing with a single name also proves the other
    // three hidden.
    static std::string ButtonsOf(const std::string& card)
    {
        std::string shown;
        for (const char* button : {"BuyButton", "RewardButton", "WearButton", "TakeOffButton"})
            if (Named(card + "/" + button).IsActive())
                shown += button;
        return shown;
    }
};

TEST_F(Shop, CoinsBuyOutfitsOfWhichOneIsWorn)
{
    PlayCourse();
    Tap("ShopButton");
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Outfit(), "SkinDefault");

    Tap("RacerCard/BuyButton");
    EXPECT_EQ(Outfit(), "OutfitRacer");
    Tap("KnightCard/BuyButton");
    EXPECT_EQ(Balance(), "0") << "the exact price is enough";
    // With a balance of 0 this purchase must change nothing: the knight stays on and the sailor
    // remains for sale.
    Tap("SailorCard/BuyButton");
    EXPECT_EQ(Outfit(), "OutfitKnight");
    EXPECT_EQ(ButtonsOf("SailorCard"), "BuyButton");
    EXPECT_EQ(ButtonsOf("RacerCard"), "WearButton");
    EXPECT_EQ(engine::Settings().GetInt("type_3"), 4);
    EXPECT_EQ(engine::Settings().GetInt("type_4"), 3);

    Tap("KnightCard/TakeOffButton");
    EXPECT_EQ(Outfit(), "SkinDefault");
    // Wearing an owned outfit again works with no coins left.
    Tap("RacerCard/WearButton");
    Tap("ShopClose");
    EXPECT_FALSE(IsPaused());

    Relaunch();
    EXPECT_EQ(Outfit(), "OutfitRacer");
    EXPECT_EQ(ButtonsOf("KnightCard"), "WearButton");
    EXPECT_EQ(Balance(), "500");
}

TEST_F(Shop, AnAdvertisementPaysOnlyWhenWatchedToTheEnd)
{
    PlayCourse();
    Tap("ShopButton");
    Tap("WizardCard/RewardButton");
    Tap("AdClose");
    // Leaves time for a late reward, which must not come after an early close.
    RunFor(2);
    EXPECT_EQ(Outfit(), "SkinDefault");
    EXPECT_THAT(TakeDiary(), testing::Contains("event AdsReward_CallShow get_Character"));

    Tap("WizardCard/RewardButton");
    WatchAdvertisement();
    EXPECT_EQ(Outfit(), "OutfitWizard");
    EXPECT_EQ(ButtonsOf("WizardCard"), "TakeOffButton");
}

TEST_F(Shop, EveryPriceTagTellsTheTruePrice)
{
    PlayCourse();
    int tags = 0;
    for (const auto& item : engine::Scenes().FindAll<ItemShop>()) {
        // Outfits not sold for coins have no price to compare.
        if (item->itemType != ItemShop::ItemType::buy)
            continue;
        ++tags;
        EXPECT_EQ(Named<engine::Text>(item->Object().Name() + "/BuyButton/Caption").Content(),
                  std::to_string(item->coin));
    }
    // Without this, a shop in which no item was found would pass.
    EXPECT_GT(tags, 0);
}

} // namespace
