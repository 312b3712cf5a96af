// What the boosters do within a level.
#include "Blimks/Boosters/BoosterPresentation.h"
#include "Blimks/Boosters/InLevelBoosters.h"
#include "Blimks/Boosters/RewardedBoosterHelper.h"
#include "Blimks/Boosters/StreakBoosters.h"
#include "Blimks/Bubbles/Moving/DragonflyBubble.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/SuperManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Preferences.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Signals.h"
#include "engine/Util/Random.h"
#include "engine/Util/Saturating.h"
#include "model/Quests/QuestEventBus.h"
#include "services/CloudServices/ConfigData.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Vektal {

namespace {

// Added when MoreBubbles starts a level or comes from a streak; a purchase passes its own quantity
// instead.
constexpr int ExtraBubbles = 3;
constexpr float IncreasedFillMultiplier = 1.15f;
// Together with the pause after it, SuperFill holds up the sequence for 0.25 + 0.7 = 0.95 seconds.
constexpr float SecondsBeforeSuperFill = 0.25f;
constexpr float SecondsAfterSuperFill = 0.7f;
constexpr int StreakRewardCount = 3;
constexpr std::size_t StarShowerDragonflies = 5;
constexpr int StarShowerRows = 10;

// Kept outside the shooter object, so it does not go away with one shooter; the prelevel sequence
// writes it afresh.
PerRun<bool> s_aimLineActive;

/// A booster that a level may start with: the map's preference that chooses it, if any, and the quest that it counts
/// for, in the order they play. The long aim line only switches on, after them.
struct PrelevelBooster {
    BoosterType type;
    // Null for a booster without a preference, which then plays only when `prelevelBoosters` holds
    // it.
    const char* flag;
    // Empty when starting with the booster publishes no quest event.
    std::optional<QuestType> quest;
};

const std::array<PrelevelBooster, 3> PrelevelBoosters = {{
    {BoosterType::MoreBubbles, PrelevelBoosterFlags::ExtraBubbles, QuestType::useExtraBubbles},
    {BoosterType::DragonFly, PrelevelBoosterFlags::Dragonfly, QuestType::useDragonFly},
    {BoosterType::SuperFill, nullptr, std::nullopt},
}};

// Reads and clears in one go, so that a choice made on the map counts for one level only. Only the
// value 1 is set; another value is left as it is.
bool TakeFlag(const char* flag) {
    const bool isSet = Preferences::GetInt(flag) == 1;
    if (isSet) {
        Preferences::SetInt(flag, 0);
    }
    return isSet;
}

/// A streak's gift is activated whatever the stock, which must not go below nothing for it.
void ChangeStock(const InLevelBooster& booster, int change) {
    int& stock = PlayerDataManager::Instance()->PlayerInventory.boosters[booster.storeKey];
    // With a stock of 0 and a change of -1 the sum is -1 and the stock stays 0. The saturating add
    // keeps a huge stock from wrapping round.
    stock = std::max(SaturatingAdd(stock, change), 0);
}

/// The plain bubbles of the lowest rows that have nothing on them, lowest first.
std::vector<Ref<IBubble>> FindDragonflyCarriers(const IBoard& board) {
    std::vector<Ref<IBubble>> carriers;
    const int lastRow = board.LastOccupiedRow();
    // With the last occupied row at 24 this visits rows 24 down to 15.
    for (int row = lastRow; row > lastRow - StarShowerRows; --row) {
        for (int col = 0; col < board.ColCount(); ++col) {
            const std::vector<IBubble*> bubbles = board.GetCells(VectorHex::FromColumnRowCoordinates(col, row));
            // The size is tested first, so `front()` is not reached for an empty cell.
            if (bubbles.size() == 1 && bubbles.front()->GetBubbleType() == BubbleType::NormalColored) {
                carriers.emplace_back(bubbles.front());
            }
        }
    }
    return carriers;
}

} // namespace

bool BlimksBubbleShooter::AimLineActive() {
    return *s_aimLineActive;
}

// The launcher is told separately, so the flag must be changed through here; writing it alone
// would leave the two out of step.
void BlimksBubbleShooter::SetAimLineActive(bool isActive) {
    *s_aimLineActive = isActive;
    GetBubbleLauncher()->SetAimLineBoosted(isActive);
}

