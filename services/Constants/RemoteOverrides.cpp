/*
 * Lays live-ops resources over the constant tables in one fixed sequence. The pass first updates
 * the plain scalars, where a resource bears the name of its constant, and then runs steps for
 * resources with a shape of their own, such as cohorts, dates, sale prices and offers.
 * RemoteStoreCatalogue reads the store's goods into the same tables. The steps share no state but
 * those tables, and the ranges are applied once at the end, whether or not the pass got through.
 */
#include "services/Constants/RemoteOverrides.h"

#include "engine/Util/Strings.h"
#include "services/Constants/ConstantRanges.h"
#include "services/Constants/ConstantsLog.h"
#include "services/Constants/GameConstants.h"
#include "services/Constants/RemoteStoreCatalogue.h"

namespace Vektal {

namespace {

using Keys = ConstantKeys;

constexpr int DefaultMoreBubblesLevel = 35;
constexpr int DefaultMoreBubblesThreshold = 10;
constexpr int DefaultMoreBubblesQuantity = 10;

// Each key names a resource and, with "_SALE" added, the attribute that ApplySalePrices reads from
// it. A new booster price needs an entry here before that step sees its sale.
constexpr std::array BoosterPriceKeys{
    Keys::AimlineBoosterPrice,       Keys::MoreBubblesBoosterPrice,   Keys::QueueExtendBoosterPrice,
    Keys::RainbowBubbleBoosterPrice, Keys::HorizontalZapBoosterPrice, Keys::VerticalZapBoosterPrice,
    Keys::ColorClearBoosterPrice,    Keys::SuperFillBoosterPrice,     Keys::SuperFillInLevelBoosterPrice,
    Keys::StarShowerBoosterPrice,    Keys::MoreBubblesInGamePrice,
};

// Updates values but adds no key: a key must stand both in the table and among the group's
// attributes, or its entry stays as it is. The table is asked first because at() throws on an
// unknown key.
template <class T, class Read>
void CopyGroup(OrderedMap<std::string, T>& table, const UserResource& group, const std::vector<std::string>& keys,
               Read read) {
    for (const std::string& key : keys) {
        if (table.contains(key) && group.HasAttribute(key)) {
            table.at(key) = read(group, key);
        }
    }
}

/// Copies the attributes that hold whole numbers, and passes over the others.
void CopyNumbers(const UserResource& resource, OrderedMap<std::string, int>& table) {
    // An attribute without a text is read as an empty one. Unlike CopyGroup, this adds names that
    // the table lacks. It clears nothing, so numbers from an earlier pass stay until the same name
    // comes again.
    for (const auto& [name, text] : resource.attributes) {
        if (const auto number = Strings::ParseInt(text.value_or(""))) {
            table[name] = *number;
        }
    }
}

} // namespace

void RemoteOverrides::Apply() {
    // What a pass wrote before a value stopped it is held to its range too.
    try {
        ApplyAll();
    } catch (...) {
        ConstantRanges::Hold(m_tables);
        throw;
    }
    ConstantRanges::Hold(m_tables);
}

// The order matters where steps share a key. ApplyScalars has to go first: it writes the local
// value when an attribute is missing, and run later it could undo the values and defaults of the
// special steps.
void RemoteOverrides::ApplyAll() {
    ApplyScalars();
    ApplyCohortInUse(Keys::LevelDataGroup, "LevelDataGroup");
    ApplyCohortInUse(Keys::LevelStructureGroup, "LevelStructureGroup");
    RemoteStoreCatalogue::ApplyCoinPacks(m_resources, m_tables);
    RemoteStoreCatalogue::ApplyRetryOffers(m_resources, m_tables);
    RemoteStoreCatalogue::ApplyLayouts(m_resources, m_tables);
    RemoteStoreCatalogue::ApplyStoreItems(m_resources, m_tables);
    LoadMaxLevels();
    m_tables.ints[Keys::UseZendeskInsteadOfEmail] = m_resources[Keys::UseZendeskInsteadOfEmail].GetInt("USE_ANDROID");
    ApplyNotificationRules();
    ApplyStoreBanners();
    ApplySaleWindow();
    SetIntValuesFromResourceGroup(
        "SCORE_CALCULATION_ATTRIBUTES",
        {Keys::BubblesRemovedScoreMultiplier, Keys::ItemRescueScoreMultiplier, Keys::BubblesRemainingScoreMultiplier});
    ApplySalePrices();
    ApplyMoreBubblesOffer();
    ApplyAdFreePurchase();
    ApplyAdBoosterRewards();
    ApplyGracePeriods();
    ApplyCohortTexts();
}

void RemoteOverrides::SetIntValuesFromResourceGroup(const std::string& group, const std::vector<std::string>& keys) {
    CopyGroup(m_tables.ints, m_resources[group], keys, [](auto& from, auto& key) { return from.GetInt(key); });
}

void RemoteOverrides::SetStringValuesFromResourceGroup(const std::string& group, const std::vector<std::string>& keys) {
    CopyGroup(m_tables.strings, m_resources[group], keys,
              [](auto& from, auto& key) { return from.GetString(key, "-"); });
}

void RemoteOverrides::SetFloatValuesFromResourceGroup(const std::string& group, const std::vector<std::string>& keys) {
    CopyGroup(m_tables.floats, m_resources[group], keys, [](auto& from, auto& key) { return from.GetFloat(key); });
}

void RemoteOverrides::ApplyScalars() {
    std::string summary = "Swrve updated GameConstants with remote values...\n";
    int updated = 0;
    // One loop serves three tables, each with its own pair of readers. The key is both the id of
    // the resource and the name of the attribute in it, and the local value is passed as the
    // fallback. Only keys that the table already has are looked up, and the count grows even if
    // the value stays the same.
    const auto applyTo = [&](auto& table, auto readLocal, auto readRemote) {
        for (auto& [key, value] : table) {
            if (m_resources.HasResource(key)) {
                const auto local = readLocal(key);
                value = std::invoke(readRemote, m_resources[key], key, local);
                summary += fmt::format("\n> {}\n      Local: {}  |  Remote: {}", key, local, value);
                ++updated;
            }
        }
    };
    applyTo(m_tables.ints, GameConstants::GetInt, &UserResource::GetInt);
    applyTo(m_tables.strings, GameConstants::GetString, &UserResource::GetString);
    applyTo(m_tables.floats, GameConstants::GetFloat, &UserResource::GetFloat);
    ConstantsLog::Info(fmt::format("{}\n\nTotal basic GameConstants updated: {}", summary, updated));
}

// Takes the first cohort in use. With _1 "false", _2 "1" and _3 "true", the text comes from _2 and
// _3 is not read; without _2 the search ends at the gap. The comparison is exact, so "True" does
// not count. If none is in use, the value that ApplyScalars left stays.
void RemoteOverrides::ApplyCohortInUse(const std::string& key, std::string_view label) {
    for (int number = 1; const UserResource* resource = m_resources.Find(fmt::format("{}_{}", key, number)); ++number) {
        const std::string inUse = resource->GetString("resourceInUse");
        if (inUse == "true" || inUse == "1") {
            const std::string local = GameConstants::GetString(key);
            m_tables.strings[key] = resource->GetString(key, local);
            ConstantsLog::Info(fmt::format("Overriding {} value of {} to {}", label, local, m_tables.strings[key]));
            return;
        }
    }
}

void RemoteOverrides::LoadMaxLevels() {
    CopyNumbers(m_resources[Keys::MaxLevelsAllowedToPlay], m_tables.VersionedMaxLevelNumber);
}

void RemoteOverrides::ApplyNotificationRules() {
    if (const UserResource* rules = m_resources.Find("NOTIFICATION_RULES")) {
        // The whole set is replaced, so a rule that the resource does not name becomes true, even
        // if an earlier pass had made it false.
        m_tables.NotificationRules = {
            .allow4hrRetention = rules->GetBool("allow4hrRetention", true),
            .allowHeartsRefilled = rules->GetBool("allowHeartsRefilled", true),
            .allowCoinsReady = rules->GetBool("allowCoinsReady", true),
            .allowCoinBagReady = rules->GetBool("allowCoinBagReady", true),
            .allowPassedFriend = rules->GetBool("allowPassedFriend", true),
            .allowSendHearts = rules->GetBool("allowSendHearts", true),
            .allowUnlockedBlimk = rules->GetBool("allowUnlockedBlimk", true),
            .allowHeartsRequested = rules->GetBool("allowHeartsRequested", true),
            .allowLteStarted = rules->GetBool("allowLteStarted", true),
            .allowNewFriendPlaying = rules->GetBool("allowNewFriendPlaying", true),
        };
    }
}

void RemoteOverrides::ApplyStoreBanners() {
    if (const UserResource* resource = m_resources.Find("STORE_BANNERS")) {
        int number = 0;
        // emplace() starts a fresh set, so no banner of an earlier pass survives. The number is
        // raised before use, which makes "pack1" the first.
        for (std::string& banner : m_tables.StoreBannerInfos.emplace()) {
            banner = resource->GetString(fmt::format("pack{}", ++number), IapResource::NoBanner);
        }
    }
}

void RemoteOverrides::ApplySaleWindow() {
    const UserResource* resource = m_resources.Find(Keys::IamSaleBtnTrigger);
    if (resource == nullptr) {
        return;
    }
    // Read before anything is written, so a limit that does not convert throws and leaves the
    // earlier sale standing. An unreadable date instead drops the sale, since a window needs both
    // ends.
    const int limit = resource->GetInt("PURCHASE_LIMIT");
    const auto start = RemoteStoreCatalogue::ParseDate(resource->GetString("START_DATE"));
    const auto end = RemoteStoreCatalogue::ParseDate(resource->GetString("END_DATE"));
    if (start && end) {
        m_tables.iamSaleInfo = {limit, *start, *end};
    } else {
        m_tables.iamSaleInfo.reset();
        ConstantsLog::Error("Failure to parse IAM Sale dates.");
    }
}

void RemoteOverrides::ApplySalePrices() {
    // A sale that was shown is never withdrawn within a run.
    const auto apply = [this](const UserResource& resource, const std::string& saleKey) {
        // A price of 0 or less writes nothing, which is how an earlier sale price stays.
        if (const int price = resource.GetInt(saleKey); price > 0) {
            m_tables.ints[saleKey] = price;
        }
    };
    // Resource SECOND_CHANCE_COST_2 is asked for SECOND_CHANCE_COST_SALE_2, and the price is
    // stored under that second name.
    RemoteStoreCatalogue::ForEachNumbered(m_resources, "SECOND_CHANCE_COST_{}",
                                          [&](int number, const UserResource& resource) {
                                              apply(resource, fmt::format("SECOND_CHANCE_COST_SALE_{}", number));
                                          });
    for (const char* key : BoosterPriceKeys) {
        apply(m_resources[key], fmt::format("{}_SALE", key));
    }
}

void RemoteOverrides::ApplyMoreBubblesOffer() {
    if (const UserResource* offer = m_resources.Find("MORE_BUBBLES_IN_GAME_CONFIG")) {
        auto& ints = m_tables.ints;
        // All four keys are written once the resource exists, so a missing attribute gives the
        // default and not what ApplyScalars may have set. A resource with only "Quantity" 5 yields
        // 1, 35, 10 and 5, before the ranges are applied.
        ints[Keys::MoreBubblesInGameIsEnabled] = offer->GetInt("IsActive", 1);
        ints[Keys::MoreBubblesInGameLevelUnlock] = offer->GetInt("LevelUnlock", DefaultMoreBubblesLevel);
        ints[Keys::MoreBubblesInGameBubblesLeftToActivate] =
            offer->GetInt("BubblesLeftToActivate", DefaultMoreBubblesThreshold);
        ints[Keys::MoreBubblesInGameQuantity] = offer->GetInt("Quantity", DefaultMoreBubblesQuantity);
    }
}

void RemoteOverrides::ApplyAdFreePurchase() {
    if (const UserResource* resource = m_resources.Find("AD_FREE_CONFIGURATION")) {
        m_tables.ints[Keys::AdFreeIsEnabled] = RemoteStoreCatalogue::IsEnabled(*resource) ? 1 : 0;
        m_tables.strings[Keys::AdFreeLifetimePurchaseSku] = resource->GetString(Keys::AdFreeLifetimePurchaseSku);
    }
}

void RemoteOverrides::ApplyAdBoosterRewards() {
    // Cleared before the lookup, so without the resource no weights are left, while the popup
    // setting keeps its value.
    m_tables.BoosterWeightList.clear();
    const UserResource* resource = m_resources.Find("AD_BOOSTER_REWARD_CONFIG");
    if (resource == nullptr) {
        return;
    }
    m_tables.ints[Keys::AdBoosterPopupInGame] = RemoteStoreCatalogue::IsEnabled(*resource) ? 1 : 0;
    for (const auto& [name, text] : resource->attributes) {
        const BoosterType* type = BoosterTypeDict.Find(name);
        const auto weight = Strings::ParseFloat(text.value_or(""));
        // Both tests are needed because the weights share the resource with other settings, such
        // as "isEnabled".
        if (type != nullptr && weight) {
            m_tables.BoosterWeightList.push_back({*type, *weight});
        }
    }
}

void RemoteOverrides::ApplyGracePeriods() {
    if (const UserResource* resource = m_resources.Find("IAD_GRACE_PERIODS")) {
        auto& periods = m_tables.iapAdGracePeriods;
        CopyNumbers(*resource, periods);
        // A default from this or an earlier pass is kept. Otherwise a resource without the key
        // gives 30, while a text there that CopyNumbers passed over as no number makes GetInt
        // throw.
        if (!periods.contains(DefaultGraceKey)) {
            periods.TryAdd(DefaultGraceKey, resource->GetInt(DefaultGraceKey, DefaultGraceDays));
        }
    }
}

void RemoteOverrides::ApplyCohortTexts() {
    // The fallback serves a resource that lacks its attribute; with no resource at all, the text
    // stays as it was.
    const auto apply = [this](const std::string& key, const std::string& whenUnsaid) {
        if (const UserResource* resource = m_resources.Find(key)) {
            m_tables.strings[key] = resource->GetString(key, whenUnsaid);
        }
    };
    apply(Keys::GameplayBlimkSkin, "_Default");
    apply(Keys::ChooseOneEventEnable, "False");
    apply(Keys::FtueAbtestGroup, "CONTROL");
    apply(Keys::FtueDataGroup, "CONTROL");
    apply(Keys::Theme, "Theme");
}

} // namespace Vektal
