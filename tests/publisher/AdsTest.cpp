#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "platform/Platform.h"
#include "publisher/Ads/AdAudience.h"
#include "publisher/Ads/AdFreeManager.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/MapHub/AdManager.h"
#include "publisher/Purchasing/PurchaseService.h"
#include "services/CloudServices/ConfigData.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

using Halvex::Advertising;

/// An ad, and the time to load the next.
constexpr double AdSeconds = 5;

class VillageAdsTest : public PublisherTest {
protected:
    // Rules and the popup flag go in before Launch, so that the start already finds them. Level 25
    // lies past the first twenty, which have no interstitials by default, and the two seconds give
    // the first ad time to load.
    void StartWith(std::string_view rules) {
        StandIns::SetLiveOpsResources(rules);
        Preferences::SetInt(Advertising::TargetedAdsConsentPopupShownPlayerprefsKey, 1);
        Launch();
        Record().lastLevelCompleted = 25;
        AnswerAgeGate();
        RunSeconds(2);
    }
    // An ASSERT here leaves only this helper, so the calling test goes on after a failed view. The
    // callback adds 0 for a video that was broken off, so m_paid counts finished ones only.
    void Watch(AdLocation placement) {
        ASSERT_TRUE(Advertising::IsPlacementReady(placement));
        ASSERT_TRUE(
            Advertising::PlayRewardedVideo(placement, "coins", [this](bool watched) { m_paid += int{watched}; }));
        RunSeconds(AdSeconds);
    }

    int m_paid = 0;
};

TEST_F(VillageAdsTest, ARewardedVideoPaysOnceAndKeepsToItsCaps) {
    StartWith(R"({"RAD_RULES_CONDITIONS": {"resourceInUse": "1", "sharedMaxViewsPerDay": "2"}})");
    Watch(AdLocation::OUTOFHEARTS);
    Watch(AdLocation::SECONDCHANCE);
    EXPECT_EQ(m_paid, 2);
    EXPECT_EQ(Last("ad_view")["ad_name"], "SECONDCHANCE");
    // One view each of two placements has used up the shared cap of 2, so the first is closed
    // although it played only once.
    EXPECT_FALSE(Advertising::IsPlacementReady(AdLocation::OUTOFHEARTS));

    // COLLECTIONCOINS still plays with the shared cap spent, so it is counted apart. Its own limit
    // is reached after three views and has lifted 61 minutes later, when the shared cap still
    // holds.
    for (int view = 0; view < 3; ++view) {
        Watch(AdLocation::COLLECTIONCOINS);
    }
    EXPECT_FALSE(Advertising::IsPlacementReady(AdLocation::COLLECTIONCOINS));
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_TRUE(Advertising::IsPlacementReady(AdLocation::COLLECTIONCOINS));
    EXPECT_FALSE(Advertising::IsPlacementReady(AdLocation::OUTOFHEARTS));
    Clock::Advance(TimeSpan::FromDays(31));
    EXPECT_TRUE(Advertising::IsPlacementReady(AdLocation::OUTOFHEARTS));
}

TEST_F(VillageAdsTest, OnlyAVideoWatchedToItsEndPaysAndTheMusicComesBack) {
    // With 8 seconds to the ad, Watch returns after 5 while the video is still on screen and the
    // music is muted. The press then closes it before its end.
    Settings::Override("standIns.adSeconds", "8");
    StartWith("{}");
    Watch(AdLocation::OUTOFHEARTS);
    EXPECT_EQ(AudioManager::Instance()->BgmVolume(), 0) << "a long video is not timed out";
    StandIns::Press("TestAd", 0);
    RunSeconds(2);
    // Neither number goes below zero, so a sum of 0 means that both are: a video broken off pays
    // nothing and uses up no view.
    EXPECT_EQ(m_paid + Record().rvViewsToday, 0);
    EXPECT_EQ(Last("ad_view")["ad_state"], "-1");
    EXPECT_EQ(AudioManager::Instance()->BgmVolume(), 1);

    ServiceSwitch::Set(Service::Ads, ServiceMode::Down);
    EXPECT_FALSE(Advertising::IsPlacementReady(AdLocation::OUTOFHEARTS));
    EXPECT_FALSE(Advertising::PlayRewardedVideo(AdLocation::OUTOFHEARTS, "", {}));
}

