#include "Blimks/Tutorial/Village/OtherFtues.h"

#include "Blimks/Quests/QuestManager.h"
#include "Blimks/Village/Hud/CollectionHudManager.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Quests/MissionService.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Record/IdLists.h"

#include <algorithm>
#include <set>

namespace Vektal {

using Halvex::Analytics;

// The reminders to decorate

std::optional<int> BuyDecorationReminderFtueAction::MandatoryDecorationsLeft(std::string_view locationId) {
    LocationManager* locations = LocationManager::Instance();
    const auto set = locations != nullptr ? locations->GetLocationDecorationSet(locationId) : std::nullopt;
    if (!set) {
        return std::nullopt;
    }
    const std::vector<std::string> placed = Record().GetNPCInLocation(locationId, NpcType::DECORATION, true);
    const std::set<std::string> distinct(placed.begin(), placed.end());
    const auto standing = std::ranges::count_if(set->mandatoryDecorations,
                                                [&distinct](const std::string& id) { return distinct.contains(id); });
    return static_cast<int>(set->mandatoryDecorations.size()) - static_cast<int>(standing);
}

void BuyDecorationReminderFtueAction::OnEnter() {
    BlimksPlayerData& record = Record();
    const std::string location = record.CurrentCollectionLocationId;
    bool completed = false;
    for (const PlayerRequestLocationData& entry : record.playerLocations) {
        if (entry.locationId == location) {
            completed = entry.isRequested;
        }
    }
    const auto row = std::ranges::find_if(Rows, [&record](const Row& candidate) {
        return candidate.levelIndex == record.highestLevelCompletedIndex && !HasMarker(candidate.marker);
    });
    if (completed || row == std::end(Rows)) {
        Finish();
        return;
    }
    const bool isFirst = row == std::begin(Rows);
    const auto done = [this, row, isFirst] {
        UnlockInput();
        if (!isFirst) {
            RecordMarker(row->marker);
            Run(FinishSoon());
            return;
        }
        CollectionPanesController* panes = PanesController();
        HighlightStep(panes != nullptr ? panes->GetObjectOfFTUEPurchase_DecorationTab() : nullptr,
                      panes != nullptr ? panes->GetButtonOfFTUEPurchase_DecorationTab() : nullptr, [this, row] {
                          *CollectionHudHider::IsForceActive = false;
                          UnlockInput();
                          RecordMarker(row->marker);
                          Run(FinishSoon());
                      });
    };
    std::optional<std::vector<std::string>> data;
    if (row->levelIndex == Rows[1].levelIndex) {
        const std::optional<int> left = MandatoryDecorationsLeft(location);
        if (!left) {
            done();
            return;
        }
        data = std::vector<std::string>{std::to_string(*left)};
    }
    // A missing dialogue goes straight on: DialogueStep opens nothing for it.
    DialogueStep(row->dialogueId, row->popupKey, done, true, std::move(data));
}

Routine BuyDecorationReminderFtueAction::FinishSoon() {
    co_await Seconds(1);
    Finish();
}

// Tovik's missions

void ToviksQuestFTUEAction::OnEnter() {
    BlimksPlayerData& record = Record();
    IPopupService* popups = popupService();
    if (!QuestManager::IsUnlocked() || record.hasSeenQuestFtue || popups == nullptr) {
        Finish();
        return;
    }
    m_confirmPopup = popups->GetPopup<ConfirmPopup>("QuestFtuePopup");
    record.hasSeenQuestFtue = true;
    if (!m_confirmPopup) {
        Finish();
        return;
    }
    m_confirmPopup->ConfirmEvent.RemoveAll(this);
    m_confirmPopup->ConfirmEvent.Add(this, [this] { Confirmed(); });
    popups->OpenAndGoToFrontOfQueue(m_confirmPopup.Get());
}

void ToviksQuestFTUEAction::Confirmed() {
    IPopupService* popups = popupService();
    if (m_confirmPopup) {
        m_confirmPopup->ConfirmEvent.RemoveAll(this);
        popups->ClosePopup(m_confirmPopup.Get());
        m_confirmPopup = nullptr;
    }
    if (CollectionPanesController* panes = PanesController()) {
        panes->HandleMissionTabClick();
    }
    DialogueStep("ToviksQuestDialog", "CinematicBottomPopup", [this] { Finish(); }, false);
}

// The play button

void PlayButtonFTUEAction::Describe(Fields<PlayButtonFTUEAction>& fields) {
    fields.Add("downArrow", &PlayButtonFTUEAction::downArrow);
    fields.Add("localPositionForArrow", &PlayButtonFTUEAction::localPositionForArrow);
}

void PlayButtonFTUEAction::OnEnter() {
    if (HasMarker(Marker)) {
        Finish();
        return;
    }
    RecordMarker(Marker);
    SaveRecord();
    IPopupService* popups = popupService();
    if (downArrow && popups != nullptr) {
        m_arrow = Instantiate(downArrow, popups->AttachPoint());
        m_arrow->SetLocalPosition(localPositionForArrow);
        m_arrow->SetLocalScale(Vec2(1));
    }
    if (CollectionHudManager* shown = hud()) {
        shown->OpenFTUEPlayButtonPopup();
    }
    InputLocker::SetAllowedInputs(InputLocker::Inputs::PLAY_LEVEL);
    Analytics::Tutorial_Event("playButtonFTUE");
    if (m_arrow) {
        Run(RaiseArrow());
    }
}

Routine PlayButtonFTUEAction::RaiseArrow() {
    co_await NextFrame();
    while (popupService() != nullptr && popupService()->IsTransitioning()) {
        co_await NextFrame();
    }
    if (!m_arrow) {
        co_return;
    }
    // The popup service outlives the village: the arrow goes with the nudge that it points into, and is never left
    // pointing at the village once the nudge has gone.
    IPopupService* popups = popupService();
    auto* nudge = popups != nullptr ? popups->GetPopup<ConfirmPopup>("PressPlayFTUE") : nullptr;
    if (nudge == nullptr) {
        Destroy(m_arrow.Get());
        m_arrow = nullptr;
        co_return;
    }
    m_arrow->SetParent(nudge->GetNode(), true);
    m_arrow->SetAsLastSibling();
}

// The cards of placing and storing

void ShowCardFtueAction::OnEnter() {
    IPopupService* popups = popupService();
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>(PopupKey()) : nullptr;
    if (popup == nullptr) {
        Finish();
        return;
    }
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this] { Closed(); });
    popups->OpenAndCloseOthers(popup);
}

