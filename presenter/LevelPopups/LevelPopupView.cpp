/*
 * Settles which level a popup is about and answers its subclasses' questions about it. Awake, or
 * FillWithSampleData for a sample, sets the level number, the data and the state, and the other
 * methods work from these three, so one of the two must run first. The level data may be null: the
 * questions about mode, boss and captive then answer no, and the popup falls back to the plain
 * header and the default mission.
 */
#include "presenter/LevelPopups/LevelPopupView.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/LevelFlow/SagaProgress.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "model/Hub/LevelTables.h"
#include "model/Player/LevelProgress.h"
#include "presenter/Map/MapController.h"
#include "services/CloudServices/ConfigData.h"
#include "services/Quests/MissionService.h"

namespace Vektal {

void LevelPopupView::Describe(Fields<LevelPopupView>& fields) {
    fields.Add("headerColored", &LevelPopupView::m_headerColored);
    fields.Add("barBlue", &LevelPopupView::m_barBlue);
    fields.Add("barRed", &LevelPopupView::m_barRed);
    fields.Add("barPurple", &LevelPopupView::m_barPurple);
    fields.Add("barYellow", &LevelPopupView::m_barYellow);
    fields.Add("HardFlag", &LevelPopupView::m_hardFlag);
    fields.Add("stars", &LevelPopupView::m_stars);
    fields.Add("levelComplete", &LevelPopupView::m_levelComplete);
    fields.Add("levelNotComplete", &LevelPopupView::m_levelNotComplete);
    fields.Add("levelKey", &LevelPopupView::m_levelKey);
    fields.Add("skarnKey", &LevelPopupView::m_skarnKey);
    fields.Add("vorraskKey", &LevelPopupView::m_vorraskKey);
    fields.Add("kravikKey", &LevelPopupView::m_kravikKey);
    fields.Add("popBubblesKey", &LevelPopupView::m_popBubblesKey);
    fields.Add("releaseDrofflesKey", &LevelPopupView::m_releaseDrofflesKey);
    fields.Add("saveVelvinaKey", &LevelPopupView::m_saveVelvinaKey);
    fields.Add("freeChestKey", &LevelPopupView::m_freeChestKey);
    fields.Add("rescueBlimkKey", &LevelPopupView::m_rescueBlimkKey);
    fields.Add("chestIcon", &LevelPopupView::m_chestIcon);
}

void LevelPopupView::Awake() {
    const LevelProgress* progress = nullptr;
    // A running game takes precedence, as it knows its own level and progress; the map's choice
    // counts only without one.
    if (const BlimksActualGame* game = BlimksActualGame::Current()) {
        m_levelNumber = game->LevelNumber();
        m_levelData = game->GetLevelData();
        progress = game->Progress();
    } else {
        // Raises an index below 1 to the first level, so that the number less one, used for
        // lookups, is not negative.
        m_levelNumber = std::max(MapController::LevelIndex(), 1);
        m_levelData = LevelDatabase::GetLevelData(m_levelNumber);
        // Progress is looked up from 0 while level numbers start at 1: level 5 is entry 4.
        progress = SagaProgress::Find(m_levelNumber - 1);
    }
    m_state = progress != nullptr ? progress->LevelState : 0;
    // A virtual call: a subclass's SetStars already runs during Awake, so it can't rely on
    // anything its Start prepares.
    SetStars(m_state);
}

void LevelPopupView::FillWithSampleData() {
    // Played in passes, and between two of them: that shows the most.
    m_levelNumber = LevelDatabase::FirstLevelWithVariants + 3;
    m_levelData = LevelDatabase::GetLevelData(m_levelNumber);
    m_state = 1;
    SetStars(m_state);
}

void LevelPopupView::SetHeader(Header header) const {
    // The header's value is the index into this array, so the order must follow the Header enum.
    const std::array bars{&m_barBlue, &m_barRed, &m_barPurple, &m_barYellow};
    m_headerColored->SetSprite(*bars.at(static_cast<std::size_t>(header)));
}

void LevelPopupView::SetStars(int state) const {
    // The counter rises with each star: a state of 2 lights the first two, and a state beyond the
    // number of stars lights them all.
    for (int earnedAt = 1; Node * star : m_stars) {
        star->SetActive(state >= earnedAt++);
    }
}

std::string LevelPopupView::StarGoalTerm(int star) {
    constexpr std::array keys{"StarOneKey", "StarTwoKey", "StarThreeKey"};
    // Stars count from 1 and the array from 0. The clamp turns 0 into the first goal and anything
    // above the last star into the last goal.
    return ConfigData::Current().GetString(keys.at(std::clamp(star, 1, LevelProgress::MaxStars) - 1));
}

NamedPopup& LevelPopupView::Popup() const {
    return *GetComponent<NamedPopup>();
}

const LevelClassData& LevelPopupView::LevelClass() const {
    // Takes the number as it stands, counted from 1, unlike the progress and mission lookups,
    // which take it less one.
    return *HubScriptableObject::Get<LevelDataList>()->GetMapBaseTypeByLevelIndex(m_levelNumber);
}

bool LevelPopupView::HasAllStars() const {
    // Not a test for equality, because the state can go one past the last star.
    return m_state >= LevelProgress::MaxStars;
}

bool LevelPopupView::HasPasses() const {
    return m_levelNumber >= LevelDatabase::FirstLevelWithVariants;
}

bool LevelPopupView::IsMode(GameMode mode) const {
    // The level data stores its mode as text, so the enum value is compared by its name.
    return m_levelData && m_levelData->gameMode == EnumName(mode);
}

bool LevelPopupView::IsBossLevel() const {
    return m_levelData && GameModeUtils::IsBossGameMode(m_levelData->gameMode);
}

bool LevelPopupView::HasCaptive() const {
    // A boss level never counts as one with a captive, even if such a bubble is on its board.
    return m_levelData && !IsBossLevel() &&
           std::ranges::find(m_levelData->bubbles, BubbleType::NpcBubble, &BubbleTypeBubbleDataPair::bubbleType) !=
               m_levelData->bubbles.end();
}

MissionService::CaptiveLook LevelPopupView::LookOfCaptive() const {
    MissionService* missions = MissionService::Instance();
    // Without the service this falls back to the chest, and so does CaptiveIcon, which keeps words
    // and picture in agreement.
    return missions != nullptr ? missions->GetCaptiveLook(m_levelNumber - 1) : MissionService::CaptiveLook::Chest;
}

Sprite LevelPopupView::CaptiveIcon() const {
    MissionService* missions = MissionService::Instance();
    return missions != nullptr ? missions->GetCaptiveIcon(m_levelNumber - 1) : m_chestIcon;
}

// The first match wins, so level 1 has its own term whatever its mode. The reference points into
// this component's fields and must not outlive it.
const std::string& LevelPopupView::MissionTerm() const {
    if (m_levelNumber == 1) {
        return m_saveVelvinaKey.id;
    }
    if (IsBossLevel()) {
        return ForBoss(m_vorraskKey.id, m_skarnKey.id, m_kravikKey.id);
    }
    if (IsMode(GameMode::PopBubbles)) {
        return m_popBubblesKey.id;
    }
    if (HasCaptive()) {
        using enum MissionService::CaptiveLook;
        const auto look = LookOfCaptive();
        return look == Velvina ? m_saveVelvinaKey.id : look == Chest ? m_freeChestKey.id : m_rescueBlimkKey.id;
    }
    return m_releaseDrofflesKey.id;
}

void LevelPopupView::ShowLevel() const {
    const LevelClassData& level = LevelClass();
    // Completion outranks the boss, and the boss outranks difficulty. A hard boss level gets the
    // purple header, but its flag is still shown below.
    if (HasAllStars()) {
        SetHeader(Header::Yellow);
    } else if (IsBossLevel()) {
        SetHeader(Header::Purple);
    } else {
        SetHeader(level.IsHardLevel ? Header::Red : Header::Blue);
    }
    Text& caption = *m_headerColored->GetComponentInChildren<Text>();
    caption.SetId(m_levelKey.id);
    // The pass is part of the level's name, as the openers write it.
    caption.SetParameter("LevelID", std::to_string(m_levelNumber) + SagaProgress::PassMark(m_levelNumber, ShownPass()));

    m_hardFlag->GetNode()->SetActive(level.IsHardLevel);
    m_hardFlag->SetSprite(level.MissionType->DifficultyFlag);
    m_levelComplete->SetActive(HasAllStars());
    // This node is optional, while the one for a completed level must be set in every popup that
    // uses this view.
    if (m_levelNotComplete) {
        m_levelNotComplete->SetActive(!HasAllStars());
    }
}

} // namespace Vektal