// Puts the booster's bubble into the queue as an extra shot: the bubble count goes up by one, so
// the booster uses up none of the level's own bubbles. `DeactivateBooster` undoes the changes to
// the queue, the statistics, the stock and the layers, so the two must be kept in step.
void BlimksBubbleShooter::ActivateBooster(BoosterType type) {
    const InLevelBooster* booster = FindInLevelBooster(&InLevelBooster::type, type);
    // A type that is not in the table does nothing: no sound, no shot and no charge.
    if (booster == nullptr) {
        return;
    }
    AudioManager::Instance()->PlaySoundEffect(m_boosters->activationSfx.GetOr(type));
    BubbleQueue& queue = *GetBubbleQueue();
    queue.InsertBubbleInQueue(booster->bubbleType);
    queue.SetBubbleCount(queue.BubbleCount() + 1);
    queue.Reposition();
    // `usedCounter` points to a member of the statistics, so the table decides which counter
    // moves.
    ++(UserLevelStats::Current().*booster->usedCounter);
    ChangeStock(*booster, -1);
    if (type == BoosterType::ColorClear) {
        SetAllBubblesOnSinkHoleLayer();
    }
    PreviewActiveBubble();
}

// Takes back a booster whose bubble is still the active one. The guard matters because the code
// below removes whatever bubble is active: without it, a call for another type would delete an
// ordinary bubble and refund stock that was not spent.
void BlimksBubbleShooter::DeactivateBooster(BoosterType type) {
    if (!IsBoosterActive(type)) {
        return;
    }
    const InLevelBooster& booster = *FindInLevelBooster(&InLevelBooster::type, type);
    BubbleQueue& queue = *GetBubbleQueue();
    queue.SetBubbleCount(queue.BubbleCount() - 1);
    queue.RemoveBubble(queue.ActiveBubble());
    queue.Reposition();
    --(UserLevelStats::Current().*booster.usedCounter);
    ChangeStock(booster, 1);
    if (type == BoosterType::ColorClear) {
        RestoreAllBubblesToOriginalLayer();
        PlayerDataManager::Instance()->SavePlayerData();
    }
    PreviewActiveBubble();
}

// Worked out from the active bubble's type rather than from a stored flag. A missing queue, no
// active bubble or a bubble that belongs to no booster all give an empty result.
std::optional<BoosterType> BlimksBubbleShooter::ActiveBooster() const {
    const IBubble* bubble = GetBubbleQueue() != nullptr ? GetBubbleQueue()->ActiveBubble() : nullptr;
    const InLevelBooster* booster =
        bubble != nullptr ? FindInLevelBooster(&InLevelBooster::bubbleType, bubble->GetBubbleType()) : nullptr;
    return booster != nullptr ? std::optional(booster->type) : std::nullopt;
}

void BlimksBubbleShooter::CountUsedBooster(BoosterType type, int change) {
    // A decrease skips this check and is applied whatever the helper says.
    if (change > 0 && RewardedBoosterHelper::ShouldBlockIncrement(type)) {
        return;
    }
    m_usedBoosters[type] += change;
}

void BlimksBubbleShooter::SetAllBubblesOnSinkHoleLayer() {
    for (IBubble* bubble : GetBoard()->Cells()) {
        const int type = bubble->GetBubbleType();
        if (type != BubbleType::FoamBubble && type != BubbleType::DuplicatorBubble) {
            // Keeps the first layer recorded, so a second call before a restore does not replace a
            // bubble's own layer with SinkHole.
            m_cachedBubblesLayer.TryAdd(bubble->Id(), bubble->GetNode()->Layer());
            bubble->GetNode()->SetLayer(ObjectLayer::SinkHole);
        }
    }
}

void BlimksBubbleShooter::RestoreAllBubblesToOriginalLayer() {
    for (const IBubble* bubble : GetBoard()->Cells()) {
        // Bubbles that joined the board since, and the kinds that were left out, have no entry and
        // keep the layer they have.
        if (const int* layer = m_cachedBubblesLayer.Find(bubble->Id())) {
            bubble->GetNode()->SetLayer(*layer);
        }
    }
    // Without this, the next ColorClear would keep the layers recorded for this one.
    m_cachedBubblesLayer.clear();
}

void BlimksBubbleShooter::ActivatePrelevelBoosters() {
    StartRoutine(ActivatePrelevelBoosterSequence());
}