void ShowCardFtueAction::Closed() {
    IPopupService* popups = popupService();
    if (auto* popup = popups->GetPopup<ClosePopup>(PopupKey())) {
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
    }
    Finish();
}

// The berry bush

void BlimkberryFTUEAction::OnEnter() {
    const BlimksPlayerData& record = Record();
    if (!record.blimkberryFTUEShown && record.highestLevelCompletedIndex + 1 > 0) {
        SetNoFtue(false);
    }
    Finish();
}

// The older players' characters

const UpdateBlimksFTUEAction::Row UpdateBlimksFTUEAction::Rows[3] = {
    {MissionService::BruskUnlockLevelIndex, "BruskBlimk", {10, 10}},
    {MissionService::QuilloUnlockLevelIndex, "QuilloBlimk", {20, 20}},
    {MissionService::TumbelUnlockLevelIndex, "TumbelBlimk", {30, 30}},
};

void UpdateBlimksFTUEAction::OnEnter() {
    if (Preferences::GetInt(DeviceKey, 0) != 1) {
        BlimksPlayerData& record = Record();
        std::set<std::string> placed;
        for (const NpcPlacematData& placement : record.placematPositions.npcs) {
            placed.insert(placement.npcId);
        }
        const BlimkDatabase* catalogue = blimkDatabase();
        for (const Row& row : Rows) {
            if (row.levelIndex == record.highestLevelCompletedIndex && !placed.contains(std::string(row.npcId)) &&
                catalogue != nullptr) {
                record.AddNpcToInventory(std::string(row.npcId), *catalogue, false, "gymLocation", row.tile, true);
            }
        }
        Preferences::SetInt(DeviceKey, 1);
    }
    Finish();
}

// The wardrobe

void WardrobeUnlockFtueAction::OnEnter() {
    if (Record().highestLevelCompletedIndex + 2 < CollectionPanesController::WardrobeUnlockLevel() ||
        HasMarker(Marker)) {
        Finish();
        return;
    }
    DialogueStep("WardrobeFTUE_Dialog", "CinematicPopup", [this] {
        CollectionPanesController* panes = PanesController();
        HighlightStep(panes != nullptr ? panes->GetObjectOfFTUE_WardrobeTab() : nullptr,
                      panes != nullptr ? panes->GetButtonOfFTUE_WardrobeTab() : nullptr, [this] {
                          if (CollectionPanesController* shown = PanesController()) {
                              shown->HandleWardrobeTabClick();
                          }
                          DialogueStep("WardrobeFTUE2_Dialog", "CinematicBottomPopup", [this] {
                              RecordMarker(Marker);
                              UnlockInput();
                              Finish();
                          });
                      });
    });
}

} // namespace Vektal
