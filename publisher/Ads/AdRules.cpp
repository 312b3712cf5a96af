/*
 * Turns the live-ops resources into the rules for interstitials, rewarded videos and banners.
 * Several groups have alternative resources, and the first one marked as in use supplies the whole
 * group. `AdRules::Load` writes into rules that may already hold values from an earlier load, so a
 * group without a resource in use keeps what it had. A value that does not convert ends the load
 * at that point, which makes the order of reading matter.
 */
#include "publisher/Ads/AdRules.h"

#include "platform/LiveOps/UserResources.h"
#include "publisher/Sdk/HalvexLog.h"

namespace Vektal::Halvex {
namespace {

constexpr const char* InUse = "resourceInUse";
constexpr int DefaultRewardedMinimumLevel = 10;
constexpr int DefaultCadenceMinutes = 60;
constexpr int DefaultPlaysPerView = 3;
constexpr int DefaultMaxInterstitialsPerDay = 999;
// What live-ops may set; a number outside is logged, and the default kept.
constexpr int MostViews = 10'000;
constexpr int MostMinutes = 525'600;
constexpr int MostHours = 87'600;
constexpr int MostDays = 36'500;
constexpr int MostLevel = 100'000;
/// A minimum level of -1 lets a new player, who has completed none, see the ads.
constexpr int LevelBeforeTheFirst = -1;

// The two pre-level placements share one attribute and so switch together. If `allowSecondChance`
// did not convert, the four pairs before it would have their new state and the rest their former
// one.
constexpr auto PlacementSwitches = std::to_array<std::pair<AdLocation, const char*>>({
    {AdLocation::INGAMEBOOSTER, "allowIngameBooster"},
    {AdLocation::OUTOFHEARTS, "allowOutOfHearts"},
    {AdLocation::PRELEVELBOOSTER, "allowPrelevelBooster"},
    {AdLocation::PRERANDOMBOOSTER, "allowPrelevelBooster"},
    {AdLocation::SECONDCHANCE, "allowSecondChance"},
    {AdLocation::COLLECTIONCOINS, "allowCollectionCoins"},
    {AdLocation::POSTLEVELDOUBLEBLIMKBERRY, "allowEndLevelDoubleBlimkberry"},
});

// The resources disagree on how they say that they are in use.
bool SaysOne(const UserResource& resource) {
    return resource.GetInt(InUse) == 1;
}
bool SaysTrue(const UserResource& resource) {
    return resource.GetString(InUse) == "true";
}

// The order of `ids` is the priority: with the second and third both in use, the second is taken.
// `isInUse` picks the spelling that the group uses.
std::optional<std::string> FirstInUse(const UserResources& resources, std::initializer_list<const char*> ids,
                                      bool (*isInUse)(const UserResource&)) {
    for (const char* id : ids) {
        if (isInUse(resources[id])) {
            return id;
        }
    }
    return std::nullopt;
}

DailyAdLimits ReadDailyLimits(const UserResource& resource) {
    return {.sharedViewsPerDay = resource.GetIntWithin("sharedMaxViewsPerDay", 0, MostViews),
            .sharedTimer = resource.GetIntWithin("sharedTimer", 0, MostMinutes),
            .minHrsSinceInstallToView = resource.GetIntWithin("minHrsSinceInstallToView", 0, MostHours),
            .minimumLevel =
                resource.GetIntWithin("minimumLevel", LevelBeforeTheFirst, MostLevel, DefaultRewardedMinimumLevel)};
}

AdBannerRules ReadAudience(const UserResource& resource) {
    return {.enabled = resource.GetInt("enabled") == 1,
            .minimumLevel = resource.GetIntWithin("minimumLevel", LevelBeforeTheFirst, MostLevel),
            .minimumAgeInDays = resource.GetIntWithin("minimumAgeInDays", 0, MostDays),
            .iapGracePeriod = resource.GetIntWithin("iapGracePeriod", 0, MostDays)};
}

// `rules` is assigned only after all its values have been read, so one that does not convert
// leaves the former set whole. With no resource in use the former set stays as well; at first that
// means `enabled` is false.
void LoadInterstitial(InterstitialRules& rules, const UserResources& resources, const Object* logSource) {
    const auto id =
        FirstInUse(resources, {"IAD_RULES_CONDITIONS_1", "IAD_RULES_CONDITIONS_2", "IAD_RULES_CONDITIONS_3"}, SaysOne);
    if (!id) {
        HalvexLog::Error(logSource, "No interstitial ad rules resource in use!");
        return;
    }
    HalvexLog::Log(logSource, "Will use " + *id + " for interstitial ad rules");
    const UserResource& resource = resources[*id];
    // `playsPerView` starts at 1, so a 0 is logged and becomes 3.
    rules = {ReadAudience(resource), resource.GetIntWithin("playsPerView", 1, MostViews, DefaultPlaysPerView),
             resource.GetIntWithin("maxViewsPerDay", 0, MostViews, DefaultMaxInterstitialsPerDay),
             resource.GetInt("location")};
}

void LoadSwitches(RewardedAdRules& rules, const UserResource& states) {
    const auto allow = [&rules](AdLocation placement, bool allowed) {
        if (allowed) {
            rules.allowedPlacements.insert(placement);
        } else {
            // The rules outlive a load, so a placement that has been switched off since the last
            // one has to be taken out.
            rules.allowedPlacements.erase(placement);
        }
    };
    // In this order, since a value that does not convert stops the reading and keeps the rest.
    for (const auto& [placement, attribute] : PlacementSwitches) {
        allow(placement, states.GetBool(attribute));
    }
    rules.useInGameBanners = states.GetBool("useInGameBanners");
    allow(AdLocation::WIMBOPRANKEVENT, states.GetBool("chooseOneEventContinue"));
}

void LoadLimits(RewardedAdRules& rules, const UserResources& resources, const Object* logSource) {
    if (const auto id = FirstInUse(
            resources,
            {"RAD_RULES_CONDITIONS", "RAD_RULES_CONDITIONS_2", "RAD_RULES_CONDITIONS_3", "RAD_RULES_CONDITIONS_4"},
            SaysOne)) {
        rules.general = ReadDailyLimits(resources[*id]);
    } else {
        HalvexLog::Error(logSource, "No general rewarded ad rules resource in use!");
    }

    if (const auto id = FirstInUse(resources, {"RAD_RULES_COLLECTION", "RAD_RULES_COLLECTION_2"}, SaysTrue)) {
        const UserResource& collection = resources[*id];
        rules.collection = {.maxViews = collection.GetIntWithin("maxViews", 0, MostViews),
                            .cadence = collection.GetIntWithin("cadence", 0, MostMinutes, DefaultCadenceMinutes),
                            .minimumLevel = collection.GetIntWithin("minimumLevel", LevelBeforeTheFirst, MostLevel)};
    } else {
        HalvexLog::Error(logSource, "No collection ad rules resource in use!");
    }

    const UserResource& inGame = resources["RAD_RULES_INGAME"];
    // The in-game limits have no level of their own and borrow the general one, so the general
    // limits must be read before this.
    rules.inGame = {.maxViews = inGame.GetIntWithin("maxViews", 0, MostViews, 1),
                    .cadence = inGame.GetIntWithin("cadence", 0, MostMinutes, DefaultCadenceMinutes),
                    .minimumLevel = rules.general.minimumLevel};

    const UserResource& berries = resources["RAD_RULES_BERRIES_1"];
    // This resource may use either spelling. When it is not in use nothing is logged, and the
    // berry limits stay as they were, zeros at first.
    if (SaysTrue(berries) || berries.GetString(InUse) == "1") {
        rules.berries = ReadDailyLimits(berries);
    }
}

} // namespace

// Banner rules come last, so a value that does not convert in an earlier group keeps them from
// being refreshed.
void AdRules::Load(const UserResources& resources, const Object* logSource) {
    LoadInterstitial(interstitial, resources, logSource);
    LoadSwitches(rewarded, resources["RAD_RULES_STATES"]);
    LoadLimits(rewarded, resources, logSource);
    banner = ReadAudience(resources["BAD_RULES_CONDITIONS_1"]);
}

} // namespace Vektal::Halvex