TEST_F(VillageAdsTest, ByDefaultOneLevelInTenHasAnInterstitialAndNoneBeforeTheTwentieth) {
    StartWith("{}");
    Clock::Advance(TimeSpan::FromDays(2));
    RunSeconds(12);
    std::vector<int> levelsWithAds;
    // Starting from 0 and raised once a level, the counter stands at 21 by level 21, so there it
    // is the level reached that holds the ad back, not the count.
    Record().interstitialPlaysSinceView = 0;
    for (int level = 1; level <= 35; ++level) {
        Record().lastLevelCompleted = level - 1;
        ++Record().interstitialPlaysSinceView;
        if (Advertising::PlayInterstitial(Advertising::BeforeLevel)) {
            levelsWithAds.push_back(level);
        }
        RunSeconds(AdSeconds);
    }
    // Level 22 is the first with 21 levels completed. The next ad comes eleven levels later, at
    // 33, which leaves ten levels without one in between.
    EXPECT_EQ(levelsWithAds, (std::vector{22, 33}));
}

TEST_F(VillageAdsTest, ARuleThatDoesNotConvertStopsTheLoad) {
    // Has to come before StartWith, since the error is logged while the rules load.
    AllowError("OnSwrveResourcesUpdated received");
    StartWith(R"({"IAD_RULES_CONDITIONS_1": {"resourceInUse": "1", "enabled": "yes"}})");
    EXPECT_GT(Logged("OnSwrveResourcesUpdated received"), 0);
    // The bad value sits in an interstitial rule, yet the rewarded placement is not ready either:
    // the load stops as a whole instead of skipping one rule.
    EXPECT_FALSE(Advertising::IsPlacementReady(AdLocation::OUTOFHEARTS));
}

TEST_F(VillageAdsTest, ABannerStaysUntilItIsDestroyedAndPurchasesAddUpTheirGrace) {
    // With both minimums at 0 the banner may show right after the launch, without the two-day jump
    // that the interstitial test makes.
    StartWith(R"({"BAD_RULES_CONDITIONS_1": {"enabled": "1", "minimumLevel": "0", "minimumAgeInDays": "0"}})");
    EXPECT_TRUE(Advertising::ShowAdBanner());
    RunSeconds(1);
    EXPECT_TRUE(StandIns::IsShowing("TestBanner"));
    Advertising::DestroyAdBanner();
    RunFrames(2);
    EXPECT_FALSE(StandIns::IsShowing("TestBanner"));

    const std::string product = "com.halvexmedia.blimksfernhollow.coinpack1";
    Advertising::UpdateInterstitialGracePeriod(product);
    const TimeSpan grace = Record().interstitialGracePeriodEndDate - Clock::UtcNow();
    Advertising::UpdateInterstitialGracePeriod(product);
    EXPECT_GT(grace, TimeSpan::Zero());
    // The second purchase extends the end date already set instead of counting from now: a grace
    // of g ends at now + g, then at now + 2g. No time is run between the readings, so they compare
    // exactly.
    EXPECT_EQ(Record().interstitialGracePeriodEndDate - Clock::UtcNow(), grace + grace);
}

