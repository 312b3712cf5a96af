/*
 * Runs the map screen of a minimap event: it builds the level nodes, plays out the last level's
 * result, pays checkpoint prizes and starts the next level. The view model leads: Start picks the
 * template for the event's type and launches Arrive, which goes on to AvatarStep and
 * TriggerButtonAnimations. The template shows what it is told, and its nodes send their taps back
 * to the view model's OpenLevel. Progress, last outcome and the visited flag live in the player's
 * save, reached through the model and the event manager. Until m_buttonAnimationsDone is set at
 * the end of the arrival, no level can be started.
 */
#include "Blimks/Minimap/MinimapMap.h"

#include "Blimks/Characters/VorraskMinimapNpcSpineAnimationController.h"
#include "Blimks/Level/LevelEntry.h"
#include "Blimks/LevelDressing/GameMusicAudioClips.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Rewards/RewardChestTooltip.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "BubbleShooterFramework/WorldMap/AuxiliarTitleLoad.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Random.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Hearts/HeartService.h"
#include "services/Saves/BlimksSaveService.h"

#include <fmt/format.h>

#include <utility>

namespace Vektal {

namespace {

constexpr const char* EventEndedPopupKey = "BlimksMinimapEventEndedPopup";
constexpr const char* CollectPrizePopupKey = "BlimksMinimapEventCollectPrizePopup";

// May be null, so the template checks it before use. The view model's arrival steps use it
// unchecked: they run only with a current event, and that event came from the manager.
MinimapEventManager* Manager() {
    return MinimapEventManager::Instance();
}

// The node's own animator wins over one further down, so a prefab may carry it on its root or on a
// child. Null when it has neither; the callers then skip that node.
Animator* AnimatorOf(Node& node) {
    if (auto* own = node.GetComponent<Animator>()) {
        return own;
    }
    return node.GetComponentInChildren<Animator>();
}

// One clock for both uses: the start time stamped on the first visit and the countdown in Update.
DateTime ServerNow() {
    return ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc);
}

} // namespace

// A berry checkpoint

CheckpointBerries CheckpointBerries::Of(const MinimapRewardCheckpointData* checkpoint) {
    // Each end falls back by itself when there is no checkpoint or its amount is negative: a
    // minimum of 5 with a maximum of -1 gives 5 and the bush's own maximum. Zero counts as a set
    // amount.
    return {
        .least = checkpoint != nullptr && checkpoint->minAmount >= 0 ? checkpoint->minAmount : BerryBush::MinReward(),
        .bound = checkpoint != nullptr && checkpoint->maxAmount >= 0 ? checkpoint->maxAmount : BerryBush::MaxReward()};
}

// With an empty or reversed range, such as 5 and 5, the answer is `least` and no random number is
// drawn.
int CheckpointBerries::Draw() const {
    return bound > least ? Random::Of("minimap").Range(least, bound) : least;
}

// The model

int BlimksMinimapModel::HeartsRemaining() const {
    return m_saveService != nullptr ? m_saveService->GetPlayerData().hearts : 0;
}

// A count of won levels, which makes it also the zero-based index of the next one: 3 means that
// levels 1 to 3 are done and that level 4, at index 3, is open.
int BlimksMinimapModel::LevelNumberCompleted() const {
    return m_saveService != nullptr ? m_saveService->GetPlayerData().activeMinimapEventProgress : 0;
}

// Compared with the manager's win and lose keys. Empty means that there is no result to play out,
// which is also the answer without a save service.
std::string BlimksMinimapModel::LastLevelOutcome() const {
    return m_saveService != nullptr ? m_saveService->GetPlayerData().activeMinimapEventLastLevelOutcome : "";
}

bool BlimksMinimapModel::HasVisitedMinimapScene() const {
    return m_saveService != nullptr && m_saveService->GetPlayerData().activeMinimapEventIntroAnimShown;
}

// Changes only the record in memory; it reaches the disk with a later Save. The same holds for the
// start time below.
void BlimksMinimapModel::SetHasVisitedMinimapScene(bool visited) {
    if (m_saveService != nullptr) {
        m_saveService->GetPlayerData().activeMinimapEventIntroAnimShown = visited;
    }
}

void BlimksMinimapModel::SetTimePlayerStartedEvent(DateTimeOffset time) {
    if (m_saveService != nullptr) {
        m_saveService->GetPlayerData().activeMinimapEventStartTime = time;
    }
}

void BlimksMinimapModel::Save(bool shouldSync) const {
    if (m_saveService != nullptr) {
        m_saveService->Save(shouldSync);
    }
}

