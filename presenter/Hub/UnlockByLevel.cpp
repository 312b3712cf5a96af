/*
 * Gates interface elements by comparing the player's current level with a required one. One
 * component takes that level from a row of the `UnlockList`, the other from its own field. Both
 * compare once, in `Start`, so a level reached later does not show until `Start` runs on a new
 * instance.
 */
#include "presenter/Hub/UnlockByLevel.h"

#include "Blimks/Boosters/BoosterButton.h"
#include "BubbleShooterFramework/Views/ToolTipBase.h"
#include "engine/Data/Fields.h"
#include "engine/UI/Containers/Tab.h"
#include "model/Hub/EconomyTables.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void UnlockByLevel::Describe(Fields<UnlockByLevel>& fields) {
    fields.Add("unlockData", &UnlockByLevel::m_unlockData);
}

// The required level itself counts as reached: 10 unlocks at 10. A name without a row is logged
// and treated as locked, so the caller gets no exception.
bool UnlockByLevel::IsUnlocked(std::string_view unlockName) {
    try {
        const UnlockData* unlock = HubScriptableObject::Get<UnlockList>()->LoadUnlockDataById(unlockName);
        return PlayerDataManager::Instance()->CurrentPlayerLevel >= unlock->LevelUnlock;
    } catch (const DataError&) {
        Log::Error("Unlock {} not found", unlockName);
        return false;
    }
}

void UnlockByLevel::Start() {
    GetComponent<UIContainer>()->SetVisible(IsUnlocked(m_unlockData->dataName));
}

void UnlockTabByLevel::Describe(Fields<UnlockTabByLevel>& fields) {
    fields.Add("unlockLevel", &UnlockTabByLevel::m_unlockLevel);
    fields.Add("lock", &UnlockTabByLevel::m_lock);
}

void UnlockTabByLevel::Start() {
    const bool unlocked = PlayerDataManager::Instance()->CurrentPlayerLevel >= m_unlockLevel;
    GetComponent<Tab>()->SetInteractable(unlocked);
    if (m_lock) {
        m_lock->SetActive(!unlocked);
    }
}

void UnlockTabByLevel::OnPointerClick(const PointerEvent& event) {
    // A tap on an open tab gives no hint. With an unlock level of 10, the hint names level 9.
    if (event.button == MouseButton::Left && !GetComponent<Tab>()->IsInteractable()) {
        // The level that must be beaten is the one before. The hint goes as soon as the player does anything else:
        // taps elsewhere, scrolls the map or picks another tab.
        if (ToolTipBase* tip = BoosterButton::ShowLockedTooltip(m_unlockLevel - 1, *GetNode())) {
            tip->HideOnNextInput();
        }
    }
}

} // namespace Vektal