TEST_F(VillageAdsTest, TheAdFreeRuleAnswersForEveryStoreAndStopsAdsOnceItsPriceIsSpent) {
    const std::string adFree = "com.halvexmedia.blimksfernhollow.adfree";
    StandIns::WriteContent("store/AdFree.json", R"({"com.halvexmedia.blimksfernhollow.adfree": {"price": 9.99}})");
    StartWith("{}");
    const AdFreeManager& rule = AdFreeManager::GetInstance();
    // A reference into the live table: each assignment below changes the product that the rule
    // looks up at its next call.
    auto& sku = GameConstants::Tables().strings[ConstantKeys::AdFreeLifetimePurchaseSku];

    // No product list yet: nothing to compare with, and nothing is counted.
    PurchaseService::ResetInstance(Platform::Store());
    sku = "adfree";
    EXPECT_FALSE(rule.IsAdShown());
    EXPECT_EQ(rule.GetFreePriceLimit(), "");
    rule.AddToLifetimePoints(adFree);
    EXPECT_EQ(Record().adFreePointsAccumulated, 0);

    // The products arrive only after some time has run, and the cases below need the list to be
    // there.
    PurchaseService::Instance().InitService({adFree, ""}, false, {}, nullptr);
    RunSeconds(1);
    ASSERT_TRUE(PurchaseService::Instance().PurchaseEnabled());
    // A store that does not sell the product leaves no price to reach: ads go on, and no price is shown.
    sku = "unsold";
    EXPECT_TRUE(rule.IsAdShown());
    // No value means that the store lacks the product, whereas the empty text above means that
    // there was nothing to look up. Callers have to tell the two apart.
    EXPECT_EQ(rule.GetFreePriceLimit(), std::nullopt);
    rule.AddToLifetimePoints("com.halvexmedia.blimksfernhollow.unsold");
    EXPECT_EQ(Record().adFreePointsAccumulated, 0);
    // No product named at all.
    sku = "";
    EXPECT_FALSE(rule.IsAdShown());
    EXPECT_EQ(rule.GetFreePriceLimit(), "");

    // Ads stop once the spending reaches the price, not before.
    sku = "adfree";
    EXPECT_EQ(rule.GetFreePriceLimit(), "$9.99");
    Record().adFreePointsAccumulated = 9.98F;
    EXPECT_TRUE(rule.IsAdShown());
    // Back to zero, so that one purchase must bring up the whole price: 0 + 9.99 equals the limit,
    // and reaching it is enough.
    Record().adFreePointsAccumulated = 0;
    rule.AddToLifetimePoints(adFree);
    EXPECT_FLOAT_EQ(Record().adFreePointsAccumulated, 9.99F);
    EXPECT_FALSE(rule.IsAdShown());
}

class MapAdsTest : public PublisherTest {
protected:
    void SetUp() override {
        StartSdk();
        Await(Ads().Init());
        Player().CurrentPlayerLevel = 30;
        Clock::Advance(TimeSpan::FromDays(2));
        RunSeconds(1);
    }
    static AdManager& Ads() { return *AdManager::Instance(); }
    // Gives the loaded rules for writing, so a test can change them after Init and the manager
    // follows at its next check.
    static auto& Rules() { return const_cast<ConfigData&>(ConfigData::Current()).AdData; } // NOLINT(*const-cast)

    int m_paid = 0;
    int m_ended = 0;
    AdManager::Action m_pay = [this] { ++m_paid; };
    AdManager::Action m_end = [this] { ++m_ended; };
};

TEST_F(MapAdsTest, ARewardedVideoPaysOnceAndKeepsToItsDailyCap) {
    constexpr auto Placement = AdPlacement::ContinuePopup;
    Rules().at("ContinuePopup").viewsPerDay = 2;
    // The bound of 5 ends the loop even if the cap fails to bite; the counts of 2 below would then
    // show it.
    while (Ads().CheckRequirements(Placement) && m_ended < 5) {
        EXPECT_TRUE(Ads().ShowRewardedVideo(Placement, m_end, m_pay));
        // The second call comes while the first video is on. It gets the same callbacks, so if it
        // were accepted, the totals would exceed 2.
        EXPECT_FALSE(Ads().ShowRewardedVideo(Placement, m_end, m_pay)) << "a double tap";
        RunSeconds(AdSeconds);
    }
    EXPECT_EQ(m_paid, 2);
    EXPECT_EQ(m_ended, 2);
    EXPECT_EQ(Last("ad_impression")["ad_unit_name"], "placeholder") << "not targeted without consent";
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(Ads().CheckRequirements(Placement));
}

TEST_F(MapAdsTest, ARowOfInterstitialsEndsInOneCallback) {
    Rules().at("LevelWin").instancesPerView = 3;
    EXPECT_TRUE(Ads().CheckRequirements(AdPlacement::LevelWin));
    Ads().ShowInterstitial(AdPlacement::LevelWin, m_end);
    // The callback comes after the third ad of the row, not after the first. The seconds run
    // afterwards show that neither a fourth ad nor a second callback follows.
    EXPECT_TRUE(RunUntil([&] { return m_ended > 0; }));
    EXPECT_EQ(Count("ad_impression"), 3U);
    RunSeconds(AdSeconds);
    EXPECT_EQ(m_ended, 1);
    EXPECT_EQ(Count("ad_impression"), 3U);
    EXPECT_FALSE(Ads().CheckRequirements(AdPlacement::LevelWin));
}

