/*
 * Turns reports of progress, currency, rewards, purchases and ads into FbAnalytics calls, picking
 * the event from the effector and the sign of the amount and taking names from AnalyticsNames. A
 * purchase goes further: Iap_Event looks up the product's coins, hands them to AnalyticsBase with
 * the product, then updates the purchase marks in Preferences. The static methods share two PerRun
 * values, the running load timer and the function that describes products without a store item.
 * BeginTrackLoadTime has to come before EndTrackLoadTime. The payload methods build a snapshot
 * from the player record.
 */
#include "publisher/Analytics/Analytics.h"

#include "BubbleShooterFramework/Util/CurrentBundleVersion.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Saturating.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "platform/Store/IStore.h"
#include "publisher/Analytics/AnalyticsNames.h"
#include "publisher/Analytics/FbAnalytics.h"
#include "publisher/Messages/Deeplinks.h"
#include "publisher/Messages/IAM.h"
#include "publisher/Sdk/HalvexLog.h"
#include "publisher/Sdk/PlayerRecord.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Constants/GameConstants.h"
#include "services/Constants/GameConstantsUtils.h"
#include "services/Encryption/Encryption.h"
#include "services/Encryption/SecurePlayerPrefs.h"

namespace Vektal::Halvex {
namespace {

using namespace AnalyticsNames;

constexpr int LastTutorialStep = 51;
constexpr std::string_view FirstPurchaseKey = "Halvex_FirstPurchaseMade";
constexpr std::string_view BiggestPurchaseKey = "Halvex_BiggestUserPurchase";
// The event's name is appended, so GAME_LAUNCHED is marked under
// "ANALYTICS_ONETIMEFUNNELGAME_LAUNCHED". Changing this text would make every stored mark look
// unset.
constexpr const char* OneTimeFunnelKey = "ANALYTICS_ONETIMEFUNNEL";

// The type doubles as the running flag: NONE means that nothing is being measured, whatever the
// stopwatch holds.
struct LoadTrack {
    LoadTimeTrackType type = LoadTimeTrackType::NONE;
    Stopwatch stopwatch;
};
PerRun<LoadTrack> loadTrack;
PerRun<Analytics::ProductGoods> productGoods;

// The names to match come from two places: the values of the StoryBlimk enum, by their exact
// spelling, and the key blimk of each collection location. Without a LocationManager no location
// yields a key blimk to compare.
bool IsStoryOrKeyBlimk(std::string_view blimkName) {
    const auto& storyBlimks = EnumTableOf(Analytics::StoryBlimk{}).Names();
    const bool isStoryBlimk = std::ranges::find(storyBlimks, blimkName) != storyBlimks.end();
    LocationManager* locations = LocationManager::Instance();
    return std::ranges::any_of(CollectionLocationDatabase::Instance()->GetAllLocations(), [&](const auto& location) {
        const auto keyBlimk = locations != nullptr ? locations->GetLocationKeyBlimk(location.Id) : std::nullopt;
        return isStoryBlimk || (keyBlimk && keyBlimk->id == blimkName);
    });
}

// Gives the quantity of the last CoinsSingle entry, or 0 when there is none. Entries are not
// summed.
int CoinsIn(const RewardData& reward) {
    int coins = 0;
    for (const BoosterTouple& goods : reward.boosters) {
        if (goods.booster == BoosterType::CoinsSingle) {
            coins = goods.quantity;
        }
    }
    return coins;
}

// Returns null for a missing name, which callers can pass straight to std::get_if, since that
// accepts a null pointer and returns null. The result points into the list, so it holds only while
// the list lives and is not resized.
AnalyticsValue* FindValue(AnalyticsParameters& parameters, std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &AnalyticsParameter::name);
    return found != parameters.end() ? &found->value : nullptr;
}

} // namespace

void Analytics::Describe(Fields<Analytics>& fields) {
    fields.Method("OnFBLoginSuccess", &Analytics::OnFBLoginSuccess);
}

void Analytics::Awake() {
    // The first component to wake keeps the place; a later one leaves the instance as it is.
    if (Instance() == nullptr) {
        SetInstance(this);
    }
}

// The order matters at both ends: step 0 sends the tutorial's beginning before its own landmark,
// and step 51 sends the completion after it.
void Analytics::FTUELandmark_Event(int stepNumber) {
    if (stepNumber == 0) {
        FbAnalytics::TutorialBeginAnalytics();
    }
    FbAnalytics::FTUELandmarkAnalytics(stepNumber);
    if (stepNumber == LastTutorialStep) {
        FbAnalytics::TutorialCompleteAnalytics();
    }
}