// Loads the level first and leaves on failure, so that a missing file changes neither the level
// configuration nor the scene. The configuration must be complete before
// BaseGameInitializer::PlayLevel starts the gameplay scene.
void BlimksMinimapModel::PlayLevel(const std::string& levelFilename, int levelNumber,
                                   const std::string& blimkId) const {
    const LevelLoader* loader = LevelLoader::Instance();
    // The downloaded level is tried first and the built-in one only if that fails. Without a
    // loader neither is tried.
    if (loader == nullptr ||
        (!loader->TryLoadFromDownloadManager(levelFilename) && !MinimapEventManager::LoadBuiltInLevel(levelFilename))) {
        Log::Warning("The event's level {} is neither downloaded nor built in", levelFilename);
        return;
    }
    using Config = BaseGameInitializer;
    // Level numbers on the map start at 1 and the configuration's index at 0: the node "4" starts
    // index 3.
    Config::SetLevelConfiguration(Config::levelIndexKey, levelNumber - 1);
    Config::SetLevelConfiguration(Config::isInfinityMode, false);
    Config::SetLevelConfiguration(Config::isMiniMapLevel, true);
    Save(false);
    Config::SetLevelConfiguration(LevelEntry::isReplayKey, false);
    // The configuration wants a super type while the event names a character, so the types are
    // tried in turn until one maps to that id. The default character, an empty id and an id that
    // no type maps to all leave it empty.
    std::string superType;
    if (!blimkId.empty() && blimkId != MinimapEventData::DEFAULT_PLAYABLE_BLIMK_ID) {
        for (const char* type : {"North", "Bomb", "Bounce", "V Split", "None"}) {
            if (FlatLevelData::GetSuperBlimkIdBySuperType(type) == blimkId) {
                superType = type;
                break;
            }
        }
    }
    // Written in every case, the empty one included, so that each start from the map states its
    // super type outright.
    Config::SetLevelConfiguration(LevelEntry::customSuperType, superType);
    BaseGameInitializer::PlayLevel("BlimksGameplay");
    Halvex::Analytics::BeginTrackLoadTime(LoadTimeTrackType::MINIMAP_GAME);
}

void BlimksMinimapModel::LeaveMinimapScene() {
    LoadingScreen::LoadLevel("Collection");
    Halvex::Analytics::BeginTrackLoadTime(LoadTimeTrackType::MINIMAP_COLLECTION);
}

// A node

void MinimapPrefabButton::Describe(Fields<MinimapPrefabButton>& fields) {
    fields.Add("rewardPrizePanelPivot", &MinimapPrefabButton::rewardPrizePanelPivot);
    fields.Add("rewardPicture", &MinimapPrefabButton::rewardPicture);
    fields.Add("berriesSprite", &MinimapPrefabButton::berriesSprite);
    fields.Add("levelNumberTexts", &MinimapPrefabButton::levelNumberTexts);
    // Registered as "button", without the member's prefix; the other strings here match their
    // members' names.
    fields.Add("button", &MinimapPrefabButton::m_button);
}

// The click is bound here but the model arrives with Init. OpenLevel checks for it, so a tap
// between the two does nothing.
void MinimapPrefabButton::Awake() {
    if (m_button) {
        m_button->ClickEvent.Add(this, &MinimapPrefabButton::OpenLevel);
    }
}

// The level number is 1-based. It is both what the player reads on the node and what the tap hands
// to the view model, so the two cannot differ.
void MinimapPrefabButton::Init(const MinimapEventData* /*currentEvent*/, MinimapViewModel* model, int levelNumber) {
    m_model = model;
    m_levelNumber = levelNumber;
    for (const Ref<Text>& text : levelNumberTexts) {
        if (text) {
            text->SetText(std::to_string(levelNumber));
        }
    }
}

// Only a berry checkpoint changes the picture; for any other reward the prefab's own picture
// stays.
void MinimapPrefabButton::ShowReward(const MinimapRewardCheckpointData& checkpoint) {
    if (rewardPicture && berriesSprite && checkpoint.rewardId == MinimapRewardCheckpointData::BLIMKBERRY_REWARD) {
        rewardPicture->SetSprite(berriesSprite);
    }
}

void MinimapPrefabButton::OpenLevel() {
    if (m_model) {
        m_model->OpenLevel(m_levelNumber);
    }
}

// The template

void MinimapPrefab::AvatarImage::Describe(Fields<AvatarImage>& fields) {
    fields.Add("blimkId", &AvatarImage::blimkId);
    fields.Add("sprite", &AvatarImage::sprite);
}

void MinimapPrefab::Describe(Fields<MinimapPrefab>& fields) {
    fields.Add("m_buttonPivots", &MinimapPrefab::m_buttonPivots);
    fields.Add("prizePanelPositions", &MinimapPrefab::prizePanelPositions);
    fields.Add("normalButtonPrefab", &MinimapPrefab::normalButtonPrefab);
    fields.Add("rewardButtonPrefab", &MinimapPrefab::rewardButtonPrefab);
    fields.Add("rewardPrizePanelPrefab", &MinimapPrefab::rewardPrizePanelPrefab);
    fields.Add("decorationImage", &MinimapPrefab::decorationImage);
    fields.Add("blimkReward", &MinimapPrefab::blimkReward);
    fields.Add("decorationReward", &MinimapPrefab::decorationReward);
    fields.Add("costumeReward", &MinimapPrefab::costumeReward);
    fields.Add("m_avatarAnimator", &MinimapPrefab::m_avatarAnimator);
    fields.Add("m_bgAnimator", &MinimapPrefab::m_bgAnimator);
    fields.Add("m_bossAnimator", &MinimapPrefab::m_bossAnimator);
    fields.Add("introAnimationDelay", &MinimapPrefab::introAnimationDelay);
    fields.Add("buttonAnimationsDelay", &MinimapPrefab::buttonAnimationsDelay);
    fields.Add("avatarImage", &MinimapPrefab::avatarImage);
    fields.Add("defaultAvatarImage", &MinimapPrefab::defaultAvatarImage);
    fields.Add("avatarImages", &MinimapPrefab::avatarImages);
}

// The order matters: the old nodes go before new ones are made under the same pivots, and both
// MakeNodes and ShowFinalReward read the event stored here. The final reward runs as a routine
// because its thumbnail may have to load.
void MinimapPrefab::Init(const MinimapEventData* currentEvent, MinimapViewModel* model) {
    m_eventData = currentEvent;
    m_model = model;
    RemoveOldNodes();
    MakeNodes();
    StartRoutine(ShowFinalReward());
    SetAvatarImage();
}