TEST_F(MapAdsTest, TheFlowGoesOnWhateverFails) {
    Rules().at("LevelWin").instancesPerView = 2;
    Ads().ShowInterstitial(AdPlacement::LevelWin, m_end);
    // The first ad is already under way when the service goes down, so the row breaks between its
    // two ads.
    ServiceSwitch::Set(Service::Ads, ServiceMode::Down);
    RunSeconds(AdSeconds);
    EXPECT_EQ(m_ended, 1) << "the second of the row never loaded";

    EXPECT_FALSE(Ads().CheckRequirements(AdPlacement::ContinuePopup));
    // No time is run before the next check, so with nothing to show the callback comes within the
    // call itself. The same holds below once the rule is removed.
    Ads().ShowInterstitial(AdPlacement::LevelWin, m_end);
    EXPECT_EQ(m_ended, 2);

    ServiceSwitch::Set(Service::Ads, ServiceMode::Ok);
    RunSeconds(AdSeconds);
    EXPECT_EQ(Count("ad_impression"), 1U) << "a late ad is not shown";
    Rules().Remove("LevelWin");
    EXPECT_FALSE(Ads().CheckRequirements(AdPlacement::LevelWin));
    Ads().ShowInterstitial(AdPlacement::LevelWin, m_end);
    EXPECT_EQ(m_ended, 3);
}

/// Both hubs, for a player of nine.
class MinorAdsTest : public PublisherTest {
protected:
    // Level and days match those of the map tests, where ads do show, so a refusal here comes down
    // to the age. The age is answered before the map hub starts.
    void SetUp() override {
        StandIns::SetLiveOpsResources("{}");
        Preferences::SetInt(Advertising::TargetedAdsConsentPopupShownPlayerprefsKey, 1);
        Launch();
        Record().lastLevelCompleted = 25;
        AnswerAgeGate(9);
        Await(AdManager::Instance()->Init());
        Player().CurrentPlayerLevel = 30;
        Clock::Advance(TimeSpan::FromDays(2));
        RunSeconds(2);
    }
};

TEST_F(MinorAdsTest, NoHubOffersOrShowsWhatTheRulesForMinorsLock) {
    AdManager& map = *AdManager::Instance();
    EXPECT_FALSE(map.CheckRequirements(AdPlacement::ShortViewStore));
    EXPECT_FALSE(map.ShowRewardedVideo(AdPlacement::ShortViewStore, {}, [] { ADD_FAILURE() << "paid"; }));
    EXPECT_FALSE(Advertising::IsPlacementReady(AdLocation::OUTOFHEARTS));
    EXPECT_FALSE(Advertising::PlayRewardedVideo(AdLocation::OUTOFHEARTS, "coins", {}));
    EXPECT_EQ(Logged("Cannot show rewarded ads to minors."), 1);

    // Interstitials are not locked unless live-ops says so.
    EXPECT_TRUE(map.CheckRequirements(AdPlacement::LevelWin));
    GameConstants::Tables().ints[ConstantKeys::ChildLockInterstitials] = 1;
    EXPECT_FALSE(map.CheckRequirements(AdPlacement::LevelWin));
    int ended = 0;
    // A locked interstitial still calls back, so that the game goes on, but it leaves no ad on
    // screen and no impression.
    map.ShowInterstitial(AdPlacement::LevelWin, [&] { ++ended; });
    RunSeconds(AdSeconds);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(StandIns::IsShowing("TestAd"));
    EXPECT_EQ(Count("ad_impression"), 0U);
}

TEST_F(MinorAdsTest, TheConnectionRefusesToShowALockedKindInALaterFrame) {
    const std::shared_ptr<IAdClient> ads = AdAudience::Connect("");
    std::vector<std::string> failures;
    ads->ShowFailedEvent.Add([&](AdKind /*kind*/, const std::string& reason) { failures.push_back(reason); });
    ads->Show(AdKind::Rewarded);
    // The refusal is not raised inside Show but some frame later, so a caller is not called back
    // while still in its own call.
    EXPECT_TRUE(failures.empty());
    RunFrames(2);
    EXPECT_EQ(failures, (std::vector<std::string>{"Ads of this kind are not shown to minors"}));
    EXPECT_FALSE(StandIns::IsShowing("TestAd"));
}

} // namespace
} // namespace Vektal
