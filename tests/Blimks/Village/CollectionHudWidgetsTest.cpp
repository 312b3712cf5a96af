/*
 * Checks small pieces of the village HUD, each in a fixture of its own: hiding on a hold or drag,
 * the shop badge, chest names, the timed sale of a location, and the new-booster popup with its
 * music. The interface tests build a few nodes from text and read the result back from them. The
 * badge and sale tests write straight to the shared save record and move Clock forward instead of
 * waiting, so the record has to be set before the code under test reads it.
 */
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Hud/NewBoosterUnlockedPopup.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Json.h"
#include "platform/LiveOps/UserResources.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

// The HUD hider

class HudHiderTest : public UiTest {
protected:
    // The top group rests at y = -100 and m_moveBy is 200, so fully out is y = 100 and TopOut
    // gives (100 + 100) / 200 = 1. A new position or distance here needs a new TopOut.
    HudHiderTest() {
        Node* root = BuildUi(R"(
Village: { anchor: stretch, HitArea: {}, PointerTrigger: { onDown: "/Hider:CollectionHudHider.OnPointerDown", onUp: "/Hider:CollectionHudHider.OnPointerUp" } }
Top: { anchor: top, at: [0, -100], size: 100 }
Left: { anchor: left, at: [100, 0], size: 100 }
Hider:
  CollectionHudHider: { m_topHud: [/Top], m_leftHud: [/Left], m_moveBy: 200 }
)");
        m_hider = root->Find("Hider")->GetComponent<CollectionHudHider>();
        m_top = root->Find("Top");
        m_village = root->Find("Village");
        RunFrames(2);
    }
    // The flag is static and outlives the fixture; left on, it would keep the HUD in place in
    // later tests.
    ~HudHiderTest() override { *CollectionHudHider::IsForceActive = false; }

    /// Where the top group is, from 0 (in) to 1 (out).
    [[nodiscard]] float TopOut() const { return (m_top->AnchoredPosition().y + 100) / 200; }

    Ref<CollectionHudHider> m_hider;
    Ref<Node> m_top;
    Ref<Node> m_village;
};

// The hold limit lies between 0.2 and 0.5 seconds. After the release the HUD stays away about a
// second, bracketed by the checks at 0.9 and 1.1. IsShown turns before the slide ends, hence the
// extra wait before the position is read.
TEST_F(HudHiderTest, AQuickTapLeavesTheHudButAHoldSendsItAway) {
    Press(CenterOf(m_village));
    RunSeconds(0.2f);
    Release();
    RunSeconds(0.5f);
    EXPECT_TRUE(m_hider->IsShown());
    EXPECT_NEAR(TopOut(), 0, 0.01f);

    Press(CenterOf(m_village));
    RunSeconds(0.5f);
    EXPECT_FALSE(m_hider->IsShown());
    EXPECT_GT(TopOut(), 0.9f);
    Release();
    RunSeconds(0.9f);
    EXPECT_FALSE(m_hider->IsShown());
    RunSeconds(0.2f);
    EXPECT_TRUE(m_hider->IsShown());
    RunSeconds(1);
    EXPECT_NEAR(TopOut(), 0, 0.01f);
}

TEST_F(HudHiderTest, ADragSendsTheHudAwayAtOnceAndItComesBackASecondAfter) {
    m_hider->BeginDragOfCollectionScreen();
    RunFrames(1);
    EXPECT_FALSE(m_hider->IsShown());
    // Three seconds is well past the one-second return, so the countdown must start at the end of
    // the drag, not its beginning.
    RunSeconds(3);
    EXPECT_FALSE(m_hider->IsShown());
    m_hider->EndDragOfCollectionScreen();
    RunSeconds(0.9f);
    EXPECT_FALSE(m_hider->IsShown());
    RunSeconds(0.2f);
    EXPECT_TRUE(m_hider->IsShown());
}

TEST_F(HudHiderTest, ATutorialKeepsTheHudWhateverTheInput) {
    *CollectionHudHider::IsForceActive = true;
    m_hider->BeginDragOfCollectionScreen();
    RunSeconds(1);
    EXPECT_TRUE(m_hider->IsShown());
    EXPECT_NEAR(TopOut(), 0, 0.01f);
}

// The shop and events buttons

class ShopBadgeTest : public UiTest {
protected:
    ShopBadgeTest() {
        BlimksSaveService::CreateInstance();
        Node* root = BuildUi(R"(
Shop:
  CollectionShopButton: { indicatorObject: Badge, indicatorNumber: Badge/Label }
  children: { Badge: { children: { Label: { Text: {} } } } }
)");
        m_shop = root->Find("Shop")->GetComponent<CollectionShopButton>();
        // Index 3 is a player with wins, and a collection dated now leaves the bush unripe, so the
        // badge starts at 0 until a test moves the clock.
        Record().highestLevelCompletedIndex = 3;
        Record().blimkBerriesLastCollectedTime = DateTimeOffset(Clock::UtcNow());
    }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    [[nodiscard]] int Badge() const {
        // Init runs again on each call, so the count follows the clock and record as they now are.
        // A hidden badge reads as 0 whatever number the button holds.
        m_shop->Init();
        return m_shop->GetNode()->Find("Badge")->IsActiveSelf() ? m_shop->BadgeCount() : 0;
    }

