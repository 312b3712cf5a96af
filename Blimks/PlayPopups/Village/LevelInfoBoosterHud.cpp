/*
 * Ties three booster types to their buttons, fills the buttons from the player's record and turns
 * clicks into requests. A type's place in `Boosters` is its slot, and the same slot indexes the
 * input locks and the remembered and enforced flags, so all of these must keep one order.
 * `OnButtonClicked` only raises an event; the listener changes the state through `SetOn`.
 * `RememberToggles` and `ConsumeRememberedToggles` work as a pair to carry the active boosters
 * over an interruption.
 */
#include "Blimks/PlayPopups/Village/LevelInfoBoosterHud.h"

#include "Blimks/PlayPopups/Village/VillagePopupParts.h"
#include "publisher/Ads/Advertising.h"
#include "services/Constants/ConstantKeys.h"

#include "Blimks/Boosters/BoosterButton.h"
#include "Blimks/Level/LevelEntry.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Data/Fields.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Record/BlimksPlayerData.h"

namespace Vektal {

namespace {

/// No level reaches it: on a minimap level every booster is open.
constexpr int EveryBoosterOpen = 9999;

// One lock for each slot, in the order of `Boosters`. Reordering one list alone would lock the
// wrong button.
constexpr std::array<InputLocker::Inputs, 3> SlotLocks = {InputLocker::Inputs::STARSHOWERPREGAME,
                                                          InputLocker::Inputs::SUPERFILLPREGAME,
                                                          InputLocker::Inputs::MOREBUBBLESPREGAME};

} // namespace

void LevelInfoBoosterHud::Describe(Fields<LevelInfoBoosterHud>& fields) {
    fields.Add("m_starShower", &LevelInfoBoosterHud::m_starShower);
    fields.Add("m_superFill", &LevelInfoBoosterHud::m_superFill);
    fields.Add("m_moreBubbles", &LevelInfoBoosterHud::m_moreBubbles);
}

void LevelInfoBoosterHud::OnEnable() {
    for (std::size_t slot = 0; slot < Boosters.size(); ++slot) {
        if (BoosterButton* button = Button(Boosters[slot])) {
            // The slot is captured by value, because the loop variable is gone by the time of a
            // click.
            button->Clicked.Add(this, [this, slot] { OnButtonClicked(slot); });
        }
    }
}

void LevelInfoBoosterHud::OnDisable() {
    for (const BoosterType type : Boosters) {
        if (BoosterButton* button = Button(type)) {
            button->Clicked.RemoveAll(this);
        }
    }
}

std::size_t LevelInfoBoosterHud::Slot(BoosterType type) {
    // A type that is not in the list gives the list's size, 3. `Button` turns that into null, and
    // `EnforceActive` tests for it before it indexes its flags.
    return static_cast<std::size_t>(std::ranges::find(Boosters, type) - Boosters.begin());
}

BoosterButton* LevelInfoBoosterHud::Button(BoosterType type) const {
    switch (Slot(type)) {
    case 0:
        return m_starShower;
    case 1:
        return m_superFill;
    case 2:
        return m_moreBubbles;
    default:
        return nullptr;
    }
}

int LevelInfoBoosterHud::Count(BoosterType type) const {
    const BoosterButton* button = Button(type);
    // A missing button counts as 0, the same as an empty stock.
    return button != nullptr ? button->Quantity() : 0;
}

void LevelInfoBoosterHud::SetCount(BoosterType type, int count) const {
    if (BoosterButton* button = Button(type)) {
        button->SetQuantity(count);
    }
}

bool LevelInfoBoosterHud::IsOn(BoosterType type) const {
    const BoosterButton* button = Button(type);
    return button != nullptr && button->IsBoosterActive();
}

void LevelInfoBoosterHud::SetOn(BoosterType type, bool on) const {
    if (BoosterButton* button = Button(type)) {
        button->SetIsBoosterActive(on);
    }
}

void LevelInfoBoosterHud::UpdateInventoryCount() const {
    if (playerData == nullptr) {
        return;
    }
    const BoosterDatabase& boosters = *BoosterDatabase::Instance();
    const bool isMinimapLevel = LevelEntry::GetLevelConfiguration<bool>(LevelEntry::isMiniMapLevel, false);
    // The locks are asked with the level after the last one completed: a highest index of 9 asks
    // with 10. A minimap level asks with 9999 whatever the player's progress.
    const int unlockLevel = isMinimapLevel ? EveryBoosterOpen : playerData->highestLevelCompletedIndex + 1;
    // Both have to hold, a rewarded ad that is ready and the constant at 1. The answer is the same
    // for all three buttons, so it is worked out once.
    const bool videoGivesBoosters = Halvex::Advertising::IsPlacementReady(AdLocation::PRELEVELBOOSTER) &&
                                    VillagePopupParts::ConstantOr(ConstantKeys::PreLevelRewardedAdToggle, 0) == 1;
    for (const BoosterType type : Boosters) {
        BoosterButton* button = Button(type);
        if (button == nullptr) {
            continue;
        }
        button->SetQuantity(playerData->boosterInventory.GetQuantity(type));
        button->SetIsLocked(boosters.BoosterIsLocked(type, unlockLevel));
        button->SetRequiredLevelToBeatToUnlock(boosters.GetRequiredLevelToComplete(type));
        // The banner marks only boosters that have run out: with a stock of 1 it stays off even
        // when a video is ready.
        button->ToggleFreeBanner(videoGivesBoosters && playerData->boosterInventory.GetQuantity(type) < 1);
    }
}

void LevelInfoBoosterHud::RememberToggles() {
    for (std::size_t slot = 0; slot < Boosters.size(); ++slot) {
        // Each call overwrites all three flags, so only the latest state is kept.
        m_remembered[slot] = IsOn(Boosters[slot]);
    }
}

void LevelInfoBoosterHud::ConsumeRememberedToggles() {
    for (std::size_t slot = 0; slot < Boosters.size(); ++slot) {
        // The flag is read and cleared in one step, so a second call does not switch the booster
        // on again. One remembered as off is not switched off, only left as it is.
        if (std::exchange(m_remembered[slot], false)) {
            SetOn(Boosters[slot], true);
        }
        // Enforcement, unlike the remembered toggles, is not used up: it applies again on each
        // call until `ResetEnforcement`.
        if (BoosterButton* button = Button(Boosters[slot]); button != nullptr && m_enforced[slot]) {
            button->EnforceActive();
        }
    }
}

void LevelInfoBoosterHud::EnforceActive(BoosterType type) {
    const std::size_t slot = Slot(type);
    if (slot < Boosters.size()) {
        // The flag is set even when the button is missing. Where there is one, it is also forced
        // on at once, without waiting for the next consume.
        m_enforced[slot] = true;
        if (BoosterButton* button = Button(type)) {
            button->EnforceActive();
        }
    }
}

void LevelInfoBoosterHud::OnButtonClicked(std::size_t slot) const {
    // While a slot's input is locked the click is dropped, not kept for later.
    if (InputLocker::IsLocked(SlotLocks[slot])) {
        return;
    }
    switch (slot) {
    case 0:
        StarShowerToggleRequested.Invoke();
        break;
    case 1:
        SuperFillToggleRequested.Invoke();
        break;
    // Only slots 0 to 2 are bound in `OnEnable`, so this is slot 2, more bubbles.
    default:
        MoreBubblesRequested.Invoke();
        break;
    }
}

} // namespace Vektal
