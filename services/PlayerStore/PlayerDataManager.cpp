/*
 * Keeps the player's state while the game runs: coins, stars, boosters, characters, offers and
 * sound switches. Changes are made in memory and stored by SavePlayerData, which some methods call
 * themselves while others leave it to the caller or to a later save. Update steps the hearts
 * outside gameplay and repeats a save that is behind. In a level the hearts wait for the shooter's
 * GameOverEvent, to which NoteScene subscribes after the scene has loaded. Stars also feed the
 * leaderboard, and balances go out as PlayerReports events.
 */
#include "services/PlayerStore/PlayerDataManager.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/SaveHealth.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Saturating.h"
#include "model/Hub/EconomyTables.h"
#include "model/Hub/HubConstants.h"
#include "services/CloudServices/LeaderboardController.h"
#include "services/PlayerStore/PlayerReports.h"

namespace Vektal {
namespace {

constexpr std::string_view GameplayScene = "NewBlimksGameplay";
/// Long enough for a level to have made its shooter.
constexpr double SceneSettleSeconds = 2;
// What CoinsAmount reports while the inventory has no coin entry. It is not written to the
// inventory.
constexpr int CoinsWithoutEntry = 1000;

/// The rate of the refill depends on the scene, so the time away is left for the first real one to credit.
bool IsBetweenScenes() {
    const std::string scene = Scenes::ActiveName();
    return scene == "Boot" || scene == "EmptyScene";
}

} // namespace

void PlayerDataManager::Describe(Fields<PlayerDataManager>& fields) {
    fields.Add("newPlayerInventory", &PlayerDataManager::m_newPlayerInventory);
    fields.Add("enablePause", &PlayerDataManager::enablePause);
}

void PlayerDataManager::Awake() {
    // Only the instance that wins the claim listens for scenes; a second listener would subscribe
    // to each shooter again.
    if (ClaimPersistentInstance()) {
        SessionTime = Clock::UtcNow();
        Scenes::LoadedEvent.Add(this, &PlayerDataManager::OnSceneLoaded);
    }
}

void PlayerDataManager::Update() {
    // During a level the hearts are not stepped here but once, when the game is over.
    if (!m_isGameplay && !IsBetweenScenes()) {
        StepHearts();
    }
    // Real time, so a slowed or halted game clock does not hold up the next try.
    if (m_fileIsBehind && Time::RealSinceStartup() - m_lastTry >= SaveHealth::RetrySeconds) {
        SavePlayerData();
    }
}

void PlayerDataManager::OnApplicationPause(bool paused) {
    // When this is off, a pause neither saves nor reloads. Quitting saves regardless.
    if (!enablePause) {
        return;
    }
    if (paused) {
        SavePlayerData();
    } else {
        Log::Info("force redraw !");
        // Nothing else writes the file, so after a pause it holds nothing that the store lacks; but the store may hold
        // more, such as an ad's reward that arrived meanwhile.
        SavePlayerData();
        LoadPlayerData();
    }
}

void PlayerDataManager::OnApplicationQuit() {
    SavePlayerData();
}

void PlayerDataManager::OnSceneLoaded(const std::string& scene) {
    StartRoutine(NoteScene(scene));
}

// Takes the name by value, as the routine goes on after the event that supplied it has ended.
// Until the wait is over m_isGameplay keeps the previous scene's value, so Update goes by the old
// scene for those two seconds.
Routine PlayerDataManager::NoteScene(std::string scene) {
    co_await RealSeconds(SceneSettleSeconds);
    m_isGameplay = scene == GameplayScene;
    if (auto* shooter = m_isGameplay ? Scenes::FindComponent<BubbleShooter>() : nullptr) {
        shooter->GameOverEvent.Add(this, [this](bool /*won*/) { StepHearts(); });
    }
}

int PlayerDataManager::CoinsAmount() const {
    return PlayerInventory.resources.GetOr(InventoryKeys::Coins, CoinsWithoutEntry);
}

void PlayerDataManager::AddCoins(int coinsToAdd) {
    // Without a coin entry nothing is credited, shown or saved.
    if (CreditCoins(coinsToAdd)) {
        ShowPendingCoins();
        SavePlayerData();
    }
}

// Changes only the number in memory; showing and saving are left to the caller. False means that
// there is no coin entry, and none is made.
bool PlayerDataManager::CreditCoins(int coinsToAdd) {
    int* coins = PlayerInventory.resources.Find(InventoryKeys::Coins);
    if (coins != nullptr) {
        AddSaturating(*coins, coinsToAdd);
    }
    return coins != nullptr;
}

void PlayerDataManager::ShowPendingCoins() {
    if (amountCoinsPending > 0) {
        OnAddCoins.InvokeSafely();
    }
}

// Does not save, unlike AddCoins, so the caller has to see to it if the loss must be stored at
// once.
void PlayerDataManager::RemoveCoins(int coinsToRemove) {
    if (int* coins = PlayerInventory.resources.Find(InventoryKeys::Coins)) {
        SubtractSaturating(*coins, coinsToRemove);
        OnRemoveCoins.InvokeSafely();
    }
}

// Boosters are searched before resources, so an id present in both is counted as a booster. An id
// found in neither is refused with false and gets no entry. Nothing is saved here.
bool PlayerDataManager::AddToStock(const std::string& id, int amount) {
    int* stock = PlayerInventory.boosters.Find(id);
    stock = stock != nullptr ? stock : PlayerInventory.resources.Find(id);
    if (stock != nullptr) {
        AddSaturating(*stock, amount);
    }
    return stock != nullptr;
}

// Stars count once the star chest is within reach. If it unlocks at level 10, they count from
// level 11 on, or earlier as soon as LevelProgress[8] has a state of 2 or more. The lower bound
// matters for an unlock level of 0 or 1, which would give a negative index.
bool PlayerDataManager::DoStarsCount() const {
    constexpr int wonTwice = 2;
    const int unlock = HubScriptableObject::Get<UnlockList>()->LoadUnlockDataById("StarChestButton")->LevelUnlock;
    const int levelBefore = unlock - 2;
    return CurrentPlayerLevel > unlock || (levelBefore >= 0 && levelBefore < std::ssize(LevelProgress) &&
                                           LevelProgress[levelBefore].LevelState >= wonTwice);
}

void PlayerDataManager::AddStars(int stars) {
    if (DoStarsCount()) {
        AddSaturating(PlayerInventory.resources[InventoryKeys::Stars], stars);
        AddSaturating(PlayerInventory.resources[InventoryKeys::GlobalStars], stars);
        Preferences::SetInt(Constants::AddedStars, SaturatingAdd(Preferences::GetInt(Constants::AddedStars), stars));
        SendEvent_StarBalance();
    }
    // Runs even when the stars were not counted, because the score is worked out from
    // LevelProgress and not from the inventory. The task is not awaited, which is why
    // UpdateStarScore catches ServiceError itself.
    UpdateStarScore();
}

// Tallies the levels by state: the value at index 2 is the number of levels whose LevelState is 2.
PlayerDataManager::LevelCounts PlayerDataManager::GetLevelsByProgression() const {
    LevelCounts counts{};
    for (const auto& level : LevelProgress) {
        ++counts.at(level.LevelState);
    }
    return counts;
}

// Each level is worth its state, capped at MaxStars. If the cap is 3 and the tally for states 0 to
// 4 is 4, 3, 2, 1, 2, the score is 0 + 3 + 4 + 3 + 6 = 16. The counter must advance once per tally
// entry, which the postfix increment inside min does.
int PlayerDataManager::StarScore() const {
    int score = 0;
    for (int state = 0; const int levels : GetLevelsByProgression()) {
        score += levels * std::min(state++, Vektal::LevelProgress::MaxStars);
    }
    return score;
}

Task<> PlayerDataManager::UpdateStarScore() {
    const Ref<LeaderboardController> leaderboard = LeaderboardController::Instance();
    if (!leaderboard) {
        co_return;
    }
    try {
        // In this order: a player who has never posted has no scores around them.
        co_await leaderboard->AddScore(LeaderboardController::GlobalStars, StarScore());
        co_await leaderboard->GetScoresAroundPlayer();
    } catch (const ServiceError& error) {
        Log::Warning("The star score did not reach the leaderboard: {}", error.what());
    }
}

void PlayerDataManager::AddCharacter(const std::string& costumeName, const std::string& characterId) {
    // A costume that is already owned keeps its character, and no save is made.
    if (PlayerInventory.characters.TryAdd(costumeName, characterId)) {
        SavePlayerData();
    }
}

bool PlayerDataManager::UpdateServicesPlayerName(std::string playerName) {
    ServicesPlayerName = std::move(playerName);
    // Listeners hear of the new name before it is stored, and even if storing fails; the returned
    // value speaks for the save alone.
    OnUpdateName.InvokeSafely();
    return SavePlayerData();
}

void PlayerDataManager::SetMusicOn(bool on) {
    AudioManager::Instance()->SetBackgroundMusicVolume(on ? 1 : 0);
    m_isMusicOn = on;
}

void PlayerDataManager::SetSfxOn(bool on) {
    AudioManager::Instance()->SetSoundEffectsVolume(on ? 1 : 0);
    m_isSfxOn = on;
}

// Restarts the offers' clocks from a single reading of the time. Minutes of zero or less mean no
// end time, stored as MinValue: called at 12:00 with 0 and 30, it clears the welcome offer and
// ends the normal one at 12:30.
void PlayerDataManager::DeleteOffersDates(int welcomeMinutes, int normalMinutes, bool welcomeSeen, bool normalSeen,
                                          int graceTimeMinutes) {
    const DateTime now = Clock::UtcNow();
    welcomeOfferEndTime = welcomeMinutes > 0 ? now.AddMinutes(welcomeMinutes) : DateTime::MinValue();
    normalOfferEndTime = normalMinutes > 0 ? now.AddMinutes(normalMinutes) : DateTime::MinValue();
    // Raised after both end times are set, so that listeners read the new ones.
    OffersRestartedEvent.Invoke(welcomeSeen, normalSeen);
    normalOfferGraceTimePD = now.AddMinutes(graceTimeMinutes);
}

void PlayerDataManager::SendEvent_CoinBalance() const {
    PlayerReports::ResourceBalanceEvent.InvokeSafely({.coins = PlayerInventory.resources.GetOr(InventoryKeys::Coins)});
}

void PlayerDataManager::SendEvent_StarBalance() const {
    PlayerReports::ResourceBalanceEvent.InvokeSafely({.stars = PlayerInventory.resources.GetOr(InventoryKeys::Stars)});
}

void PlayerDataManager::SendEvent_ResourceBalance() const {
    using namespace InventoryKeys;
    const auto& resources = PlayerInventory.resources;
    const auto& boosters = PlayerInventory.boosters;
    // Designated initializers have to follow the order in which the event's struct declares its
    // fields, so a new balance must be slotted in accordingly.
    PlayerReports::ResourceBalanceEvent.InvokeSafely({
        .coins = resources.GetOr(Coins),
        .stars = resources.GetOr(Stars),
        .aimLine = boosters.GetOr(AimLineBooster),
        .dragonfly = boosters.GetOr(DragonflyBooster),
        .extraBubbles = boosters.GetOr(ExtraBubblesBooster),
        .rainbowBubble = boosters.GetOr(RainbowBubbleBooster),
        .horizontalZap = boosters.GetOr(HorizontalZapBooster),
        .verticalWhirl = boosters.GetOr(VerticalWhirlBooster),
        .colorClear = boosters.GetOr(ColorClearBooster),
    });
}

// Step 0 is reported with start 0 and end -1, step 1 with start 1 and end 0. Steps between those
// and the last carry only their number and the struct's defaults.
void PlayerDataManager::SendEvent_FTUE() const {
    PlayerReports::TutorialProgress progress{FTUEStep};
    if (FTUEStep == 0 || FTUEStep == 1) {
        progress.start = FTUEStep;
        progress.end = FTUEStep - 1;
    } else if (FTUEStep == LastFtueStep) {
        progress.end = 1;
    }
    PlayerReports::TutorialProgressEvent.InvokeSafely(progress);
}

void PlayerDataManager::CompleteLevel() {
    constexpr int bubblesLeft = 5;
    if (auto* shooter = Scenes::FindComponent<BubbleShooter>()) {
        shooter->ActivateWinCheat();
        // Only shortens the queue: 12 bubbles become 5, while 3 stay 3. Outside a level there is
        // no shooter and nothing happens.
        if (BubbleQueue* queue = shooter->GetBubbleQueue(); queue != nullptr && queue->BubbleCount() > bubblesLeft) {
            queue->SetBubbleCount(bubblesLeft);
        }
    }
}

} // namespace Vektal