void Analytics::LevelStart_Event() {
    FbAnalytics::LevelStartAnalytics();
}

void Analytics::LevelEnd_Event() {
    FbAnalytics::LevelEndAnalytics();
}

void Analytics::UserProperties_Event() {
    FbAnalytics::UserPropertiesAnalytics();
}

// PROGRESS and COMPLETED match no branch and send nothing. Only a skip uses newQuestId.
void Analytics::ToviksQuest_Event(ToviksQuestEffector effector, Text questId, Text newQuestId) {
    if (effector == ToviksQuestEffector::STARTED) {
        FbAnalytics::NewQuestAnalytics(questId);
    } else if (effector == ToviksQuestEffector::SKIPPED) {
        FbAnalytics::RefreshQuestAnalytics(questId, newQuestId);
    } else if (effector == ToviksQuestEffector::REWARDED) {
        FbAnalytics::CollectQuestAnalytics(questId);
    }
}

void Analytics::End_Challenge(ChallengeType challengeType, int finalPosition, int finalScore) {
    FbAnalytics::EndChallengeAnalytics(EnumName(challengeType), finalPosition, finalScore);
}

void Analytics::CompleteZoneEvent(Text locationId) {
    FbAnalytics::CompleteZoneAnalytics(locationId);
}

// A nonzero mark means the event was already noted, and the call ends without writing. The mark is
// saved at once, so it does not wait for some later save.
void Analytics::Funnel_event(FunnelEvents funnelEvent) {
    const std::string key = OneTimeFunnelKey + EnumName(funnelEvent);
    try {
        if (SecurePlayerPrefs::GetInt(key) != 0) {
            return;
        }
    } catch (const DecryptionError&) {
        // A mark that cannot be decrypted counts as unset. Control falls through to the write
        // below, which replaces it, so the next call can read it again.
        HalvexLog::Warning(Instance(), "Replacing the unreadable mark of " + EnumName(funnelEvent));
    }
    SecurePlayerPrefs::SetInt(key, 1);
    SecurePlayerPrefs::Save();
}

// Spends arrive negative and are sent positive: -250 becomes a spend of 250. Zero also takes the
// spend branch. The sign picks the name table too, item names for spends and source names for
// earnings.
void Analytics::Coins_Event(CoinEffector effector, int amount, Text details) {
    if (amount < 1) {
        FbAnalytics::SpendVirtualCurrencyAnalytics(GetItemName(effector, details), -amount, VirtualCurrency::COIN);
    } else if (effector != CoinEffector::BELOW_1000) { // Its amount is a balance, and no earning.
        FbAnalytics::EarnVirtualCurrencyAnalytics(GetSourceId(effector, details), amount, VirtualCurrency::COIN);
    }
}

void Analytics::Blimkberries_Event(BerryEffector effector, int amount, Text details) {
    if (amount < 1) {
        FbAnalytics::SpendVirtualCurrencyAnalytics(GetItemName(effector, details), -amount, VirtualCurrency::BERRY);
    } else {
        // The reported amount is halved for a doubled level win, rounding down: 30 is sent as 15,
        // and 31 also as 15.
        const int earned = effector == BerryEffector::LEVELWINDOUBLE ? amount / 2 : amount;
        FbAnalytics::EarnVirtualCurrencyAnalytics(GetSourceId(effector, details), earned, VirtualCurrency::BERRY);
    }
}

void Analytics::Lives_Event(LifeEffector effector, int /*amount*/, Text /*skuId*/) {
    if (effector == LifeEffector::Received) {
        SocialActionEvent(SocialActionType::RECEIVE_LIVES);
    }
}

void Analytics::Chest_Event(RewardSequenceType chestEffector, ChestType /*chestType*/,
                            const BoosterAmounts& /*rewardData*/, Text npcReward,
                            MissionRewardVisual /*missionRewardVisual*/, MissionRewardCadence /*missionRewardCadence*/,
                            Text /*skuId*/) {
    // An empty npcReward means that the chest held no blimk, so there is no unlock to report.
    if (!npcReward.empty()) {
        BlimkUnlocked_Event(npcReward, chestEffector);
        UnlockBlimk_Event(npcReward, chestEffector);
    }
}

void Analytics::BlimkUnlocked_Event(Text /*blimkName*/, RewardSequenceType /*rewardSequenceType*/) {
    if (Instance() == nullptr || BlimkDatabase::Instance() == nullptr) {
        HalvexLog::Error(Instance(), "null m_blimkDatabase");
    }
}

