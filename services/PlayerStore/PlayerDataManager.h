#pragma once

#include "BubbleShooterFramework/Hearts/IHeart.h"
#include "engine/Core/Singleton.h"
#include "services/PlayerStore/InventoryKeys.h"
#include "services/PlayerStore/PlayerFile.h"

#include <array>

namespace Vektal {

/// The core player store: level progress, coins, stars, hearts, boosters and settings, in a save file of its own.
/// `CoreServices` makes it and loads the player before the first scene, and it lasts for the run.
/// Others change its fields directly and then call `SavePlayerData`.
class PlayerDataManager : public Component, public Singleton<PlayerDataManager>, public IHeart {
public:
    static constexpr std::string_view SaveFileName = "NewPlayerData.json";
    static constexpr std::string_view InventoryFileName = "Inventory.json";
    /// The `FTUEStep` of a player who has finished the tutorial.
    static constexpr int LastFtueStep = 27;

    /// How many levels there are in each state.
    using LevelCounts = std::array<int, Vektal::LevelProgress::MaxState + 1>;

    static void Describe(Fields<PlayerDataManager>& fields);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Loading and saving. A save gives false when it failed, or when there is no player yet. The file is then as it
    // was, and what the store holds goes out with the next save, which the store itself tries every few seconds.

    /// Whether a player has been loaded or created.
    [[nodiscard]] bool HasPlayer() const { return m_hasPlayer; }
    /// The safe way to get a player: a new one is made only when there is none to load.
    void LoadOrCreatePlayer();
    /// Without a readable file the store keeps what it holds, as it does when the file is behind after a failed save.
    /// Before the first player of a run, the copy kept beside the file stands in for it.
    void LoadPlayerData();
    /// Wipes all progress, and saves.
    void CreateNewPlayerData();
    bool SavePlayerData();
    /// Writes the record that was last read, whatever has changed since.
    bool ForceSavePlayerData();
    /// All that a save holds, to put back with `Restore` when a change could not be saved.
    [[nodiscard]] PlayerClassData Snapshot() const { return ToRecord(); }
    /// The coins that the panels have still to count up go too.
    void Restore(const PlayerClassData& snapshot, int coinsPending);
    bool SaveInventoryData();
    void LoadInventoryData();
    void CreatePlacementDictionary();

    // Coins, stars, costumes and the profile.

    [[nodiscard]] int CoinsAmount() const;
    /// Saves.
    void AddCoins(int coinsToAdd);
    /// Only adds them: neither tells the coin panels nor saves. False without a balance to add to.
    bool CreditCoins(int coinsToAdd);
    /// Has the coin panels count up the coins pending, if there are any.
    void ShowPendingCoins();
    /// Neither checks the balance nor saves.
    void RemoveCoins(int coinsToRemove);
    /// Adds to the stock of that booster, or else of that resource, if the inventory has an entry for it. Does not
    /// save.
    bool AddToStock(const std::string& id, int amount);
    /// They count once the star chest is unlocked. Does not save.
    void AddStars(int stars);
    /// The stars of all levels together.
    [[nodiscard]] int StarScore() const;
    /// Posts that score and refreshes the scores around the player. Never fails; need not be awaited.
    Task<> UpdateStarScore();
    [[nodiscard]] LevelCounts GetLevelsByProgression() const;
    /// Saves, unless the costume is owned already.
    void AddCharacter(const std::string& costumeName, const std::string& characterId);
    /// Saves.
    bool UpdateServicesPlayerName(std::string playerName);
    void IncreaseFTUEStep() { ++FTUEStep; }

    [[nodiscard]] bool IsMusicOn() const { return m_isMusicOn; }
    [[nodiscard]] bool IsSfxOn() const { return m_isSfxOn; }
    /// These set the audio manager's volumes too, and do not save.
    void SetMusicOn(bool on);
    void SetSfxOn(bool on);

    // Hearts. The two steps run each frame outside a level, and once when a level ends.

    [[nodiscard]] int MaxHearts() const;
    [[nodiscard]] int MinutesToReplenishOneHeart() const;
    [[nodiscard]] TimeSpan TotalHeartRegenTime() const { return TimeSpan::FromMinutes(MinutesToReplenishOneHeart()); }
    /// Extra hearts included.
    [[nodiscard]] int HeartsRemaining() const;
    /// None when they are full; not above zero when one is due.
    [[nodiscard]] std::optional<TimeSpan> TimeUntilNextHeart() const;
    [[nodiscard]] TimeSpan UnlimitedLivesTimeRemaining() const;
    /// Adds or takes hearts, within the limit, and saves. Taking costs nothing while they are unlimited.
    void ModifyHeartCount(int change);
    /// Saves.
    void RefillHearts();
    /// The heart of a friend's gift that `MailHeartsDue` holds, and the gift out of it, in one save: one above the
    /// limit goes among the extra hearts, so that none is lost. False when the gift is not due.
    bool PayMailHeart(const std::string& mailId);
    void UpdateTimer();
    void HandleUnlimitedLives();

