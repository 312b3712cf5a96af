// The rules of a level and its super. The boosters are in BlimksBubbleShooterBoosters.cpp.
#include "Blimks/Shooter/BlimksBubbleShooter.h"

#include "Blimks/Boosters/BoosterPresentation.h"
#include "Blimks/Boosters/InLevelBoosters.h"
#include "Blimks/Bubbles/BlimkBubbleHandlers.h"
#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "Blimks/Bubbles/Boosters/ColorClearBoosterBubbleManager.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Prizes/PlusBubble.h"
#include "Blimks/Bubbles/Rescue/NpcBubble.h"
#include "Blimks/Characters/BaseNpcAnimationController.h"
#include "Blimks/Supers/SuperManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubbleBase.h"
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "BubbleShooterFramework/Queue/BubbleCounterLabel.h"
#include "BubbleShooterFramework/SpecialBubbles/TripleVarnelBubble.h"
#include "engine/Animation/ClipPlayer.h"
#include "engine/Data/Fields.h"
#include "engine/Tween/Tweens.h"
#include "model/Quests/QuestEventBus.h"
#include "publisher/Analytics/FirebaseConstants.h"
#include "publisher/LevelStats/ABTesting.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"

namespace Vektal {

namespace {

constexpr int BubblesForFireworks = 10;
constexpr int PlusBubbleShots = 3;
constexpr float PlusFlightSeconds = 0.5f;
/// After the win the hero leaves for somewhere far off the screen.
constexpr float HeroExitX = -50;
constexpr float HeroExitSeconds = 2;

int CountOfType(const ILevelData& levelData, int bubbleType) {
    return static_cast<int>(std::ranges::count(levelData.bubbles, bubbleType, &BubbleTypeBubbleDataPair::bubbleType));
}

// Null for a board of another kind or one without a hero, and both endings of a level then go on
// without the hero's animation.
BaseNpcAnimationController* HeroOf(const BlimkBoard* board) {
    return board != nullptr ? board->BlimkAnim() : nullptr;
}

} // namespace

void BlimksBubbleShooter::Describe(Fields<BlimksBubbleShooter>& fields) {
    fields.Base<StateMachineBubbleShooter>();
    fields.Add("m_superManager", &BlimksBubbleShooter::m_superManager);
    fields.Add("m_fireworksVFX", &BlimksBubbleShooter::m_fireworksVFX);
    fields.Add("m_fireworksShortSFX", &BlimksBubbleShooter::m_fireworksShortSFX);
    fields.Add("m_bigBubbleDropScreenshakeIntensity", &BlimksBubbleShooter::m_bigBubbleDropScreenshakeIntensity);
    fields.Add("m_superActivateLoopSfx", &BlimksBubbleShooter::m_superActivateLoopSfx);
    fields.Add("m_boosters", &BlimksBubbleShooter::m_boosters);
    fields.Add("praise", &BlimksBubbleShooter::m_praise);
}

SuperManager* BlimksBubbleShooter::Super() const {
    return m_superManager;
}

BlimkBoard* BlimksBubbleShooter::GetBlimkBoard() const {
    return dynamic_cast<BlimkBoard*>(GetBoard());
}

void BlimksBubbleShooter::Initialize() {
    StateMachineBubbleShooter::Initialize();
    m_freeBubbles.clear();
    m_usedBoosters.clear();
    BubbleManagers().push_back(std::make_unique<ColorClearBoosterBubbleManager>());
    m_superManager->Init(GetBubbleQueue(), GetBubbleLauncher());
}

void BlimksBubbleShooter::Bind() {
    if (BlimkBoard* board = GetBlimkBoard()) {
        board->SuperActivated.Add(Super(), &SuperManager::PlaySuperAnim);
    } else {
        Log::Error("BlimksBubbleShooter should have a BlimkBoard assigned.");
    }
    WinEventStart.Add(this, &BlimksBubbleShooter::OnWinStarted);
    SecondChanceEvent.Add(this, &BlimksBubbleShooter::OnSecondChance);
    StateMachineBubbleShooter::Bind();
}

void BlimksBubbleShooter::UnBind() {
    StopSuperLoopSfx();
    // The board is looked up only while the super manager is set, because the handler to remove
    // belongs to that manager.
    if (BlimkBoard* board = m_superManager ? GetBlimkBoard() : nullptr) {
        board->SuperActivated.Remove(Super(), &SuperManager::PlaySuperAnim);
    }
    WinEventStart.Remove(this, &BlimksBubbleShooter::OnWinStarted);
    SecondChanceEvent.Remove(this, &BlimksBubbleShooter::OnSecondChance);
    StateMachineBubbleShooter::UnBind();
}

// The order matters: LoadGameRules works out the collection goal that the statistics take on the
// next line, and stores the level index and data that UseTunedShotCount reads. The tuned count is
// applied after the base load, so that it replaces the level's own count. A test run keeps the
// level's own count.
void BlimksBubbleShooter::Load(const LevelDataPtr& levelData, int levelIndex, bool testing) {
    LoadGameRules(levelData, levelIndex);
    UserLevelStats::Current().itemsGoal = m_collectionGoalCount;
    StateMachineBubbleShooter::Load(levelData, levelIndex, testing);
    if (!testing) {
        UseTunedShotCount();
    }
}

void BlimksBubbleShooter::UseTunedShotCount() {
    // The table is asked with the index plus one, so index 41 looks up 42. Without an entry the
    // queue is left alone and no level start is reported from here.
    if (const auto shots = ABTesting::Instance()->GetBubbles(m_levelIndex + 1)) {
        GetBubbleQueue()->SetBubbleCount(*shots);
        FirebaseConstants::LevelStart(this, *m_levelData);
    }
}

void BlimksBubbleShooter::LoadGameRules(const LevelDataPtr& levelData, int levelIndex) {
    m_levelIndex = levelIndex;
    m_levelData = levelData;
    if (BlimkBoard* board = GetBlimkBoard()) {
        board->SetBossLevel(IsBossShooter());
    }
    m_superManager->LoadSuperStuff(*levelData, GetBoard(), levelIndex);

    m_hasRainbowChest = CountOfType(*levelData, BubbleType::NpcBubble) > 0;
    m_isCollectionLevel = levelData->gameMode == EnumName(GameMode::RescueBlimk) ||
                          levelData->gameMode == EnumName(GameMode::BossWithNpc);
    m_totalCollectionCollected = 0;
    m_collectionGoalCount = 0;
    if (m_isCollectionLevel) {
        // A trapped character makes the goal 1, whatever items the level also holds. Without one,
        // a level with 6 item bubbles has a goal of 6.
        m_collectionGoalCount = m_hasRainbowChest ? 1 : CountOfType(*levelData, BubbleType::ItemBubble);
    }
}

void BlimksBubbleShooter::SetupDataForModes() {
    // Cleared first, so that a minimap level ends up with no counts even if an earlier setup had
    // started some.
    m_levelCounts.clear();
    // A minimap level feeds no challenge and no seasonal event.
    if (!BaseGameInitializer::GetLevelConfiguration<bool>(BaseGameInitializer::isMiniMapLevel, false)) {
        m_levelCounts = LevelCount::StartAll();
    }
}

Routine BlimksBubbleShooter::StartTurnSequence() {
    m_nonThrownBubblesPoppedThisTurn = 0;
    m_bubblesDroppedOrPoppedThisTurn = 0;
    m_hadFireworksThisTurn = false;
    PreviewActiveBubble();
    co_return;
}

Routine BlimksBubbleShooter::EndTurnSequence() {
    GetBubbleLauncher()->SetBubbleIndexForAimline(BubbleType::NormalColored);
    co_return;
}

// With no active bubble the aim line keeps the type that it was last given.
void BlimksBubbleShooter::PreviewActiveBubble() {
    if (const IBubble* bubble = GetBubbleQueue()->ActiveBubble()) {
        GetBubbleLauncher()->SetBubbleIndexForAimline(bubble->GetBubbleType());
    }
}

void BlimksBubbleShooter::OnBubbleSwapped() {
    StateMachineBubbleShooter::OnBubbleSwapped();
    PreviewActiveBubble();
}

void BlimksBubbleShooter::OnBubbleLauncherStartedThrow(IBubble* thrownBubble) {
    // Undoes the layer changes of the colour-clear booster as its bubble leaves the launcher,
    // before the base class handles the throw.
    if (thrownBubble->GetBubbleType() == BubbleType::ColorClearBooster) {
        RestoreAllBubblesToOriginalLayer();
    }
    --UserLevelStats::Current().bubblesRemaining;
    ++UserLevelStats::Current().bubblesUsed;
    // Reset here as well as at the start of the turn, so that removals between the two do not
    // count towards this shot's fireworks.
    m_bubblesDroppedOrPoppedThisTurn = 0;
    if (const auto* booster = FindInLevelBooster(&InLevelBooster::bubbleType, thrownBubble->GetBubbleType())) {
        QuestEventBus::Publish(booster->thrownQuest, 1);
    }
    StopSuperLoopSfx();
    StateMachineBubbleShooter::OnBubbleLauncherStartedThrow(thrownBubble);
}

void BlimksBubbleShooter::OnBubbleAddedOnBoard(IBubble* bubble) {
    StateMachineBubbleShooter::OnBubbleAddedOnBoard(bubble);
    // These two outlast a bubble's stay in the pool, and a bubble may be placed more than once.
    if (auto* colored = dynamic_cast<ColoredBubbleBase*>(bubble)) {
        colored->WouldTriggerBigDropEvent.RemoveAll(this);
        colored->WouldTriggerBigDropEvent.Add(this, &BlimksBubbleShooter::OnBubbleWouldTriggerLargeDrop);
    }
    bubble->ParticlesReachedMeterEvent.Remove(this, &BlimksBubbleShooter::OnBubbleParticlesReachedMeter);
    bubble->ParticlesReachedMeterEvent.Add(this, &BlimksBubbleShooter::OnBubbleParticlesReachedMeter);
    if (auto* triple = dynamic_cast<TripleVarnelBubble*>(bubble)) {
        triple->ResolveDependency(GetBubbleQueue());
    }
}

// Unsubscribes before shaking, so a bubble shakes the screen at most once each time it is placed.
// The cast to a reference holds because only coloured bubbles are subscribed to this handler.
void BlimksBubbleShooter::OnBubbleWouldTriggerLargeDrop(IBubble* bubble) {
    dynamic_cast<ColoredBubbleBase&>(*bubble).WouldTriggerBigDropEvent.RemoveAll(this);
    ScreenShake::Screenshake(m_bigBubbleDropScreenshakeIntensity);
}

// Removes itself first, so one placement of a bubble feeds the super meter at most once, however
// often its particles report.
void BlimksBubbleShooter::OnBubbleParticlesReachedMeter(IBubble* bubble) {
    bubble->ParticlesReachedMeterEvent.Remove(this, &BlimksBubbleShooter::OnBubbleParticlesReachedMeter);
    m_superManager->IncrementSuperIfNeeded(bubble, PopOrDrop::Pop);
}

void BlimksBubbleShooter::ResetShotFeedback() {
    m_superManager->ResetFeedback();
}

void BlimksBubbleShooter::EndPraise() const {
    for (const Ref<ClipPlayer>& word : m_praise) {
        if (word) {
            word->Finish();
        }
    }
}

bool BlimksBubbleShooter::CanJiggle(const IBubble& bubble) const {
    return StateMachineBubbleShooter::CanJiggle(bubble) && bubble.GetBubbleType() != BubbleType::ButterflyBubble;
}

void BlimksBubbleShooter::OnBubblePopped(IBubble* bubble) {
    UpdateIfPlusBubble(bubble);
    CountRemoval(bubble);
    StateMachineBubbleShooter::OnBubblePopped(bubble);
}

// A dropped plus bubble counts as a removal but gives no extra shots; only OnBubblePopped grants
// those.
void BlimksBubbleShooter::OnBubbleDropped(IBubble* bubble) {
    CountRemoval(bubble);
    StateMachineBubbleShooter::OnBubbleDropped(bubble);
}

// Pops and drops both come through here, and one bubble may count in several places: an item
// bubble of a single colour raises both the item tally and the colour tally. If a shot removes
// itself and 11 others, the count without thrown bubbles is 11 and the turn's full count is 12.
void BlimksBubbleShooter::CountRemoval(IBubble* bubble) {
    CheckForCollectionProgress(bubble);
    for (const auto& count : m_levelCounts) {
        count->BubbleRemoved(*bubble);
    }
    if (bubble != GetBubbleLauncher()->LastBubbleShot()) {
        ++m_nonThrownBubblesPoppedThisTurn;
    }
    ++m_bubblesDroppedOrPoppedThisTurn;

    if (bubble->GetBubbleType() == BubbleType::ItemBubble) {
        ++m_tally.items;
        ++UserLevelStats::Current().collectedItems;
    }
    // Bubbles whose mask is not exactly one colour stay out of the tally, and so do ghost bubbles
    // even if their mask is a single colour.
    if (bubble->GetBubbleType() != BubbleType::GhostBubble && IsSingleColor(bubble->GetBubbleColorMask())) {
        ++m_tally.bubbles;
        ++m_tally.byColor[bubble->GetBubbleColorMask()];
        ++UserLevelStats::Current().bubblesRemoved;
    }
    // Follows the increment above, so that the tenth removal itself can set off the fireworks.
    ActivateBonusFireworks(false);
}

void BlimksBubbleShooter::CheckForCollectionProgress(IBubble* bubble) {
    if (bubble->GetBubbleType() == BubbleType::ItemBubble) {
        // An item is collected only when its drop has ended, while CountRemoval tallies it for the
        // quests at once. Until then the collected total, and with it the win test, lags behind
        // the tally.
        bubble->DropEndEvent.Add(this, &BlimksBubbleShooter::OnItemDropEnded);
    } else if (IsTrappedCharacterCenter(bubble)) {
        // A trapped character is collected at once, and its fireworks need no minimum number of
        // removals.
        Collect();
        ActivateBonusFireworks(true);
    }
}

void BlimksBubbleShooter::OnItemDropEnded(IBubble* item) {
    // Removed before collecting, so that a bubble which is used again does not carry an old
    // subscription and count twice.
    item->DropEndEvent.Remove(this, &BlimksBubbleShooter::OnItemDropEnded);
    Collect();
}

void BlimksBubbleShooter::Collect() {
    ++m_totalCollectionCollected;
    CollectionCountUpdated.Invoke();
}

void BlimksBubbleShooter::UpdateIfPlusBubble(IBubble* bubble) {
    auto* plus = dynamic_cast<PlusBubble*>(bubble);
    if (plus == nullptr) {
        return;
    }
    BubbleQueue& queue = *GetBubbleQueue();
    // Remembered before the shots are added, because afterwards a queue that had run out can no
    // longer be told from one that had not: 0 becomes 3.
    const int countBefore = queue.BubbleCount();
    queue.SetBubbleCount(countBefore + PlusBubbleShots);
    UserLevelStats::Current().bubblesRemaining += PlusBubbleShots;
    // The turn's refill makes one bubble, which is not enough for a queue that had begun to run dry.
    if (countBefore == 0) {
        queue.GenerateNextBubble();
    }
    // Applies only to a queue longer than the default. If no bubble was generated above, the test
    // holds when the count was two short of ExtendedQueueSize before the three shots came in, so
    // that one more bubble is made for the longer queue.
    if (queue.Size() > BubbleQueue::DefaultQueueSize && queue.BubbleCount() == BubbleQueue::ExtendedQueueSize + 1) {
        queue.GenerateNextBubble();
    }

    if (Node* effect = plus->GetEffectObject()) {
        const auto* label = queue.GetComponentInChildren<BubbleCounterLabel>();
        // The effect flies to the shot counter, or to the queue's firework point if there is no
        // counter label.
        const Node* counter = label != nullptr ? label->GetNode() : queue.BubbleFireworkSpawnPoint();
        effect->SetPosition(bubble->GetNode()->Position());
        // The effect goes back to the pool only after its flight, so it must not be pooled along
        // with the bubble.
        Tweens::Move(effect, counter->Position(), PlusFlightSeconds).OnComplete(effect, [effect] {
            PoolManager::PoolObject(effect);
        });
    }
}

void BlimksBubbleShooter::ActivateBonusFireworks(bool forced) {
    const bool isEarned = forced || m_bubblesDroppedOrPoppedThisTurn >= BubblesForFireworks;
    // The exchange stands last on purpose: the turn's flag is set only when the fireworks are
    // earned and there is an effect to show. With 9 removals nothing happens and the flag stays
    // clear, the tenth sets it and plays, and the eleventh finds it set and returns. A forced call
    // obeys the same limit of one show a turn.
    if (!isEarned || !m_fireworksVFX || std::exchange(m_hadFireworksThisTurn, true)) {
        return;
    }
    PoolManager::GetInstance(m_fireworksVFX);
    BonusFireworksStartedEvent.Invoke();
    AudioManager::Instance()->PlaySoundEffect(m_fireworksShortSFX);
}

void BlimksBubbleShooter::CheckBubbleActionsAfterPoppingAll() {
    for (IBubble* bubble : GetBoard()->Cells()) {
        auto* handler = dynamic_cast<IHandleBubbleActionAfterPoppingAll*>(bubble);
        if (handler != nullptr && bubble->IsOnBoard()) {
            handler->OnBubbleActionAfterPoppingAll();
        }
    }
}

bool BlimksBubbleShooter::IsGameWon() {
    if (StateMachineBubbleShooter::IsGameWon()) {
        return true;
    }
    // A collection level is decided by its total alone: with a goal of 5, the fifth collected item
    // wins even if other bubbles remain. Any other level is won when no bubble that must be
    // cleared is left, which is also true of an empty board.
    if (m_isCollectionLevel) {
        return m_totalCollectionCollected >= m_collectionGoalCount;
    }
    GetBoard()->GetAllCellsNonAlloc(m_allBubblesForIsGameWonCheck);
    return std::ranges::none_of(m_allBubblesForIsGameWonCheck, [](const IBubble* bubble) {
        return BubbleType::MustBeCleared(bubble->GetBubbleType());
    });
}

void BlimksBubbleShooter::OnWinStarted() {
    SetGameIsOver();
    for (const auto& count : m_levelCounts) {
        count->LevelWon(m_superManager->GetSuperType());
    }
}

// Unlike LoseSequence this does not wait for the hero: it starts the animation and ends, and the
// exit flight follows later from the callback.
Routine BlimksBubbleShooter::WinSequence() {
    StopSuperLoopSfx();
    m_superManager->SetHushed(true);
    TriggerNewBubblesPoppedQuest();
    QuestEventBus::Publish(QuestType::beatLevel, 1);
    if (GameModeUtils::IsBossGameMode(m_levelData->gameMode)) {
        QuestEventBus::Publish(QuestType::beatBossLevel, 1);
    }
    if (BaseNpcAnimationController* hero = HeroOf(GetBlimkBoard())) {
        // The callback runs after this routine has ended, so it is wrapped to act only while the
        // hero exists. The flight keeps the hero's height and changes only x.
        hero->PlaySuperBlimkAnim("Win", WhileAlive(hero, [node = hero->GetNode()] {
                                     Tweens::Move(node, {HeroExitX, node->Position().y}, HeroExitSeconds);
                                 }));
    }
    co_return;
}

Routine BlimksBubbleShooter::LoseSequence() {
    StopSuperLoopSfx();
    m_superManager->SetHushed(true);
    TriggerNewBubblesPoppedQuest();

    // A copy, because RemoveBubble changes the queue while the loop is running.
    const std::vector<IBubble*> queued = GetBubbleQueue()->Bubbles();
    for (IBubble* bubble : queued | std::views::reverse) {
        // A bubble that is not active leaves the queue directly, so the wait below does not depend
        // on a pop for it. An active one leaves when its pop has ended.
        if (bubble->GetNode()->IsActiveInHierarchy()) {
            bubble->PopEndEvent.Add(this, &BlimksBubbleShooter::OnBubbleQueueBubblePopEnded);
            bubble->Pop();
        } else {
            GetBubbleQueue()->RemoveBubble(bubble);
        }
    }

    const Ref<BaseNpcAnimationController> hero = HeroOf(GetBlimkBoard());
    // Shared with the callback, which may still write the flag after this routine has been stopped
    // and its locals are gone.
    const auto isHeroDone = std::make_shared<bool>(false);
    if (hero) {
        hero->PlaySuperBlimkAnim("Lose", [isHeroDone] { *isHeroDone = true; });
    }
    // Waits for both the hero's animation and the emptying of the queue, in whichever order they
    // end. Without a hero only the queue is awaited.
    while ((hero && !*isHeroDone) || GetBubbleQueue()->ActiveBubble() != nullptr) {
        co_await NextFrame();
    }
}

void BlimksBubbleShooter::OnBubbleQueueBubblePopEnded(IBubble* bubble) {
    // The bubble goes back to the pool, and may come out again after a second chance.
    bubble->PopEndEvent.Remove(this, &BlimksBubbleShooter::OnBubbleQueueBubblePopEnded);
    GetBubbleQueue()->RemoveBubble(bubble);
}

int BlimksBubbleShooter::SecondChanceBubbles() const {
    // Straight from the table: a read before the remote values have come is no error here, for offline they never do.
    const int* bubbles = GameConstants::Tables().ints.Find(ConstantKeys::SecondChanceBubblesGiven);
    // An entry in the table is used as it is, even a 0; the default serves only when there is no
    // entry.
    return bubbles != nullptr ? *bubbles : DefaultSecondChanceBubbles;
}

// Reverses the hush that LoseSequence put on the super manager, and sets the statistics' remaining
// shots to what the queue now holds.
void BlimksBubbleShooter::OnSecondChance() {
    m_superManager->SetHushed(false);
    UserLevelStats::Current().bubblesRemaining = GetBubbleQueue()->BubbleCount();
}

void BlimksBubbleShooter::TriggerNewBubblesPoppedQuest() {
    // The tally is emptied as it is taken, so a loss, a second chance and a later win do not
    // publish the same pops twice. If 7 red bubbles were told at the loss and 3 more are popped
    // afterwards, the win publishes 3.
    const PoppedTally tally = std::exchange(m_tally, {});
    const auto publish = [](QuestType type, int count) {
        if (count > 0) {
            QuestEventBus::Publish(type, count);
        }
    };
    publish(QuestType::collectItem, tally.items);
    publish(QuestType::popAnyBubble, tally.bubbles);
    publish(QuestType::popRedBubble, tally.byColor.GetOr(BubbleColorMask::red));
    publish(QuestType::popBlueBubble, tally.byColor.GetOr(BubbleColorMask::blue));
    publish(QuestType::popGreenBubble, tally.byColor.GetOr(BubbleColorMask::green));
    // `teal` is the colour that the player sees as yellow.
    publish(QuestType::popYellowBubble, tally.byColor.GetOr(BubbleColorMask::teal));
    publish(QuestType::popPurpleBubble, tally.byColor.GetOr(BubbleColorMask::purple));
}

void BlimksBubbleShooter::ActivateSuper() {
    // The launcher is tested first, so the super manager is not asked to activate while a booster
    // or super is already loaded. If it refuses, no sound, count or statistic follows.
    if (BoosterOrSuperIsActiveInLauncher() || !m_superManager->ActivateSuper()) {
        return;
    }
    // The sound loops until it is stopped. Emplace creates the stored id and passes it to the
    // call, and StopSuperLoopSfx later uses it to stop this very sound.
    AudioManager::Instance()->PlaySoundEffect(m_superActivateLoopSfx, 1, true, m_superActivateLoopSfxId.emplace());
    for (const auto& count : m_levelCounts) {
        count->SuperActivated(m_superManager->GetSuperType());
    }
    DispatchActionEvent();
    ++UserLevelStats::Current().superUsedAmount;
}

void BlimksBubbleShooter::FillSuperMeter() {
    m_superManager->Fill();
}

void BlimksBubbleShooter::StopSuperLoopSfx() {
    // Taking the id out makes repeated calls harmless. The throw, both endings and UnBind all call
    // this, and only the first call after an activation finds an id.
    const std::optional<int> id = std::exchange(m_superActivateLoopSfxId, std::nullopt);
    // When the game quits the manager may have gone first, and must not be made anew.
    if (AudioManager* audio = Singleton<AudioManager>::Instance(); id && audio != nullptr) {
        audio->StopSoundEffect(*id);
    }
}

bool BlimksBubbleShooter::IsSuperActive() const {
    // A missing queue and an empty one both count as no active super.
    const IBubble* bubble = GetBubbleQueue() != nullptr ? GetBubbleQueue()->ActiveBubble() : nullptr;
    return bubble != nullptr && BubbleType::IsSuper(bubble->GetBubbleType());
}

} // namespace Vektal
