/*
 * Prepares a level popup's pre-level boosters. `Awake` locks or opens each button by the player's
 * level and shows the random booster's button only if its video is allowed. After that,
 * `SetBooster` can choose one on the player's behalf.
 */
#include "presenter/LevelPopups/BoosterChoiceView.h"

#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Hub/EconomyTables.h"
#include "presenter/Hub/UnlockByLevel.h"
#include "presenter/LevelPopups/BoosterQuantityController.h"
#include "publisher/MapHub/AdManager.h"

namespace Vektal {

void BoosterChoiceView::Choice::Describe(Fields<Choice>& fields) {
    fields.Add("id", &Choice::id);
    fields.Add("unlock", &Choice::unlock);
    fields.Add("button", &Choice::button);
}

void BoosterChoiceView::Describe(Fields<BoosterChoiceView>& fields) {
    fields.Base<LevelPopupView>();
    fields.Add("choices", &BoosterChoiceView::m_choices);
    fields.Add("randomBoosterButton", &BoosterChoiceView::m_randomBoosterButton);
}

// Not at the start, which would undo what the opener does in between: block a booster, or hide the video's button.
void BoosterChoiceView::Awake() {
    // The base class is set up first, then the buttons.
    LevelPopupView::Awake();
    SetBoosters();
    m_randomBoosterButton->SetActive(AdManager::Instance()->CheckRequirements(AdPlacement::PrelevelPopup));
}

void BoosterChoiceView::SetBoosters() const {
    for (const Choice& choice : m_choices) {
        const bool isUnlocked = UnlockByLevel::IsUnlocked(choice.unlock);
        // Needed for the label on the lock. Each choice's `unlock` must therefore name a row of
        // the `UnlockList`.
        const int level = HubScriptableObject::Get<UnlockList>()->LoadUnlockDataById(choice.unlock)->LevelUnlock;
        choice.button->GetComponent<BoosterQuantityController>()->ShowLock(!isUnlocked, level);
        choice.button->SetInteractable(isUnlocked);
    }
}

void BoosterChoiceView::SetBooster(std::string_view boosterId, bool blocked) const {
    const auto choice = std::ranges::find(m_choices, boosterId, &Choice::id);
    // An unknown id changes nothing.
    if (choice == m_choices.end()) {
        return;
    }
    // Runs the same listeners as a tap. The block follows only afterwards, so the choice is
    // already made when the button stops taking taps.
    choice->button->ClickEvent.Invoke();
    if (blocked) {
        choice->button->SetInteractable(false);
    }
}

} // namespace Vektal