Routine BlimksBubbleShooter::ActivatePrelevelBoosterSequence() {
    // Both hubs' choices play here, each once: the map's flags (taken whatever the level) and the village's set.
    for (const PrelevelBooster& booster : PrelevelBoosters) {
        // The flag is taken before the set is searched, so it is cleared even when both hold the
        // booster.
        const bool flagged = booster.flag != nullptr && TakeFlag(booster.flag);
        if (!flagged && std::ranges::find(prelevelBoosters, booster.type) == prelevelBoosters.end()) {
            continue;
        }
        if (booster.quest) {
            QuestEventBus::Publish(*booster.quest, 1);
        }
        co_await PlayBooster(booster.type);
    }
    // Without the flag this switches off an aim line left on by an earlier level.
    SetAimLineActive(TakeFlag(PrelevelBoosterFlags::AimLine));
    if (AimLineActive()) {
        QuestEventBus::Publish(QuestType::useAimLine, 1);
    }
    PrelevelBoosterActivationSequenceEndEvent.Invoke();
}

// Starts the sequence or reports its end at once. A new early return must dispatch the end too, or
// listeners would hear nothing.
void BlimksBubbleShooter::ActivateStreakBoosters() {
    const auto rewards = StreakBoosters::OfActiveEvent();
    if (streakBoostersRest) {
        DispatchStreakBoosterSequenceEnd();
        return;
    }
    BlimksSaveService* saves = BlimksSaveService::Instance();
    // Without a save service the progress is 0, which leads to the early end below.
    const int progress = saves != nullptr ? saves->GetPlayerData().currentStreakProgress : 0;
    // A minimap level has no streak boosters.
    const bool minimapLevel =
        BaseGameInitializer::GetLevelConfiguration<bool>(BaseGameInitializer::isMiniMapLevel, false);
    if (!rewards || progress <= 0 || minimapLevel) {
        DispatchStreakBoosterSequenceEnd();
        return;
    }
    StartRoutine(ActivateStreakBoosterSequence(*rewards, progress));
}

// Takes the rewards by value because the routine outlives the caller's local list; a reference
// would dangle once the caller returned.
Routine BlimksBubbleShooter::ActivateStreakBoosterSequence(std::vector<BoosterType> streakRewards, int streakProgress) {
    // A progress of 5 with three rewards gives min(5, 3, 3) = 3 and plays indexes 2, 1, 0; a
    // progress of 2 plays 1, 0. An empty list goes straight to the end.
    const int reached = std::min({streakProgress, StreakRewardCount, static_cast<int>(streakRewards.size())});
    for (int step = reached; step > 0; --step) {
        co_await PlayStreakReward(streakRewards[step - 1]);
    }
    DispatchStreakBoosterSequenceEnd();
}

Routine BlimksBubbleShooter::PlayStreakReward(BoosterType type) {
    LevelStatistics& stats = UserLevelStats::Current();
    stats.boostersUsed_streakPlusThreeBubbles += type == BoosterType::MoreBubbles ? 1 : 0;
    stats.boostersUsed_streakSuperRate += type == BoosterType::IncreasedSuperFillRate ? 1 : 0;
    co_await PlayBooster(type);
}

// Serves both the prelevel and the streak sequences. It returns when the booster's show is over,
// so that callers can play several in a row; a type without a case does nothing.
Routine BlimksBubbleShooter::PlayBooster(BoosterType type) {
    switch (type) {
    case BoosterType::SuperFill:
        co_await Seconds(SecondsBeforeSuperFill);
        FillSuperMeter();
        co_await Seconds(SecondsAfterSuperFill);
        break;
    case BoosterType::MoreBubbles:
        co_await AddBubbles(ExtraBubbles);
        break;
    case BoosterType::HorizontalZap:
    case BoosterType::VerticalZap:
        co_await Play(type == BoosterType::HorizontalZap ? m_boosters->streakHorizontalZap
                                                         : m_boosters->streakVerticalZap);
        ActivateBooster(type);
        // Has to follow `ActivateBooster`, which makes the booster's bubble the active one;
        // earlier, the flag would go to the bubble before it.
        FlagAsStreakBooster(GetBubbleQueue()->ActiveBubble());
        break;
    case BoosterType::DragonFly:
        co_await StarShowerActivationSequence();
        break;
    case BoosterType::IncreasedSuperFillRate:
        co_await Play(m_boosters->streakSuperFillRate);
        ActivateIncreasedSuperFill();
        break;
    default:
        break;
    }
}

