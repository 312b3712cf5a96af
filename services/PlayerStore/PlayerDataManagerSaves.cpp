// The core player store's loading and saving.
#include "engine/Core/Time.h"
#include "engine/System/Device.h"
#include "engine/Util/Clock.h"
#include "model/Hub/MapTables.h"
#include "model/Hub/WardrobeTables.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

/// Calls `pair(recordField, storeField)` for all that is saved and loaded just as it is.
template <class Record, class Store, class Pair>
void PlayerDataManager::PairFields(Record& record, Store& store, Pair pair) {
    // The one list for both directions: `ToRecord` copies from right to left and `Adopt` from left
    // to right. A field left out here is neither saved nor restored unless those two handle it
    // themselves, as they do the start of the heart clock.
    pair(record.CurrentPlayerLevel, store.CurrentPlayerLevel);
    pair(record.LastPlaceId, store.LastPlaceId);
    pair(record.IsMinor, store.IsMinor);
    pair(record.AcceptConsent, store.AcceptConsent);
    pair(record.FTUEStep, store.FTUEStep);
    pair(record.CurrentCharacter, store.CurrentCharacter);
    pair(record.CurrentCharacterSkin, store.CurrentCharacterSkin);
    pair(record.AttemptId, store.AttemptId);
    pair(record.PlayerId, store.PlayerId);
    pair(record.IsMusicOn, store.m_isMusicOn);
    pair(record.IsSfxOn, store.m_isSfxOn);
    pair(record.PurchaseHistory, store.PurchaseHistory);
    pair(record.GrantedTransactions, store.GrantedTransactions);
    pair(record.MailHeartsDue, store.MailHeartsDue);
    pair(record.OffersSeenHistory, store.OffersSeenHistory);
    pair(record.TotalRealCurrencySpent, store.TotalRealCurrencySpent);
    pair(record.RegisterDate, store.RegisterDate);
    pair(record.LastPurchaseTime, store.LastPurchaseTime);
    pair(record.NoAdsPurchaseDate, store.NoAdsPurchaseDate);
    pair(record.unlimitedLivesStartDate, store.UnlimitedHeartsStartTime);
    pair(record.unlimitedLivesEndDate, store.UnlimitedHeartsEndTime);
    pair(record.NoAdsPeriod, store.NoAdsPeriod);
    pair(record.LevelProgress, store.LevelProgress);
    pair(record.PlayerInventory, store.PlayerInventory);
    pair(record.UnseenCostumes, store.UnseenCostumes);
    pair(record.AdsData, store.AdsData);
    pair(record.welcomeEndDate, store.welcomeOfferEndTime);
    pair(record.normalOfferEndDate, store.normalOfferEndTime);
    pair(record.normalOfferGraceTime, store.normalOfferGraceTimePD);
    pair(record.PlayerName, store.ServicesPlayerName);
}

PlayerClassData PlayerDataManager::ToRecord() const {
    PlayerClassData record;
    PairFields(record, *this, [](auto& saved, const auto& held) { saved = held; });
    // The record holds this time as a plain tick count, so it cannot go through `PairFields`.
    record.HeartReplenishStartTimeInTicks = HeartReplenishStartTime.Ticks();
    return record;
}

void PlayerDataManager::Adopt(const PlayerClassData& record) {
    PairFields(record, *this, [](const auto& saved, auto& held) { held = saved; });
    // The pairing has set the two flags already; these calls bring the audio volumes into line
    // with them.
    SetMusicOn(m_isMusicOn);
    SetSfxOn(m_isSfxOn);

    // Not saved, so it is worked out from the end time. A period that ran out while the game was
    // closed is cleared, start and end alike.
    isUnlimitedHeartsActive = UnlimitedHeartsEndTime > Clock::UtcNow();
    if (!isUnlimitedHeartsActive) {
        UnlimitedHeartsStartTime = UnlimitedHeartsEndTime = DateTime::MinValue();
    }
    // A tick count that no date can hold is ignored, and the clock keeps the start it had.
    if (const int64_t ticks = record.HeartReplenishStartTimeInTicks; ticks >= 0 && ticks <= DateTime::MaxTicks) {
        HeartReplenishStartTime = DateTime(ticks, DateTimeKind::Utc);
    }
    CompleteInventory();
    m_hasPlayer = true;
}

void PlayerDataManager::CompleteInventory() {
    // An inventory equal to an empty one is taken as not filled yet and gets the starting goods.
    if (PlayerInventory == Vektal::PlayerInventory()) {
        PlayerInventory = m_newPlayerInventory;
    }
    // Adds the star total only where the entry is missing. It is summed from `LevelProgress`,
    // which must therefore be in place before this call.
    PlayerInventory.resources.TryAdd(InventoryKeys::GlobalStars, StarScore());
}