// Leaves the pivots empty for MakeNodes. NodeOf takes a pivot's first child as the level's node,
// so a leftover would be mistaken for the new one.
void MinimapPrefab::RemoveOldNodes() {
    for (const Ref<Node>& pivot : m_buttonPivots) {
        // Immediate destruction is what lets the child count fall within the loop. The cap of 100
        // per pivot ends the loop even if a child should not go away.
        for (int count = 0; pivot && count < 100 && pivot->ChildCount() > 0; ++count) {
            DestroyImmediate(pivot->Children().front());
        }
    }
}

// These are 1-based level numbers, in spite of the name: MakeNodes compares them with levelNumber.
// They are sorted because it looks them up by binary search. An event without checkpoints gives an
// empty list.
std::vector<int>
MinimapPrefab::getRewardCheckpointsIndexes(const std::optional<std::vector<MinimapRewardCheckpointData>>& checkpoints) {
    std::vector<int> indexes;
    if (checkpoints) {
        for (const MinimapRewardCheckpointData& checkpoint : *checkpoints) {
            indexes.push_back(checkpoint.levelIndex);
        }
    }
    std::ranges::sort(indexes);
    return indexes;
}

// True for the first checkpoint still ahead of the player, as long as no panel is showing yet. It
// relies on MakeNodes going through the levels in ascending order and setting prizePanelShowed
// after each panel.
bool MinimapPrefab::showButtonPrizePanel(int buttonIndex) const {
    return !prizePanelShowed && Manager() != nullptr && Manager()->GetCurrentEventProgress() < buttonIndex;
}

// Makes one node per pivot, the pivot at index 0 being level 1. With checkpoints at 3, 6 and 9 and
// a progress of 4, level 3 gets no prize panel, level 6 gets one that shows, and level 9 gets one
// that stays hidden.
void MinimapPrefab::MakeNodes() {
    prizePanelShowed = false;
    m_buttonAnimators.clear();
    if (m_buttonPivots.empty() || m_eventData == nullptr) {
        return;
    }
    const std::vector<int> checkpoints = getRewardCheckpointsIndexes(m_eventData->rewardCheckpoints);
    // Sized up front so that an animator's index matches its pivot's even where a pivot or node is
    // missing; such entries stay empty and are skipped later.
    m_buttonAnimators.resize(m_buttonPivots.size());
    const int progress = Manager() != nullptr ? Manager()->GetCurrentEventProgress() : 0;
    std::vector<Node*> touches;
    for (std::size_t index = 0; index < m_buttonPivots.size(); ++index) {
        const int levelNumber = static_cast<int>(index) + 1;
        if (!m_buttonPivots[index]) {
            continue;
        }
        const bool isCheckpoint = std::ranges::binary_search(checkpoints, levelNumber);
        Node* node = Instantiate(isCheckpoint ? rewardButtonPrefab : normalButtonPrefab, m_buttonPivots[index]);
        if (node == nullptr) {
            continue;
        }
        m_buttonAnimators[index] = AnimatorOf(*node);
        auto* button = node->GetComponent<MinimapPrefabButton>();
        if (button != nullptr) {
            button->Init(m_eventData, m_model, levelNumber);
        }
        if (button != nullptr && isCheckpoint) {
            // Dereferencing the optional is sound here: isCheckpoint can be true only if the list
            // exists.
            const auto& list = *m_eventData->rewardCheckpoints;
            if (const auto checkpoint = std::ranges::find(list, levelNumber, &MinimapRewardCheckpointData::levelIndex);
                checkpoint != list.end()) {
                button->ShowReward(*checkpoint);
            }
        }
        // A node past the last level stays on the map, but there is nothing to play there.
        node->SetActive(levelNumber <= m_eventData->numberOfLevels());
        // Only the touch areas of active nodes are kept apart; a hidden node must not push a
        // playable one aside.
        if (Node* touch = node->Find("Touch"); touch != nullptr && node->IsActiveSelf()) {
            touches.push_back(touch);
        }
        // A checkpoint already reached gets no panel, as its prize lies behind the player.
        if (!isCheckpoint || button == nullptr || button->PrizePanelPivot() == nullptr || progress >= levelNumber) {
            continue;
        }
        if (index < prizePanelPositions.size()) {
            button->PrizePanelPivot()->SetLocalPosition(prizePanelPositions[index]);
        }
        Node* panel = Instantiate(rewardPrizePanelPrefab, button->PrizePanelPivot());
        if (panel != nullptr) {
            FillPrizePanel(*panel, levelNumber);
            const bool shown = showButtonPrizePanel(levelNumber);
            prizePanelShowed = prizePanelShowed || shown;
            panel->SetActive(shown);
        }
    }
    // Comes last because it compares each touch area with the others, so all nodes must exist
    // first.
    KeepTouchesApart(touches);
}