// A show without an animation still plays its sound and takes its time.
Routine BlimksBubbleShooter::Play(BoosterShow show) {
    const Ref<Node> animation = show.animation ? Instantiate(show.animation, GetBubbleLauncher()->GetNode()) : nullptr;
    AudioManager::Instance()->PlaySoundEffect(show.sfx);
    co_await Seconds(show.seconds);
    Destroy(animation);
}

void BlimksBubbleShooter::ActivateIncreasedSuperFill() {
    m_superManager->SetFillMultiplier(IncreasedFillMultiplier);
    IncreasedSuperFillActivationEvent.Invoke();
}

void BlimksBubbleShooter::ActivateAddMoreBubbles(int quantity) {
    StartRoutine(AddPurchasedBubbles(quantity));
}

Routine BlimksBubbleShooter::AddPurchasedBubbles(int quantity) {
    // Off until the bubbles are added, so that no shot slips in during the show. The prelevel and
    // streak paths call `AddBubbles` without this.
    GetBubbleLauncher()->SetShootingEnabled(false);
    co_await AddBubbles(quantity);
    GetBubbleLauncher()->SetShootingEnabled(true);
    AddedBubblesEvent.Invoke();
}

Routine BlimksBubbleShooter::AddBubbles(int quantity) {
    co_await Play(m_boosters->moreBubbles);
    BubbleQueue& queue = *GetBubbleQueue();
    // Must be read before the count changes. With one bubble left, none waits behind it, so
    // raising the count from 1 to 4 also needs a next bubble generated.
    const bool wasLastShot = queue.BubbleCount() == 1;
    queue.SetBubbleCount(queue.BubbleCount() + quantity);
    if (wasLastShot) {
        queue.GenerateNextBubble();
        queue.Reposition();
    }
}

Routine BlimksBubbleShooter::StarShowerActivationSequence() {
    const std::vector<Ref<IBubble>> candidates = FindDragonflyCarriers(*GetBoard());
    co_await Seconds(m_boosters->starBubblePopDelay);

    std::vector<Ref<IBubble>> carriers = candidates;
    Random::Play().Shuffle(carriers);
    // The minimum keeps `resize` from padding the list with null references when fewer than five
    // carriers were found. With none, the loop is skipped.
    carriers.resize(std::min(carriers.size(), StarShowerDragonflies));
    const bool mixesColors = ConfigData::Current().RandomizeDragonFlyColors;
    for (const Ref<IBubble>& carrier : carriers) {
        // A mixed colour is drawn from all the candidates, not just the chosen carriers, so it is
        // one that the lowest rows held.
        PlaceDragonfly(*carrier, (mixesColors ? Random::Play().Pick(candidates) : carrier)->GetBubbleColorMask());
        Signals::Send("Gameplay", "BubbleBoosterActivation");
        co_await Seconds(m_boosters->starBubblePopInterval);
    }
    Signals::Send("Gameplay", "DragonFlyActivation");
}

void BlimksBubbleShooter::PlaceDragonfly(IBubble& carrier, BubbleColorMask color) {
    auto* dragonfly = PoolManager::GetInstance<DragonflyBubble>(
        BubbleDatabase::Instance()->GetBubblePrefab(BubbleType::DragonflyBubble));
    // The carrier then goes without a dragonfly, and the sequence carries on with the next.
    if (dragonfly == nullptr) {
        return;
    }
    dragonfly->SetBubbleType(BubbleType::DragonflyBubble);
    dragonfly->SetBubbleColorMask(color);
    dragonfly->SetBoard(GetBoard());
    GetBoard()->SetCell(carrier.Position(), dragonfly, DragonflyBubble::PerchLayer);
    dragonfly->OnPreScroll();

    Node* node = dragonfly->GetNode();
    if (m_boosters->starBubbleIntroVFXPrefab) {
        PoolManager::GetInstance(m_boosters->starBubbleIntroVFXPrefab)->SetPosition(node->Position());
    }
    // The tween grows it from nothing; OutBack overshoots full size a little before settling at 1.
    node->SetLocalScale(0);
    Tweens::Scale(node, 1.0f, m_boosters->starBubbleScaleDuration).SetEase(Ease::OutBack);
}

} // namespace Vektal