    Ref<CollectionShopButton> m_shop;
};

TEST_F(ShopBadgeTest, ARipeBushAloneShowsOneOnceAPlayerHasWonALevel) {
    EXPECT_EQ(Badge(), 0);
    Clock::Advance(TimeSpan::FromHours(12));
    EXPECT_EQ(Badge(), 1);
    Record().highestLevelCompletedIndex = -1;
    EXPECT_EQ(Badge(), 0);
}

TEST_F(ShopBadgeTest, OnceTheShopIsOpenedTheBadgeWaitsForTheNextDay) {
    Clock::Advance(TimeSpan::FromHours(12));
    int opened = 0;
    CollectionShopButton::OnOpenShopSelected.Add(m_shop.Get(), [&] { ++opened; });
    m_shop->OpenShop();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Badge(), 0);
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Badge(), 1);
}

TEST_F(ShopBadgeTest, AStoredDateThatIsNoDateCountsAsToday) {
    Clock::Advance(TimeSpan::FromHours(12));
    AllowError("is no date");
    // There is no month 31, so the text fails in either order of day and month. The ripe bush
    // alone would give 1, so the 0 comes from the date.
    Preferences::SetString(CollectionShopButton::PREF_LAST_OPENED_TIME, "31/31/2031");
    EXPECT_EQ(Badge(), 0);
}

// Chest names

TEST(ChestTypeUtils, OnlyTheTablesNamesInTheirOwnCaseAreChests) {
    // The first entry spells out std::pair so that the list's element type can be deduced for the
    // braced ones.
    for (const auto& [name, type] : {std::pair{"Gold", ChestType::Gold},
                                     {"BlimkInBubble", ChestType::BlimkInBubble},
                                     {"gold", ChestType::None},
                                     {"LocationCompleted", ChestType::None},
                                     {"AreaChallenge", ChestType::None},
                                     {"", ChestType::None}}) {
        EXPECT_EQ(ChestTypeUtils::GetChestTypeByString(name), type) << name;
    }
}

// The sale of a new location

class LocationSaleTest : public EngineTest {
protected:
    LocationSaleTest() { BlimksSaveService::CreateInstance(); }
    // Doubled braces are fmt's escape for literal ones. The hours go in as a string, inside an
    // object with the same name as the value.
    static void ServeSaleHours(int hours) {
        GameConstants::OnSwrveResourcesUpdated(UserResources::FromJson(
            ParseJson(fmt::format(R"({{"LOCATION_SALE_TIME": {{"LOCATION_SALE_TIME": "{}"}}}})", hours)).value()));
    }
    static void Start(const std::string& location) {
        CollectionLocationHelper::StartLocationSaleIfNoneRunning(location, BlimksSaveService::Instance());
    }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
};

TEST_F(LocationSaleTest, NoSaleStartsWithoutAPositiveRemoteLength) {
    Start("gymLocation");
    EXPECT_EQ(Record().NewLocationIdForSale, "");
    ServeSaleHours(0);
    Start("gymLocation");
    EXPECT_EQ(Record().NewLocationIdForSale, "");
}

TEST_F(LocationSaleTest, ARunningSaleIsKeptAndANewOneStartsAfterItsEnd) {
    ServeSaleHours(2);
    Start("gymLocation");
    EXPECT_EQ(Record().NewLocationIdForSale, "gymLocation");
    Start("winterLocation");
    EXPECT_EQ(Record().NewLocationIdForSale, "gymLocation");
    Clock::Advance(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(1));
    Start("winterLocation");
    EXPECT_EQ(Record().NewLocationIdForSale, "winterLocation");
}

// The new-booster popup

class NewBoosterPopupTest : public EngineTest {
protected:
    NewBoosterPopupTest() {
        NewPopupService::CreateInstance();
        AudioManager::Instance()->PlayBackgroundMusic(Music());
        // The music gets 1.5 seconds to become the active track. The second after the opening lets
        // the fanfare take over, so each test begins about one second into it.
        RunSeconds(1.5f);
        m_popup = NewPopupService::Instance()->GetPopup<NewBoosterUnlockedPopup>("NewBoosterPopup");
        m_popup->UpdateInfo(BoosterType::Aimline, "Aim line", "Shows the way", {});
        NewPopupService::Instance()->OpenAndCloseOthers(m_popup);
        RunSeconds(1);
    }
    static AudioClip Playing() { return AudioManager::Instance()->GetActiveBackgroundMusic(); }

    static AudioClip Music() { return AudioClip::Load("Music/CollectionThemeMusic"); }
    Ref<NewBoosterUnlockedPopup> m_popup;
};

TEST_F(NewBoosterPopupTest, ItsFanfareQuietsTheMusicForFourSeconds) {
    EXPECT_NE(Playing(), Music());
    // With the fixture's second this is 4.5 seconds after the opening, just past the fanfare's
    // four.
    RunSeconds(3.5f);
    EXPECT_EQ(Playing(), Music());
}

TEST_F(NewBoosterPopupTest, ClosingItSoonerBringsTheMusicBackAtOnce) {
    NewPopupService::Instance()->ClosePopup(m_popup);
    // Only two seconds have passed since the opening, so the fanfare's own end cannot be what
    // brings the music back.
    RunSeconds(1);
    EXPECT_EQ(Playing(), Music());
}

} // namespace
} // namespace Vektal