/// Where the touches of two levels would overlap (they stand close on the path), both step back from each other along
/// the direction in which the two lie further apart, by half the overlap each, so that they meet halfway: a tap between
/// them opens the nearer, and each keeps its whole size, never less than a finger needs.
void MinimapPrefab::KeepTouchesApart(const std::vector<Node*>& touches) {
    for (std::size_t i = 0; i < touches.size(); ++i) {
        for (std::size_t j = i + 1; j < touches.size(); ++j) {
            // Read afresh for each pair, as an earlier pair may already have moved either of them.
            const Rect a = touches[i]->WorldRect();
            const Rect b = touches[j]->WorldRect();
            const Vec2 gap = glm::abs(a.Center() - b.Center());
            // Half of both sizes added together is the centre distance at which the two just
            // touch. Being that far apart on one axis is enough for no overlap.
            const Vec2 reach = (a.Size() + b.Size()) / 2.0f;
            if (gap.x >= reach.x || gap.y >= reach.y) {
                continue;
            }
            const int axis = gap.x / reach.x > gap.y / reach.y ? 0 : 1;
            Vec2 away{0};
            // Two areas of 100 by 100 with centres at (0, 0) and (80, 30) have a gap of (80, 30)
            // and a reach of (100, 100). The x axis is chosen, as 0.8 is more than 0.3, and the
            // overlap of 20 is split: the first moves to -10 and the second to 90, now exactly 100
            // apart.
            away[axis] = (reach[axis] - gap[axis]) / 2.0f * (a.Center()[axis] < b.Center()[axis] ? -1.0f : 1.0f);
            touches[i]->Translate(away);
            touches[j]->Translate(-away);
        }
    }
}

// Tells what the checkpoint can give, before it is won. Berry amounts come from the same
// CheckpointBerries that OweCheckpoint draws from, so the range shown and the prize follow the
// same data. A chest's ranges come from the reward service.
void MinimapPrefab::FillPrizePanel(Node& panel, int levelNumber) const {
    auto* tooltip = panel.GetComponent<RewardChestTooltip>();
    const auto& checkpoints = *m_eventData->rewardCheckpoints;
    const auto checkpoint = std::ranges::find(checkpoints, levelNumber, &MinimapRewardCheckpointData::levelIndex);
    if (tooltip == nullptr || checkpoint == checkpoints.end()) {
        return;
    }
    if (checkpoint->rewardId == MinimapRewardCheckpointData::BLIMKBERRY_REWARD) {
        const CheckpointBerries berries = CheckpointBerries::Of(&*checkpoint);
        tooltip->SetContent(0, 0, 0, 0, 0, 0, false, berries.least, berries.Most(), false);
        return;
    }
    if (const RewardSystemService* rewards = RewardSystemService::Instance()) {
        const PossibleRewards possible =
            rewards->GetPossibleRewardsForChestType(ChestTypeUtils::GetChestTypeByString(checkpoint->rewardId));
        tooltip->SetContent(possible.minCoins, possible.maxCoins, possible.minUnlimitedHearts,
                            possible.maxUnlimitedHearts, possible.minAnyBooster, possible.maxAnyBooster,
                            possible.hasNpc, possible.minBlimkberries, possible.maxBlimkberries, false);
    }
}

// Turns on the marker that is the same node as `shown` and turns off the others. If `shown` is
// empty, as for a costume in a template without a costume marker, all of them go off.
void MinimapPrefab::ShowRewardMarker(const Ref<Node>& shown) {
    // The markers are switched only where the template has both the character's and the decoration's.
    if (!blimkReward || !decorationReward) {
        return;
    }
    for (const Ref<Node>* marker : {&blimkReward, &decorationReward, &costumeReward}) {
        if (*marker) {
            (*marker)->SetActive(marker->Get() == shown.Get());
        }
    }
}

// Walks the reward pool in order and stops at the first entry that yields a picture. Ids that are
// neither costumes nor placeables are passed over. The marker is switched for each entry tried, so
// it always belongs to the last costume, character or decoration looked at.
Routine MinimapPrefab::ShowFinalReward() {
    if (decorationImage) {
        decorationImage->GetNode()->SetActive(m_eventData != nullptr && m_eventData->showReward);
    }
    if (m_eventData == nullptr || !m_eventData->rewardPool || m_eventData->rewardPool->empty()) {
        co_return;
    }
    // Copied: the table may be replaced while a thumbnail loads.
    const std::vector<std::string> pool = *m_eventData->rewardPool;
    const bool showReward = m_eventData->showReward;
    Sprite picture;
    for (const std::string& id : pool) {
        const CostumesManager* costumes = CostumesManager::Instance();
        if (costumes != nullptr && costumes->GetCostumeData(id) != nullptr) {
            picture = costumes->GetCostumeThumbnail(id);
            ShowRewardMarker(costumeReward);
            if (picture) {
                break;
            }
            continue;
        }
        const BlimkDatabase* catalogue = BlimkDatabase::Instance();
        if (catalogue == nullptr || catalogue->TryGetBasePlaceableData(id) == nullptr) {
            continue;
        }
        const NpcType kind = catalogue->GetNpcType(id);
        if (kind == NpcType::BLIMK) {
            const BlimkThumbnailIconDatabase* thumbnails = BlimkThumbnailIconDatabase::Instance();
            picture = thumbnails != nullptr ? thumbnails->GetSprite(id) : Sprite();
            ShowRewardMarker(blimkReward);
        } else if (kind == NpcType::DECORATION) {
            // The one place where the routine may wait; for costumes and characters the sprite is
            // there at once.
            picture = co_await CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(id);
            ShowRewardMarker(decorationReward);
        }
        if (picture) {
            break;
        }
    }
    if (decorationImage && showReward) {
        decorationImage->GetNode()->SetActive(true);
        // Without any picture the template's own sprite stays in view.
        if (picture) {
            decorationImage->SetSprite(picture);
        }
    }
}

