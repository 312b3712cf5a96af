#pragma once

#include "model/Hub/HubScriptableObject.h"
#include "model/Player/Dictionaries.h"

namespace Vektal {

/// The switches, constants and ad rules of the map hub and the levels: "Tables/ConfigData", with the remote
/// configuration's entry "ConfigData" laid over it when that could be fetched.
class ConfigData : public HubScriptableObject {
public:
    static void Describe(Fields<ConfigData>& fields);

    /// The configuration in force, or the built-in one while that is still undecided. Unlike `Get`, asking early does
    /// not shut the remote values out, so read through this, and do not keep the result.
    [[nodiscard]] static const ConfigData& Current();

    /// 0 for an unknown key.
    [[nodiscard]] int GetInt(std::string_view constant) const { return Constants.GetOr(constant); }
    [[nodiscard]] std::string GetString(std::string_view constant) const { return ConstantsString.GetOr(constant); }
    [[nodiscard]] const RemoteAdData* GetAdData(std::string_view placement) const { return AdData.Find(placement); }

    /// Replaces the fields that the text names. Each dictionary is written as the two lists "keyData" and "valueData".
    void OverwriteFromJson(std::string_view text);

    /// For developers: the title wipes the player at every start.
    bool simulateFirstTimeUser = false;
    /// For developers: the title replaces the player by one made from the next three.
    bool simulatePlayerData = false;
    int currentPlayerLevel = 0;
    int currentPlaceId = 0;
    int ftueStep = 0;

    bool unlockAllLevels = false;
    bool unlockAllCharacters = false;
    bool enableAnalytics = false;
    bool enableAds = false;
    bool enableIAP = false;
    bool enableLeaderboard = false;
    bool enableEvents = false;
    bool enableEconomy = false;
    bool enableAchievements = false;
    bool enableCloudSave = false;
    bool enableSocial = false;
    bool enablePushNotifications = false;
    /// Offers last minutes instead of hours.
    bool testOffers = false;
    bool RandomizeDragonFlyColors = false;
    bool ignoreAdRequirements = false;

    StringIntDictionary Constants;
    StringStringDictionary ConstantsString;
    /// By the name of the `AdPlacement`.
    StringAdDataDictionary AdData;
};

} // namespace Vektal
