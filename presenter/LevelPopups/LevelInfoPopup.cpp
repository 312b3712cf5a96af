/*
 * Fills in the popup shown before a level, from the level number, data and state that the base
 * view holds. Start calls SetSprites, which writes the header, the mission, the star goals and the
 * rewards in turn, so Awake has to come first. Pictures are reached by position through Slot, so
 * ImageSlot and the order of the popup's images must change together.
 */
#include "presenter/LevelPopups/LevelInfoPopup.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "model/Hub/LevelTables.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

/// Positions in the popup's images. A plural is the first of three; only the second and third goal have a lock.
enum ImageSlot {
    Goals = 0,
    EarnedMarks = 3,
    Backgrounds = 6,
    FirstHighlights = 9,
    // Holds the locks of rows 1 and 2 in slots 12 and 13, so a row is lowered by one before it is
    // added.
    SecondGoalLock = 12,
    MissionPicture = 14,
    GoalBadge = 15,
    Rewards = 16,
    SecondHighlights = 19,
};
// A position in the popup's labels, not in its images.
constexpr int DescriptorLabel = 5;
constexpr int RewardCells = 3;

// A single captive bubble settles the count at 1, whatever else the level holds. Otherwise each
// entry whose type passes the test counts once, and an empty list gives 0.
int CountGoal(const ILevelData& level, bool (*counts)(int bubbleType)) {
    const auto type = &BubbleTypeBubbleDataPair::bubbleType;
    if (std::ranges::find(level.bubbles, BubbleType::NpcBubble, type) != level.bubbles.end()) {
        return 1;
    }
    return static_cast<int>(std::ranges::count_if(level.bubbles, counts, type));
}

} // namespace

void LevelInfoPopup::Describe(Fields<LevelInfoPopup>& fields) {
    fields.Base<BoosterChoiceView>();
    fields.Add("MissionText", &LevelInfoPopup::m_missionText);
    fields.Add("BossObject", &LevelInfoPopup::m_bossObject);
    fields.Add("imgBubbles", &LevelInfoPopup::m_imgBubbles);
    fields.Add("imgDroffle", &LevelInfoPopup::m_imgDroffle);
    fields.Add("imgSkarn", &LevelInfoPopup::m_imgSkarn);
    fields.Add("imgVorrask", &LevelInfoPopup::m_imgVorrask);
    fields.Add("imgKravik", &LevelInfoPopup::m_imgKravik);
    fields.Add("imgChestBoss", &LevelInfoPopup::m_imgChestBoss);
    fields.Add("imgTrappedVelvina", &LevelInfoPopup::m_imgTrappedVelvina);
}

int LevelInfoPopup::GetBubbleGoalCount(const ILevelData& level) {
    return CountGoal(level, BubbleType::IsTracked);
}

int LevelInfoPopup::GetCollectionGoalCount(const ILevelData& level) {
    return CountGoal(level, [](int type) { return type == BubbleType::ItemBubble; });
}

void LevelInfoPopup::Awake() {
    BoosterChoiceView::Awake();
    // Only the star nodes are put out here: State() keeps its value, and the star goals still go
    // by it.
    if (LevelNumber() == PlayerDataManager::Instance()->CurrentPlayerLevel) {
        SetStars(0);
    }
}

void LevelInfoPopup::SetSprites() const {
    ShowLevel();
    ShowMission();
    ShowStarGoals();
    ShowRewards();
}

Image& LevelInfoPopup::Slot(int position) const {
    return *Popup().Images().at(position);
}

// Tests in the same order as MissionTerm, so that the picture and the words name the same goal.
Sprite LevelInfoPopup::MissionIcon() const {
    if (LevelNumber() == 1) {
        return m_imgTrappedVelvina;
    }
    if (IsBossLevel()) {
        return ForBoss(m_imgVorrask, m_imgSkarn, m_imgKravik);
    }
    if (IsMode(GameMode::PopBubbles)) {
        return m_imgBubbles;
    }
    return HasCaptive() ? CaptiveIcon() : m_imgDroffle;
}

void LevelInfoPopup::ShowMission() const {
    m_missionText->SetId(MissionTerm());
    m_bossObject->SetActive(IsBossLevel());
    Slot(MissionPicture).SetSprite(MissionIcon());

    // The null test also protects the dereference below.
    const bool hasCount = LevelData() != nullptr && !IsBossLevel();
    Slot(GoalBadge).GetNode()->SetActive(hasCount);
    if (hasCount) {
        const auto count = IsMode(GameMode::PopBubbles) ? GetBubbleGoalCount : GetCollectionGoalCount;
        Slot(GoalBadge).GetComponentInChildren<Text>()->SetText(std::to_string(count(*LevelData())));
    }
}

void LevelInfoPopup::ShowStarGoals() const {
    // An early level has one goal for all its stars, and shows it in the middle row.
    constexpr int middleRow = 1;
    // With three rows, a state of 1 marks row 0 as earned, highlights row 1 and locks row 2. The
    // clamp keeps the last row highlighted once all stars are won.
    const int currentRow = HasPasses() ? std::clamp(State(), 0, LevelProgress::MaxStars - 1) : middleRow;
    for (int row = 0; row < LevelProgress::MaxStars; ++row) {
        const bool isCurrent = row == currentRow;
        Node& goal = *Slot(Goals + row).GetNode()->Parent();
        goal.SetActive(HasPasses() || isCurrent);
        goal.GetComponentInChildren<Text>(true)->SetId(StarGoalTerm(HasPasses() ? row + 1 : 1));
        // A lone goal stands for all the stars, so its mark waits until the last one is won.
        Slot(EarnedMarks + row).GetNode()->SetActive(HasPasses() ? row < State() : HasAllStars());
        Slot(Backgrounds + row).SetEnabled(!isCurrent);
        Slot(FirstHighlights + row).SetEnabled(isCurrent);
        Slot(SecondHighlights + row).SetEnabled(isCurrent);
        if (row > 0) {
            Slot(SecondGoalLock + row - 1).GetNode()->SetActive(row > currentRow);
        }
    }
}

void LevelInfoPopup::ShowRewards() const {
    Popup().Labels().at(DescriptorLabel)->GetNode()->SetActive(HasAllStars());

    std::vector<std::pair<Sprite, std::string>> rewards;
    if (!HasAllStars()) {
        for (const auto& [kind, range] : LevelClass().MissionType->RewardsList) {
            rewards.emplace_back(kind->Icon, fmt::to_string(range.x));
        }
        if (IsBossLevel()) {
            // The empty amount makes the loop below hide the label, leaving the chest as a bare
            // picture.
            rewards.emplace_back(m_imgChestBoss, "");
        }
    }
    // Two listed kinds and a boss's chest fill all three cells; with fewer rewards the cells left
    // over are hidden.
    for (int index = 0; index < RewardCells; ++index) {
        Image& icon = Slot(Rewards + index);
        Node& cell = *icon.GetNode()->Parent();
        cell.SetActive(index < std::ssize(rewards));
        // True only for an index within the rewards, as set just above, so the lookup stays in
        // range.
        if (cell.IsActiveSelf()) {
            const auto& [sprite, amount] = rewards[index];
            icon.SetSprite(sprite);
            Text& label = *cell.GetComponentInChildren<Text>(true);
            label.SetText(amount);
            label.GetNode()->SetActive(!amount.empty());
        }
    }
}

} // namespace Vektal