// An empty id or one that avatarImages does not list leaves the template's sprite as it is. The
// default character has its own field and is not looked up in the list.
void MinimapPrefab::SetAvatarImage() {
    if (!avatarImage || m_eventData == nullptr || m_eventData->playableBlimkId.empty()) {
        return;
    }
    if (m_eventData->playableBlimkId == MinimapEventData::DEFAULT_PLAYABLE_BLIMK_ID) {
        if (defaultAvatarImage) {
            avatarImage->SetSprite(defaultAvatarImage);
        }
        return;
    }
    const auto found = std::ranges::find(avatarImages, m_eventData->playableBlimkId, &AvatarImage::blimkId);
    if (found != avatarImages.end()) {
        avatarImage->SetSprite(found->sprite);
    }
}

Node* MinimapPrefab::NodeOf(int levelNumber) const {
    // For level 0 the cast wraps to a huge index; the test for levelNumber >= 1 comes first in the
    // condition, so that index is never used.
    const auto index = static_cast<std::size_t>(levelNumber - 1);
    return levelNumber >= 1 && index < m_buttonPivots.size() && m_buttonPivots[index] &&
                   m_buttonPivots[index]->ChildCount() > 0
               ? m_buttonPivots[index]->Children().front()
               : nullptr;
}

// Answers 0 for a level without a node or animator, a value that TriggerInitialButtonAnimations
// never sets.
int MinimapPrefab::NodeState(int levelNumber) const {
    const auto index = static_cast<std::size_t>(levelNumber - 1);
    return levelNumber >= 1 && index < m_buttonAnimators.size() && m_buttonAnimators[index]
               ? static_cast<int>(m_buttonAnimators[index]->GetFloat(ANIMATOR_INT_NODESTATE))
               : 0;
}

// Sets the nodes' state from the progress; `index` is zero-based, so index == levelNumberCompleted
// is the next level to play. With 3 levels done, checkAll and no outcome, levels 1 to 3 get 5,
// level 4 gets 2 and the rest get 1. With an outcome, level 3 gets 2 instead, so that its change
// can still be played. Without checkAll only levels 3 and 4 are touched.
void MinimapPrefab::TriggerInitialButtonAnimations(std::string_view lastLevelOutcome, int levelNumberCompleted,
                                                   bool checkAll) {
    const int count = static_cast<int>(m_buttonAnimators.size());
    for (int index = 0; index < count; ++index) {
        Animator* animator = m_buttonAnimators[index];
        if (animator == nullptr) {
            continue;
        }
        if (index == levelNumberCompleted) {
            animator->SetInteger(ANIMATOR_INT_NODESTATE, 2);
        } else if (index == levelNumberCompleted - 1 && !(checkAll && lastLevelOutcome.empty())) {
            animator->SetInteger(ANIMATOR_INT_NODESTATE, 2);
        } else if (checkAll) {
            animator->SetInteger(ANIMATOR_INT_NODESTATE, index < levelNumberCompleted ? 5 : 1);
        }
    }
}

void MinimapPrefab::SetIntBgAnimator(std::string_view name, int value) {
    if (m_bgAnimator && !name.empty()) {
        m_bgAnimator->SetInteger(name, value);
    }
}

void MinimapPrefab::SetTriggerBgAnimator(std::string_view trigger) {
    if (m_bgAnimator && !trigger.empty()) {
        m_bgAnimator->SetTrigger(trigger);
    }
}

void MinimapPrefab::SetIntAvatarAnimator(std::string_view name, int value) {
    if (m_avatarAnimator && !name.empty()) {
        m_avatarAnimator->SetInteger(name, value);
    }
}

void MinimapPrefab::SetTriggerAvatarAnimator(std::string_view trigger) {
    if (m_avatarAnimator && !trigger.empty()) {
        m_avatarAnimator->SetTrigger(trigger);
    }
}

void MinimapPrefab::SetTriggerLoseToVorrask() {
    if (m_bossAnimator) {
        m_bossAnimator->SetLose();
    }
}

// The view model

void MinimapViewModel::TypePrefab::Describe(Fields<TypePrefab>& fields) {
    fields.Add("type", &TypePrefab::type);
    fields.Add("prefab", &TypePrefab::prefab);
}

void MinimapViewModel::Describe(Fields<MinimapViewModel>& fields) {
    fields.Add("minimapPrefabs", &MinimapViewModel::minimapPrefabs);
    fields.Add("defaultEventPrefab", &MinimapViewModel::defaultEventPrefab);
    fields.Add("m_eventTimerText", &MinimapViewModel::m_eventTimerText);
    fields.Add("m_hudHearts", &MinimapViewModel::m_hudHearts);
    fields.Add("m_hearts", &MinimapViewModel::m_hearts);
    fields.Add("m_playButton", &MinimapViewModel::m_playButton);
    fields.Add("m_timerTextTopColor", &MinimapViewModel::m_timerTextTopColor);
    fields.Add("m_timerTextOutColor", &MinimapViewModel::m_timerTextOutColor);
    fields.Add("m_timerTextTopAlertColor", &MinimapViewModel::m_timerTextTopAlertColor);
    fields.Add("m_timerTextOutAlertColor", &MinimapViewModel::m_timerTextOutAlertColor);
    fields.Add("m_prizePopupDelay", &MinimapViewModel::m_prizePopupDelay);
    fields.Add("m_defaultMusic", &MinimapViewModel::m_defaultMusic);
    fields.Method("LeaveMinimapScene", &MinimapViewModel::LeaveMinimapScene);
}

