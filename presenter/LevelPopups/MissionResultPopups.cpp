/*
 * Runs the popups that follow a level: the tally of a win, the offer after a loss and the retry.
 * Each takes its level from LevelPopupView during Awake and fills itself in during Start. The
 * tally chooses its layout by the game's result and leaves the coins won in PlayerDataManager,
 * while the offer reads its counts from the current UserLevelStats.
 */
#include "presenter/LevelPopups/MissionResultPopups.h"

#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Signals.h"
#include "model/Hub/LevelTables.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/MapHub/AdManager.h"
#include "services/Constants/GameConstants.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

// These are positions in the popup's labels and buttons, so they must follow any change to the
// order there.
constexpr int TallyStarGoalLabel = 12;
constexpr int TallyReplayButton = 1;
constexpr int RetryStarGoalLabel = 5;

} // namespace

void MissionInfoController::Describe(Fields<MissionInfoController>& fields) {
    fields.Base<LevelPopupView>();
    fields.Add("MissionText", &MissionInfoController::m_missionText);
    fields.Add("Score", &MissionInfoController::m_score);
    fields.Add("Rewards3x", &MissionInfoController::m_rewards3x);
    fields.Add("Rewards6x", &MissionInfoController::m_rewards6x);
    fields.Add("RadialSprite", &MissionInfoController::m_radialSprite);
    // Differs only by its capital letter from the base view's levelComplete, which fills another
    // field, so the two spellings must stay apart.
    fields.Add("LevelComplete", &MissionInfoController::m_nothingLeft);
    fields.Add("coinRewardData", &MissionInfoController::m_coinRewardData);
}

void MissionInfoController::Start() {
    using enum BlimksActualGame::GameResume;
    const BlimksActualGame* game = BlimksActualGame::Current();
    // Without a game the result counts as a loss: no layout is chosen and no coins are noted, but
    // the level's texts are still filled in.
    const auto result = game != nullptr ? game->GetGameResume() : YouLose;
    if (result == YouWin3X) {
        Generic3XWin();
    } else if (result == YouWin6X) {
        Generic6XWin();
    } else if (result == BlimksActualGame::GameResume::LevelCompleted) {
        // The using enum above brings in an enumerator with the method's name, which hides the
        // method here; going through this reaches it.
        this->LevelCompleted();
    }
    ShowLevel();
    m_missionText->SetId(MissionTerm());
    // The state already includes this win, so a state of 2 shows the second star's goal, the one
    // just reached.
    Popup().Labels().at(TallyStarGoalLabel)->SetId(StarGoalTerm(HasPasses() ? State() : 1));

    const bool knowsPasses = PlayerDataManager::Instance()->CurrentPlayerLevel > LevelDatabase::FirstLevelWithVariants;
    // A replay is offered only to a player who is past the first level with variants, and only
    // while this level has stars left to win.
    Popup().Buttons().at(TallyReplayButton)->GetNode()->SetActive(knowsPasses && !HasAllStars());
}

std::optional<int> MissionInfoController::ShownPass() const {
    // Passes count from 0, so the first win, state 1, gives pass 0. With no win on record there is
    // no pass to name.
    return State() > 0 ? std::optional(State() - 1) : std::nullopt;
}

// First called from LevelPopupView::Awake, before Start has chosen a layout.
void MissionInfoController::SetStars(int state) const {
    LevelPopupView::SetStars(state);
    m_score->SetActive(state < LevelProgress::MaxStars);
}

void MissionInfoController::Generic3XWin() const {
    ShowLayout(m_rewards3x);
    NoteCoins(false);
}

void MissionInfoController::Generic6XWin() const {
    ShowLayout(m_rewards6x);
    NoteCoins(true);
}

void MissionInfoController::LevelCompleted() const {
    ShowLayout(nullptr);
    // The win that brings the last star still pays its coins; once the state is past that, the
    // layout is shown and nothing is noted.
    if (State() <= LevelProgress::MaxStars) {
        NoteCoins(false);
    }
}

void MissionInfoController::ShowLayout(const Node* rewards) const {
    for (Node* layout : {m_rewards3x.Get(), m_rewards6x.Get()}) {
        // Null matches neither layout, so both are hidden and the nodes for a level with nothing
        // left appear instead.
        layout->SetActive(layout == rewards);
        for (Node* cell : layout->Children()) {
            // Sibling indices start at 0: an amount of 3 shows cells 0 to 2, and 0 hides them all.
            // The amount must therefore be set before Start.
            cell->SetActive(cell->SiblingIndex() < m_rewardAmount);
        }
    }
    m_nothingLeft->SetActive(rewards == nullptr);
    m_radialSprite->SetActive(rewards == nullptr);
    // Clears the flag that NoteCoins may raise, so the layout has to be shown first; the other way
    // round, the coins just noted would lose their flag.
    PlayerDataManager::Instance()->earnedCoinsLastLevel = false;
    Signals::Send("Audio", "BackgroundMusicWin");
}