void PlayerDataManager::LoadOrCreatePlayer() {
    LoadPlayerData();
    if (!m_hasPlayer) {
        CreateNewPlayerData();
    }
}

void PlayerDataManager::LoadPlayerData() {
    // After a failed save, memory is newer than the file. Reading now would bring back the older
    // state, so the store is saved first, and nothing is read if that fails again.
    if (m_fileIsBehind && !SavePlayerData()) {
        return;
    }
    // Once there is a player, what is in memory is newer than any copy.
    auto record = m_hasPlayer ? m_saveFile.Read() : m_saveFile.ReadOrRestore();
    // A record without a file came from the copy, so it is saved below to make the main file
    // again.
    const bool restored = record && !m_saveFile.Exists();
    if (record) {
        m_lastRead = std::move(record);
        Adopt(*m_lastRead);
    }
    if (!record || restored) {
        // With no record this writes out the player in memory, if there is one; otherwise
        // `SavePlayerData` declines and the file stays absent.
        SavePlayerData();
    }
}

void PlayerDataManager::CreateNewPlayerData() {
    CurrentPlayerLevel = 1;
    IsMinor = true;
    AcceptConsent = false;
    LastPlaceId = static_cast<int>(HubScriptableObject::Get<SagaMapList>()->Items.size());
    AttemptId = 0;
    FTUEStep = 0;
    CurrentCharacter = "Velvina";
    CurrentCharacterSkin = "Velvina__Default";
    PlayerId = Device::UniqueIdentifier();
    SetMusicOn(true);
    SetSfxOn(true);
    PurchaseHistory.clear();
    TotalRealCurrencySpent = 0;
    RegisterDate = Clock::UtcNow();
    LastPurchaseTime = NoAdsPurchaseDate = DateTime::MinValue();
    NoAdsPeriod = 0;
    LevelProgress.clear();
    UnseenCostumes.clear();

    PlayerInventory = m_newPlayerInventory;
    // Comes after the levels are cleared, so the star total does not carry over from the old
    // progress.
    CompleteInventory();
    for (const auto& costume : HubScriptableObject::Get<BlimksCostumeList>()->Items) {
        // Costumes that need neither a level nor coins belong to the player from the start.
        if (costume->levelUnlock == 0 && costume->price == 0) {
            PlayerInventory.characters.TryAdd(costume->costumeName, costume->npcId);
        }
    }
    CreatePlacementDictionary();
    // Set before the save, which is refused while there is no player.
    m_hasPlayer = true;
    SavePlayerData();
}

void PlayerDataManager::CreatePlacementDictionary() {
    using enum AdPlacement;
    // Starts each of the five placements with empty data and drops whatever was held before.
    AdsData.clear();
    for (const AdPlacement placement : {BoosterPurchase, ContinuePopup, LevelWin, PrelevelPopup, ShortViewStore}) {
        AdsData[placement] = {};
    }
}

bool PlayerDataManager::SavePlayerData() {
    if (!m_hasPlayer) {
        return false;
    }
    m_fileIsBehind = !WriteSave(ToRecord());
    // Noted after a failure too, so that the next try is timed from this one.
    m_lastTry = Time::RealSinceStartup();
    return !m_fileIsBehind;
}

bool PlayerDataManager::ForceSavePlayerData() {
    // Gives false when nothing has been read in this run; a save does not change `m_lastRead`.
    return m_lastRead && WriteSave(*m_lastRead);
}

void PlayerDataManager::Restore(const PlayerClassData& snapshot, int coinsPending) {
    Adopt(snapshot);
    // The pending coins are not part of the record, so the caller hands them back separately. The
    // event follows once both are in place, and its listeners find the restored balance.
    amountCoinsPending = coinsPending;
    OnRemoveCoins.InvokeSafely();
}

bool PlayerDataManager::WriteSave(const PlayerClassData& record) {
    const bool written = m_saveFile.Write(record);
    if (written) {
        Log::Info("Save data!");
    }
    return written;
}

bool PlayerDataManager::SaveInventoryData() {
    // The inventory file has the same format as the main save, but only its inventory is filled
    // in. That is why `LoadInventoryData` takes nothing else from it.
    PlayerClassData record;
    record.PlayerInventory = PlayerInventory;
    const bool written = m_hasPlayer && m_inventoryFile.Write(record);
    if (written) {
        Log::Info("Save Inventory data!");
    }
    return written;
}

void PlayerDataManager::LoadInventoryData() {
    if (!m_inventoryFile.Exists()) {
        return;
    }
    if (const auto record = m_inventoryFile.Read()) {
        PlayerInventory = record->PlayerInventory;
        CompleteInventory();
    } else {
        // The inventory in memory stays when the file cannot be read, and goes into the main save.
        SavePlayerData();
    }
}

} // namespace Vektal