void MinimapViewModel::LeaveMinimapScene() {
    BlimksMinimapModel::LeaveMinimapScene();
}

// The model is made first, as the arrival needs it. All templates are switched off before the
// chosen one is switched on, so exactly that one shows, whatever the scene was saved with.
void MinimapViewModel::Start() {
    m_model = std::make_unique<BlimksMinimapModel>(BlimksSaveService::Instance());
    // Back from one of the event's levels the level's music would otherwise go on over the map.
    GameMusicAudioClips::GetMusicForMinimapScene(WhileAlive(
        this, [this](AudioClip clip) { AudioManager::Instance()->PlayBackgroundMusic(clip ? clip : m_defaultMusic); }));
    m_currentEvent = Manager() != nullptr ? Manager()->GetActiveOrUpcomingEvent() : nullptr;
    if (m_playButton) {
        m_playButton->ClickEvent.Add(this, &MinimapViewModel::HandlePlayButtonClicked);
    }
    for (const TypePrefab& entry : minimapPrefabs) {
        if (entry.prefab) {
            entry.prefab->GetNode()->SetActive(false);
        }
    }
    if (defaultEventPrefab) {
        defaultEventPrefab->GetNode()->SetActive(false);
    }
    if (m_currentEvent != nullptr) {
        // A type without an entry, or whose entry has no prefab, uses the default template. If
        // that is missing too, the map stays empty and Arrive stops at once.
        const auto found = std::ranges::find(minimapPrefabs, m_currentEvent->type, &TypePrefab::type);
        selectedEvent = found != minimapPrefabs.end() && found->prefab ? found->prefab : defaultEventPrefab;
        if (selectedEvent) {
            selectedEvent->GetNode()->SetActive(true);
            selectedEvent->Init(m_currentEvent, this);
            // Its nodes, path and avatar come into sight only with its intro, once the cover has lifted.
            StartRoutine(LoadingScreen::BringPicturesOf(selectedEvent->GetNode()));
        }
    }
    m_countdownRunning = m_currentEvent != nullptr;
    StartRoutine(Arrive());
}

// The popups belong to the popup service and can outlive this view, while their handlers capture
// `this`.
void MinimapViewModel::OnDestroy() {
    if (m_rewardPopup) {
        m_rewardPopup->DoneEvent.RemoveAll(this);
    }
    if (m_sequencePopup) {
        m_sequencePopup->DoneAction.RemoveAll(this);
    }
}

// Brings the map to the state the player left, then hands over to AvatarStep for the last result.
// If there is nothing to show it ends with m_buttonAnimationsDone still false, so play stays
// closed.
Routine MinimapViewModel::Arrive() {
    m_buttonAnimationsDone = false;
    if (m_model == nullptr || m_currentEvent == nullptr || !selectedEvent) {
        co_return;
    }
    // The intro plays once per event: the flag is set before the wait, together with the start
    // time. A finished event skips it even if the flag is not set.
    if (m_model->LevelNumberCompleted() != m_currentEvent->numberOfLevels() && !m_model->HasVisitedMinimapScene()) {
        m_model->SetHasVisitedMinimapScene(true);
        m_model->SetTimePlayerStartedEvent(DateTimeOffset(ServerNow()));
        selectedEvent->SetIntBgAnimator("Intro", 1);
        co_await Seconds(selectedEvent->IntroAnimationDelay());
    }
    // Reached on every arrival: after the intro's delay on the first visit, straight away on later
    // ones.
    selectedEvent->SetIntBgAnimator("Intro", 2);
    // After a loss the nodes wait for AvatarStep, which sets them once a roguelike event has reset
    // its progress.
    if (m_model->LastLevelOutcome() != MinimapEventManager::LEVEL_OUTCOME_LOSE_KEY) {
        selectedEvent->TriggerInitialButtonAnimations(m_model->LastLevelOutcome(), m_model->LevelNumberCompleted(),
                                                      true);
    }
    co_await AvatarStep();
}

Routine MinimapViewModel::AvatarStep() {
    // Outcome and progress are copied before ResetLevelWinStatus, since the steps below still need
    // the result that it clears.
    const std::string outcome = m_model->LastLevelOutcome();
    const int completed = m_model->LevelNumberCompleted();
    const bool won = outcome == MinimapEventManager::LEVEL_OUTCOME_WIN_KEY;
    // The avatar starts on the level just played. After winning level 4 the progress is 4 and it
    // stands at 4; after losing level 5 the progress is still 4 and it stands at 5. The maximum
    // keeps the number at 1 or more.
    selectedEvent->SetIntAvatarAnimator(transitionNumberAvatar, won ? completed : std::max(completed + 1, 1));
    Manager()->ResetLevelWinStatus();
    if (outcome.empty()) {
        m_buttonAnimationsDone = true;
        co_return;
    }
    if (won) {
        selectedEvent->SetTriggerAvatarAnimator(nextTriggerAvatar);
        OweCheckpoint(completed);
    } else if (m_currentEvent->isRoguelike) {
        Halvex::Analytics::Minimap_Event(MinimapEffector::SENT_BACK);
        selectedEvent->SetTriggerAvatarAnimator(fallbackTriggerAvatar);
        // Comes after the avatar was placed by the old progress, so that it falls back from the
        // level that was lost.
        Manager()->ResetMinimapLevelProgress();
    }
    // One save carries the cleared outcome together with the owed checkpoint or the reset
    // progress, so it must follow both branches.
    m_model->Save(false);
    // The progress is read again rather than taken from `completed`, as the reset above may have
    // changed it.
    selectedEvent->TriggerInitialButtonAnimations("", m_model->LevelNumberCompleted(), true);
    co_await Seconds(selectedEvent->ButtonAnimationsDelay());
    TriggerButtonAnimations(won);
}