void Analytics::UnlockBlimk_Event(Text blimkName, RewardSequenceType rewardSequenceType) {
    const bool wasBought = rewardSequenceType == RewardSequenceType::IAP;
    // The first argument is 1 for a blimk that came with a purchase and 0 otherwise. The second
    // runs the other way round from the check: 0 for a story or key blimk, 1 for the rest.
    FbAnalytics::UnlockBlimkAnalytics(wasBought ? 1 : 0, IsStoryOrKeyBlimk(blimkName) ? 0 : 1, blimkName);
}

// The currency is told from the product's name, once its prefix is removed. "coins" is tested
// first, so a name holding both words counts as coins, and a name with neither sends nothing. A
// remaining name of "coins_small" is reported as "IAP_coins_small".
void Analytics::Store_Event(StoreEffectorEnum effector, Text rewardName, int rewardAmount, Text /*placement*/) {
    if (effector != StoreEffectorEnum::PURCHASE) {
        return;
    }
    const std::string name = WithoutProductPrefix(rewardName);
    if (Strings::Contains(name, "coins")) {
        FbAnalytics::EarnVirtualCurrencyAnalytics("IAP_" + name, rewardAmount, VirtualCurrency::COIN);
    } else if (Strings::Contains(name, "berries")) {
        FbAnalytics::EarnVirtualCurrencyAnalytics("IAP_" + name, rewardAmount, VirtualCurrency::BERRY);
    }
}

void Analytics::Iap_Event(const Product& product) {
    Finalize_Iap_Event(product, "coins", CoinsIn(GetRewardDataForIAP(product.id)));
    // The mark is set before the tracking call, so that call is made for the first purchase only,
    // as long as the preferences last.
    if (!Preferences::HasKey(FirstPurchaseKey)) {
        Preferences::SetInt(FirstPurchaseKey, 1);
        PerformFirstPurchaseTracking(Instance());
    }
    // The amount is the number of purchases in the player's history, not a sum of money.
    IAM::Request("iam.shop.purchaseMade", {{"amount", std::to_string(ReadPlayerRecord().iapPurchaseHistory.size())}});

    // A missing or unparsable record counts as 0, so any positive price then becomes the biggest.
    const float biggest = Strings::ParseFloat(Preferences::GetString(BiggestPurchaseKey)).value_or(0);
    // The price is narrowed because the stored one is read back as a float. Compared as a double,
    // 4.99 would exceed the float 4.99, which is about 4.9899998, and the same price would count
    // as a new record.
    if (static_cast<float>(product.localizedPrice) > biggest) {
        Preferences::SetString(BiggestPurchaseKey, Strings::FromDouble(product.localizedPrice));
        Preferences::Save();
    }
}

int Analytics::GetCoinsForIAP(Text productId) {
    return CoinsIn(GetRewardDataForIAP(productId));
}

RewardData Analytics::GetRewardDataForIAP(Text productId) {
    // What a message saved for the product comes first. It is read and kept: the grant comes later and may be cut
    // short, and Deeplinks::ClearRewardAmount forgets it once the goods are in.
    RewardData reward;
    const std::string savedKey = fmt::format("{}{}", Deeplinks::RewardKeyPrefix, productId);
    // The key may hold a sale as JSON text or a plain number of coins. The number is read only
    // when there is no text, so text that fails to parse does not lead to the coins branch.
    if (const std::string offer = Preferences::GetString(savedKey); !offer.empty()) {
        SpecialSaleData sale;
        // With exceptions switched off, malformed text gives a discarded value instead of
        // throwing, and the reward stays empty.
        if (FromJson(Json::parse(offer, nullptr, false), sale)) {
            for (const auto& [booster, amount] : sale.GetItemsFromSale()) {
                reward.boosters.emplace_back(booster, amount);
            }
        }
    } else if (const int coins = Preferences::GetInt(savedKey); coins > 0) {
        reward.boosters.emplace_back(BoosterType::CoinsSingle, coins);
    }
    // A saved entry that yielded no goods does not end the search; the lookup goes on to the next
    // source.
    if (!reward.boosters.empty()) {
        return reward;
    }
    // The function may never have been set, and calling an empty std::function throws.
    if (*productGoods) {
        if (RewardData goods = (*productGoods)(productId); !goods.boosters.empty()) {
            return goods;
        }
    }
    const auto item = GameConstants::GetStoreItemDataInfo(productId);
    // No source knows the product, so the reward returned here is empty.
    if (!item) {
        return reward;
    }
    if (item->coinValue > 0) {
        reward.boosters.emplace_back(BoosterType::CoinsSingle, item->coinValue);
    }
    if (item->blimkberryValue > 0) {
        reward.boosters.emplace_back(BoosterType::BlimkberrySingle, item->blimkberryValue);
    }
    std::ranges::copy(GameConstantsUtils::CreateBoosterToupleInStoreItemData(*item),
                      std::back_inserter(reward.boosters));
    return reward;
}