    [[nodiscard]] int Hearts() const override;
    void SetHearts(int hearts) override;
    [[nodiscard]] int ExtraHearts() const override;
    void SetExtraHearts(int hearts) override;
    [[nodiscard]] DateTimeOffset GetHeartReplenishStartTime() const override;
    void SetHeartReplenishStartTime(DateTimeOffset time) override;
    [[nodiscard]] DateTimeOffset GetUnlimitedHeartsEndTime() const override;
    void SetUnlimitedHeartsEndTime(DateTimeOffset time) override;

    /// Restarts the welcome and the normal offer; one with no minutes is cleared. Does not save.
    void DeleteOffersDates(int welcomeMinutes, int normalMinutes, bool welcomeSeen, bool normalSeen,
                           int graceTimeMinutes);

    // Analytics, through `PlayerReports`.

    void SendEvent_CoinBalance() const;
    void SendEvent_StarBalance() const;
    void SendEvent_ResourceBalance() const;
    void SendEvent_FTUE() const;

    /// For developers: the level that is being played is won with the next shot.
    static void CompleteLevel();

    // Saved. Times are UTC.

    /// The furthest level that may be played, from 1.
    int CurrentPlayerLevel = 0;
    int LastPlaceId = 0;
    bool IsMinor = false;
    bool AcceptConsent = false;
    /// One more for each level started.
    int AttemptId = 0;
    int FTUEStep = 0;
    std::string CurrentCharacter;
    std::string CurrentCharacterSkin;
    std::string PlayerId;
    std::string ServicesPlayerName;
    std::vector<std::string> PurchaseHistory;
    /// Of the purchases whose goods this store holds; see `GrantedTransactions`.
    Vektal::GrantedTransactions GrantedTransactions;
    /// Friends' gifts accepted and not yet paid, each with its sender; see `MailHearts`.
    StringStringDictionary MailHeartsDue;
    std::vector<std::string> OffersSeenHistory;
    float TotalRealCurrencySpent = 0;
    DateTime RegisterDate;
    DateTime LastPurchaseTime;
    DateTime NoAdsPurchaseDate;
    /// In days.
    int NoAdsPeriod = 0;
    /// Entry i belongs to level i + 1.
    std::vector<Vektal::LevelProgress> LevelProgress;
    /// The keys are in `InventoryKeys`.
    Vektal::PlayerInventory PlayerInventory;
    std::vector<std::string> UnseenCostumes;
    OrderedMap<AdPlacement, AdSaveData> AdsData;
    DateTime HeartReplenishStartTime;
    DateTime UnlimitedHeartsStartTime;
    DateTime UnlimitedHeartsEndTime;
    DateTime welcomeOfferEndTime;
    DateTime normalOfferEndTime;
    DateTime normalOfferGraceTimePD;

    // For this run only.

    bool isUnlimitedHeartsActive = false;
    int CurrentChallengePlayerLevel = 0;
    std::vector<Vektal::LevelProgress> ChallengeProgress;
    DateTime SessionTime;
    /// The player's id at the cloud game services; empty until signed in.
    std::string ServicesPlayerId;
    /// Coins that are in the balance already, and that the map's coin panel has still to count up.
    int amountCoinsPending = 0;
    bool earnedCoinsLastLevel = false;
    /// The map node that was last chosen.
    Ref<Component> currentLevel;
    bool enablePause = true;

    /// Only while coins are pending.
    Event<> OnAddCoins;
    Event<> OnRemoveCoins;
    Event<> OnUpdateName;
    Event<int> OnHeartCountChanged;
    /// From `DeleteOffersDates`: whether the welcome offer and the normal one count as seen in this session.
    Event<bool, bool> OffersRestartedEvent;

private:
    template <class Record, class Store, class Pair>
    static void PairFields(Record& record, Store& store, Pair pair);
    [[nodiscard]] PlayerClassData ToRecord() const;
    void Adopt(const PlayerClassData& record);
    void CompleteInventory();
    bool WriteSave(const PlayerClassData& record);

    [[nodiscard]] bool DoStarsCount() const;
    void StepHearts();
    void AnnounceHeartsAndSave();
    void OnSceneLoaded(const std::string& scene);
    Routine NoteScene(std::string scene);

    Vektal::PlayerInventory m_newPlayerInventory;
    PlayerFile m_saveFile{SaveFileName};
    PlayerFile m_inventoryFile{InventoryFileName};
    std::optional<PlayerClassData> m_lastRead;
    bool m_isMusicOn = false;
    bool m_isSfxOn = false;
    bool m_hasPlayer = false;
    bool m_fileIsBehind = false;
    /// When the last save was tried, in real seconds.
    double m_lastTry = 0;
    bool m_isGameplay = false;
};

} // namespace Vektal
