#pragma once

#include "model/Player/Dictionaries.h"
#include "model/Player/LevelProgress.h"
#include "model/Store/GrantedTransactions.h"

namespace Vektal {

/// What the player holds in the map hub.
struct PlayerInventory {
    static void Describe(Fields<PlayerInventory>& fields);

    bool operator==(const PlayerInventory&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("boosters", boosters);
        visit("resources", resources);
        visit("characters", characters);
    }

    /// Counts by booster id, such as "AimLineBooster".
    StringIntDictionary boosters;
    /// "Coins", "Hearts", "Stars", "Global_Stars".
    StringIntDictionary resources;
    /// Each owned costume, with its character.
    StringStringDictionary characters;
};

/// The map hub's player as it is saved: the members' names are the file's. A date that was never set is the earliest.
struct PlayerClassData {
    bool operator==(const PlayerClassData&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("CurrentPlayerLevel", CurrentPlayerLevel);
        visit("LastPlaceId", LastPlaceId);
        visit("IsMinor", IsMinor);
        visit("AcceptConsent", AcceptConsent);
        visit("FTUEStep", FTUEStep);
        visit("CurrentCharacter", CurrentCharacter);
        visit("CurrentCharacterSkin", CurrentCharacterSkin);
        visit("AttemptId", AttemptId);
        visit("StarCount", StarCount);
        visit("PlayerId", PlayerId);
        visit("IsMusicOn", IsMusicOn);
        visit("IsSfxOn", IsSfxOn);
        visit("PurchaseHistory", PurchaseHistory);
        visit("OffersSeenHistory", OffersSeenHistory);
        visit("TotalRealCurrencySpent", TotalRealCurrencySpent);
        visit("RegisterDate", RegisterDate);
        visit("LastPurchaseTime", LastPurchaseTime);
        visit("NoAdsPurchaseDate", NoAdsPurchaseDate);
        visit("unlimitedLivesStartDate", unlimitedLivesStartDate);
        visit("unlimitedLivesEndDate", unlimitedLivesEndDate);
        visit("NoAdsPeriod", NoAdsPeriod);
        visit("LevelProgress", LevelProgress);
        visit("PlayerInventory", PlayerInventory);
        visit("UnseenCostumes", UnseenCostumes);
        visit("AdsData", AdsData);
        visit("HeartReplenishStartTimeInTicks", HeartReplenishStartTimeInTicks);
        visit("welcomeEndDate", welcomeEndDate);
        visit("normalOfferEndDate", normalOfferEndDate);
        visit("normalOfferGraceTime", normalOfferGraceTime);
        visit("PlayerName", PlayerName);
        visit("GrantedTransactions", GrantedTransactions);
        visit("MailHeartsDue", MailHeartsDue);
    }

    /// The number of the next level to win, from 1.
    int CurrentPlayerLevel = 0;
    /// The place that the map opens at.
    int LastPlaceId = 0;
    bool IsMinor = false;
    bool AcceptConsent = false;
    int FTUEStep = 0;
    std::string CurrentCharacter;
    std::string CurrentCharacterSkin;
    int AttemptId = 0;
    /// Always 0 in a save: stars are a resource.
    int StarCount = 0;
    std::string PlayerId;
    bool IsMusicOn = false;
    bool IsSfxOn = false;
    std::vector<std::string> PurchaseHistory;
    std::vector<std::string> OffersSeenHistory;
    float TotalRealCurrencySpent = 0;
    DateTime RegisterDate;
    DateTime LastPurchaseTime;
    DateTime NoAdsPurchaseDate;
    DateTime unlimitedLivesStartDate;
    DateTime unlimitedLivesEndDate;
    /// In days.
    int NoAdsPeriod = 0;
    std::vector<Vektal::LevelProgress> LevelProgress;
    Vektal::PlayerInventory PlayerInventory;
    std::vector<std::string> UnseenCostumes;
    OrderedMap<AdPlacement, AdSaveData> AdsData;
    std::int64_t HeartReplenishStartTimeInTicks = 0;
    DateTime welcomeEndDate;
    DateTime normalOfferEndDate;
    DateTime normalOfferGraceTime;
    std::string PlayerName;
    Vektal::GrantedTransactions GrantedTransactions;
    /// Friends' gifts that the player accepted and whose hearts are not yet in: the message's id, and its sender.
    StringStringDictionary MailHeartsDue;
};

} // namespace Vektal