// Ends the arrival in one of three ways: the last level leads to the event's prize, a won
// checkpoint to its own prize, and anything else opens the map for play at once.
void MinimapViewModel::TriggerButtonAnimations(bool levelWinOutcome) {
    const int completed = m_model->LevelNumberCompleted();
    selectedEvent->TriggerInitialButtonAnimations("", completed, false);
    if (completed == m_currentEvent->numberOfLevels()) {
        Halvex::Analytics::Minimap_Event(MinimapEffector::WON);
        selectedEvent->SetTriggerBgAnimator("Win");
        selectedEvent->SetTriggerLoseToVorrask();
        StartRoutine(OpenPrizePopupLater());
        // m_buttonAnimationsDone stays false here: the only way on is through the prize popup and
        // out of the scene.
        return;
    }
    if (levelWinOutcome) {
        const MinimapRewardCheckpointData* checkpoint = Manager()->GetRewardCheckpointByLevelNumber(completed);
        if (checkpoint != nullptr && !checkpoint->rewardId.empty()) {
            PayCheckpoint(*checkpoint);
            // PayCheckpoint opens the map for play itself, once its popup is done or if there is
            // none.
            return;
        }
    }
    m_buttonAnimationsDone = true;
}

// Runs before AvatarStep's save and only books the prize; showing it is left to PayCheckpoint,
// after the animations.
void MinimapViewModel::OweCheckpoint(int levelNumber) {
    // The won level's outcome is cleared in the same save as its checkpoint's prize is made the player's, so that a
    // kill while the prize shows can neither lose it nor let the win pay it again.
    const MinimapRewardCheckpointData* checkpoint = Manager()->GetRewardCheckpointByLevelNumber(levelNumber);
    if (checkpoint == nullptr || checkpoint->rewardId.empty() || levelNumber == m_currentEvent->numberOfLevels()) {
        return; // the last level's win leads to the event's own prize instead
    }
    if (checkpoint->rewardId == MinimapRewardCheckpointData::BLIMKBERRY_REWARD) {
        // Berries are harvested as the prize is won; the bush's popup shows the harvest.
        if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
            BerryBush::Harvest(*saves, CheckpointBerries::Of(checkpoint).Draw());
        }
        return;
    }
    const ChestType chest = ChestTypeUtils::GetChestTypeByString(checkpoint->rewardId);
    // Kept in the member so that PayCheckpoint can show and pay this very entry. The level number
    // goes into the id, as in "minimap-checkpoint:3".
    m_checkpointRewardId = RewardsDue::NewId(fmt::format("minimap-checkpoint:{}", levelNumber));
    RewardsDue::Owe(m_checkpointRewardId,
                    RewardSystemService::Instance()->GetRewardForChestType(
                        BlimksSaveService::Record().highestLevelCompletedIndex, chest),
                    RewardSequenceType::MINIMAP, chest);
}

// Shows what OweCheckpoint booked. Each path ends by setting m_buttonAnimationsDone, with or
// without a popup; a path that missed it would leave the levels closed until the scene is entered
// again.
void MinimapViewModel::PayCheckpoint(const MinimapRewardCheckpointData& checkpoint) {
    if (checkpoint.rewardId == MinimapRewardCheckpointData::BLIMKBERRY_REWARD) {
        IPopupService* popups = NewPopupService::Instance();
        auto* popup = popups != nullptr
                          ? popups->GetPopup<BlimkberryHarvestSequencePopup>("BlimkberryHarvestSequencePopup")
                          : nullptr;
        if (popup == nullptr) {
            // Nothing is lost without the popup, since the berries were already harvested in
            // OweCheckpoint.
            m_buttonAnimationsDone = true;
            return;
        }
        m_sequencePopup = popup;
        // Clears an earlier subscription of this view, so that the handler runs once even if the
        // service hands out the same popup again.
        popup->DoneAction.RemoveAll(this);
        popup->DoneAction.Add(this, [this, popups] {
            m_sequencePopup->DoneAction.RemoveAll(this);
            popups->ClosePopup(m_sequencePopup.Get());
            m_sequencePopup = nullptr;
            m_buttonAnimationsDone = true;
        });
        popups->OpenAndGoToFrontOfQueue(popup);
        return;
    }
    m_rewardPopup = RewardsDue::Show(m_checkpointRewardId);
    if (!m_rewardPopup) {
        // Without the popup the reward is still the player's.
        RewardsDue::Pay(std::exchange(m_checkpointRewardId, {}));
        m_buttonAnimationsDone = true;
        return;
    }
    m_rewardPopup->DoneEvent.Add(this, [this] {
        m_rewardPopup->DoneEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_rewardPopup.Get());
        m_rewardPopup = nullptr;
        // The exchange empties the member as it hands over the id, so the same entry is not paid
        // from here a second time.
        RewardsDue::Pay(std::exchange(m_checkpointRewardId, {}));
        m_buttonAnimationsDone = true;
    });
}