// A later call replaces the earlier function; there is one for the whole run.
void Analytics::SetProductGoods(ProductGoods goods) {
    *productGoods = std::move(goods);
}

void Analytics::AdView_Event(AdEventType triggerType, AdLocation adLocation, Text /*rewardType*/, Text error) {
    // A request is worth reporting only when it failed. ANYREWARDED names no particular placement
    // and is dropped even with an error.
    if (adLocation == AdLocation::ANYREWARDED || (triggerType == AdEventType::REQUESTED && error.empty())) {
        return;
    }
    const bool isInterstitial =
        adLocation == AdLocation::INTERSTITIAL_PRELVL || adLocation == AdLocation::INTERSTITIAL_POSTLVL;
    // An error gives "0" and takes precedence over a skip. A skipped rewarded ad gives "-1", while
    // a skipped interstitial keeps "1", as do ads started or rewarded without error.
    Text state = "1";
    if (!error.empty()) {
        state = "0";
    } else if (triggerType == AdEventType::SKIPPED && !isInterstitial) {
        state = "-1";
    }
    FbAnalytics::AdViewAnalytics(isInterstitial ? "INTERSTITIAL" : "REWARDED", EnumName(adLocation), state);
}

void Analytics::SocialActionEvent(SocialActionType socialActionType) {
    FbAnalytics::SocialActionAnalytics(GetSocialActionId(socialActionType));
}

// Beginning again while a track is running discards the earlier one and restarts the clock.
void Analytics::BeginTrackLoadTime(LoadTimeTrackType type) {
    *loadTrack = {type, Stopwatch::StartNew()};
}

void Analytics::EndTrackLoadTime() {
    if (!IsTrackingLoadTime()) {
        HalvexLog::Error(Instance(), "Trying to finish tracking a load type that has not begun. Aborting.");
        return;
    }
    loadTrack->stopwatch.Stop();
    // Resetting the type is what ends the track; a second call in a row logs the error above and
    // stops.
    loadTrack->type = LoadTimeTrackType::NONE;
}

bool Analytics::IsTrackingLoadTime() {
    return loadTrack->type != LoadTimeTrackType::NONE;
}

AnalyticsParameters Analytics::GetStandardPayload() const {
    AnalyticsParameters payload{{"clientVersion", CurrentBundleVersion::Version()}, {"useCheats", false}};
    // Without a player record the payload holds just the two general entries, so readers have to
    // allow for the player's fields being absent.
    if (const BlimksPlayerData* record = FindPlayerRecord()) {
        payload.insert(payload.end(), {{"userLives", record->hearts},
                                       {"userCoins", record->GetCoins()},
                                       {"userBlimkberries", record->GetBlimkBerries()},
                                       {"levelNumber", record->lastLevelCompleted + 1}});
    }
    return payload;
}

// Returns the standard payload, with one change for a chest event: its coins are added to the
// balance, so 500 coins and a reward of 50 give 550. The event's own parameters are read but not
// copied into the result.
AnalyticsParameters Analytics::ModifyStandardPayload(const AnalyticsParameters& eventData) const {
    AnalyticsParameters payload = GetStandardPayload();
    // FindValue needs a mutable list, hence the copy. The pointers taken below refer into it, so
    // it has to outlive them.
    AnalyticsParameters event = eventData;
    const auto* name = std::get_if<std::string>(FindValue(event, "eventName"));
    const auto* reward = std::get_if<int64_t>(FindValue(event, "coinsReward"));
    auto* coins = std::get_if<int64_t>(FindValue(payload, "userCoins"));
    // A missing entry and one of another type both come out of std::get_if as null, and either
    // leaves the balance untouched.
    if (name != nullptr && *name == "chestEvent" && reward != nullptr && coins != nullptr) {
        // Saturating addition stops at the type's limit, where a plain sum could overflow.
        AddSaturating(*coins, *reward);
    }
    return payload;
}

} // namespace Vektal::Halvex