void MissionInfoController::NoteCoins(bool replacePending) const {
    // A level without a coin reward leaves both the flag and the pending amount untouched.
    if (const Vec2* coins = LevelClass().MissionType->RewardsList.Find(m_coinRewardData)) {
        PlayerDataManager& player = *PlayerDataManager::Instance();
        player.earnedCoinsLastLevel = true;
        // With 20 coins pending and a reward of 10, adding leaves 30 and replacing leaves 10.
        player.amountCoinsPending = (replacePending ? 0 : player.amountCoinsPending) + static_cast<int>(coins->x);
    }
}

void MissionLoseController::Describe(Fields<MissionLoseController>& fields) {
    fields.Base<LevelPopupView>();
    fields.Add("BossVorrask", &MissionLoseController::m_bossVorrask);
    fields.Add("BossSkarn", &MissionLoseController::m_bossSkarn);
    fields.Add("BossKravik", &MissionLoseController::m_bossKravik);
    fields.Add("CharacterObject", &MissionLoseController::m_characterObject);
    fields.Add("AdButton", &MissionLoseController::m_adButton);
    fields.Add("CharacterSprite", &MissionLoseController::m_characterSprite);
    fields.Add("MissionIcon", &MissionLoseController::m_missionIcon);
    fields.Add("MissionAmount", &MissionLoseController::m_missionAmount);
    fields.Add("bubblesOffered", &MissionLoseController::m_bubblesOffered);
    fields.Add("RescueCharacterSprite", &MissionLoseController::m_rescueCharacterSprite);
    fields.Add("RescueIconSprite", &MissionLoseController::m_rescueIconSprite);
    fields.Add("CollectCharacterSprite", &MissionLoseController::m_collectCharacterSprite);
    fields.Add("CollectIconSprite", &MissionLoseController::m_collectIconSprite);
}

void MissionLoseController::Awake() {
    LevelPopupView::Awake();
    m_adButton->SetActive(AdManager::Instance()->CheckRequirements(AdPlacement::ContinuePopup));
}

void MissionLoseController::FillWithSampleData() {
    constexpr int goal = 12;
    LevelPopupView::FillWithSampleData();
    LevelStatistics& stats = UserLevelStats::Current();
    // Both kinds of goal are filled in, so the sample reads 10/12 whichever mode its level has.
    // This writes to the current statistics, not to a copy.
    stats.bubblesGoal = stats.itemsGoal = goal;
    stats.poppedBubbles = stats.collectedItems = goal - 2;
    m_adButton->SetActive(true);
}

void MissionLoseController::SetSprites() const {
    ShowLevel();
    m_bubblesOffered->SetText(fmt::format("+{}", GameConstants::GetInt(GameConstants::Keys::SecondChanceBubblesGiven)));
    // Stays null on an ordinary level, so the loop below matches none of the bosses and hides all
    // three.
    const Node* boss = IsBossLevel() ? ForBoss(m_bossVorrask.Get(), m_bossSkarn.Get(), m_bossKravik.Get()) : nullptr;
    for (Node* each : {m_bossVorrask.Get(), m_bossSkarn.Get(), m_bossKravik.Get()}) {
        each->SetActive(each == boss);
    }
    m_characterObject->SetActive(!IsBossLevel());

    const LevelStatistics& stats = UserLevelStats::Current();
    const bool popsBubbles = IsMode(GameMode::PopBubbles);
    // A captive stands for both the character and the goal, so one picture serves twice.
    if (HasCaptive()) {
        m_characterSprite->SetSprite(CaptiveIcon());
        m_missionIcon->SetSprite(CaptiveIcon());
    } else {
        m_characterSprite->SetSprite(popsBubbles ? m_collectCharacterSprite : m_rescueCharacterSprite);
        m_missionIcon->SetSprite(popsBubbles ? m_collectIconSprite : m_rescueIconSprite);
    }
    const int reached = popsBubbles ? stats.poppedBubbles : stats.collectedItems;
    const int goal = popsBubbles ? stats.bubblesGoal : stats.itemsGoal;
    // Below zero, the board has gained bubbles: they add to the goal.
    m_missionAmount->SetText(fmt::format("{}/{}", std::max(reached, 0), goal - std::min(reached, 0)));
}

void MissionRetryController::Describe(Fields<MissionRetryController>& fields) {
    // This class adds no fields, but it must still pass on those of its base.
    fields.Base<BoosterChoiceView>();
}

void MissionRetryController::Start() {
    ShowLevel();
    // The first star's goal holds for a level without passes and for one not yet won.
    int star = 1;
    if (HasPasses() && State() > 0) {
        star = HasAllStars() ? LevelProgress::MaxStars : 2;
    }
    Popup().Labels().at(RetryStarGoalLabel)->SetId(StarGoalTerm(star));
    Signals::Send("Audio", "BackgroundEffectLose");
}

} // namespace Vektal