// The delay gives the win animations time to show. Closing the popup leaves for the village scene;
// if the popup cannot be had, the scene is left right after the delay.
Routine MinimapViewModel::OpenPrizePopupLater() {
    co_await Seconds(m_prizePopupDelay);
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>(CollectPrizePopupKey) : nullptr;
    if (popup == nullptr) {
        BlimksMinimapModel::LeaveMinimapScene();
        co_return;
    }
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this, popups, popup] {
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
        BlimksMinimapModel::LeaveMinimapScene();
    });
    popups->OpenAndCloseOthers(popup);
}

// Plays the next open level, the same as a tap on its node. On a finished event the button does
// nothing, since progress + 1 would lie past the last level.
void MinimapViewModel::HandlePlayButtonClicked() {
    if (m_buttonAnimationsDone && m_model != nullptr && m_currentEvent != nullptr &&
        m_model->LevelNumberCompleted() < m_currentEvent->numberOfLevels()) {
        OpenLevel(m_model->LevelNumberCompleted() + 1);
    }
}

// Exactly one level is open at a time: with 3 done only level 4 passes, and neither 3 nor 5 does.
// Without a model only level 1 does.
bool MinimapViewModel::IsUserAllowedToPlayLevel(int levelToAttempt) const {
    return levelToAttempt == (m_model != nullptr ? m_model->LevelNumberCompleted() : 0) + 1;
}

// The same as levelToAttempt <= progress: with 3 done it holds for levels 1 to 3.
bool MinimapViewModel::IsCompletedLevel(int levelToAttempt) const {
    return m_model != nullptr && levelToAttempt - 1 < m_model->LevelNumberCompleted();
}

// Both the nodes and the play button end up here, so every condition for starting a level is
// checked in this one place. A level that is not open gets a tooltip saying whether it is done or
// still locked, before hearts are looked at.
void MinimapViewModel::OpenLevel(int levelNumber) {
    // A tap while the map still plays its arrival would leave before a checkpoint has paid.
    if (!m_buttonAnimationsDone || m_currentEvent == nullptr || !selectedEvent) {
        return;
    }
    if (!IsUserAllowedToPlayLevel(levelNumber)) {
        auto* tip = ToolTipService::Instance()->GetToolTip<ToolTipText>("Text");
        Node* node = selectedEvent->NodeOf(levelNumber);
        if (tip != nullptr && node != nullptr) {
            tip->SetText(IsCompletedLevel(levelNumber) ? "MissionTally_Level_Complete"
                                                       : "MiniMapEvent_LevelLockedText");
            ToolTipService::Instance()->OpenOver(tip, *node);
        }
        return;
    }
    // The hearts widget decides if the scene has one; otherwise the saved count does.
    if (m_hearts ? !m_hearts->HasHearts() : m_model->HeartsRemaining() < 1) {
        if (m_hudHearts) {
            m_hudHearts->OpenNoHeartsPopup();
        }
        Halvex::Analytics::Basic_Event("collection_play_noHearts");
        return;
    }
    // A map can hold more nodes than the event has levels; those have nothing to play.
    if (levelNumber < 1 || levelNumber > m_currentEvent->numberOfLevels()) {
        return;
    }
    // The list is zero-based, hence the - 1; the range check above must come first.
    m_model->PlayLevel((*m_currentEvent->levelsFileList)[levelNumber - 1], levelNumber,
                       m_currentEvent->playableBlimkId);
}

// Refreshes the countdown and notices the event's end. Without a known end time `remaining` is
// zero, but that does not count as ended: no popup opens.
void MinimapViewModel::Update() {
    if (!m_countdownRunning || m_currentEvent == nullptr || !m_eventTimerText) {
        return;
    }
    const auto end = m_currentEvent->parsedEndTime();
    const TimeSpan remaining = end ? *end - ServerNow() : TimeSpan();
    if (!m_eventEnded) {
        m_eventTimerText->SetText(MinimapCountdownText(remaining));
        const AuxiliarTitleLoad* title = AuxiliarTitleLoad::Instance();
        // While the title is up the end is put off, and the next frames test again. m_eventEnded
        // then makes sure that the popup opens once and that the text stays at zero.
        if (end && remaining.Ticks() <= 0 && (title == nullptr || !title->isTitle)) {
            m_eventTimerText->SetText("00:00:00");
            m_eventEnded = true;
            OpenEndedPopup();
        }
    }
    // Strictly under three hours: at exactly 3:00:00 the normal colours still show. Past the end
    // the remaining time is negative, so the alert colours stay.
    const bool alert = remaining < TimeSpan::FromHours(3);
    m_eventTimerText->SetColor(alert ? m_timerTextTopAlertColor : m_timerTextTopColor);
    m_eventTimerText->SetOutlineColor(alert ? m_timerTextOutAlertColor : m_timerTextOutColor);
}

void MinimapViewModel::OpenEndedPopup() {
    Halvex::Analytics::Minimap_Event(MinimapEffector::FAILED);
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>(EventEndedPopupKey) : nullptr;
    // Shared by both ways out, with and without a popup. The event is completed first, then saved,
    // and the scene is left last, so that the save already holds the completed event.
    const auto end = [this] {
        Manager()->CompleteCurrentEvent();
        m_model->Save(false);
        BlimksMinimapModel::LeaveMinimapScene();
    };
    if (popup == nullptr) {
        end();
        return;
    }
    popup->CloseEvent.RemoveAll(this);
    // `end` is captured by value because the handler runs after this method has returned.
    popup->CloseEvent.Add(this, [this, popups, popup, end] {
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
        end();
    });
    popups->OpenAndCloseOthers(popup);
}

} // namespace Vektal
