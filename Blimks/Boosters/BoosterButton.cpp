/*
 * Shows one booster's stock, lock and highlight, and turns a tap into either Clicked or the
 * tooltip for a locked booster. The setters for lock and quantity both lead to UpdateQuantityPlus,
 * which derives the visible parts from the two fields. The highlight has a path of its own, as it
 * may have to wait for its parent to show, and once it is enforced and on it blocks both further
 * changes and taps.
 */
#include "Blimks/Boosters/BoosterButton.h"

#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "publisher/Sdk/CoroutineRunner.h"

namespace Vektal {

void BoosterButton::Describe(Fields<BoosterButton>& fields) {
    fields.Add("m_button", &BoosterButton::m_button);
    fields.Add("m_quantityText", &BoosterButton::m_quantityText);
    fields.Add("m_buyMorePlus", &BoosterButton::m_buyMorePlus);
    fields.Add("m_quantityBackground", &BoosterButton::m_quantityBackground);
    fields.Add("m_boosterActiveHighlight", &BoosterButton::m_boosterActiveHighlight);
    fields.Add("m_lockedArt", &BoosterButton::m_lockedArt);
    fields.Add("m_unlockedArt", &BoosterButton::m_unlockedArt);
    fields.Add("m_lockedTooltipPosition", &BoosterButton::m_lockedTooltipPosition);
}

void BoosterButton::OnEnable() {
    m_button->ClickEvent.Add(this, &BoosterButton::HandleButtonClick);
    m_enforcedActive = false;
    // Directly, so that a highlight that is waiting for this moment still comes.
    m_boosterActiveHighlight->SetActive(false);
    UpdateQuantityPlus();
}

void BoosterButton::OnDisable() {
    if (m_button) {
        m_button->ClickEvent.Remove(this, &BoosterButton::HandleButtonClick);
    }
}

void BoosterButton::SetIsLocked(bool isLocked) {
    m_isLocked = isLocked;
    // Both pieces of lock art are optional, unlike the nodes that UpdateQuantityPlus uses.
    if (m_unlockedArt) {
        m_unlockedArt->SetActive(!isLocked);
    }
    if (m_lockedArt) {
        m_lockedArt->SetActive(isLocked);
    }
    UpdateQuantityPlus();
}

void BoosterButton::SetQuantity(int quantity) {
    if (std::exchange(m_quantity, quantity) != quantity) {
        UpdateQuantityPlus();
    }
}

// When locked, the plus, the background and the number are all hidden. Unlocked with 0 in stock,
// the plus shows on the background; with 3, the number "3" takes its place.
void BoosterButton::UpdateQuantityPlus() const {
    m_buyMorePlus->SetActive(!m_isLocked && m_quantity < 1);
    m_quantityBackground->SetActive(!m_isLocked);
    m_quantityText->SetText(std::to_string(m_quantity));
    m_quantityText->GetNode()->SetActive(!m_isLocked && m_quantity > 0);
}

void BoosterButton::SetIsBoosterActive(bool isActive) {
    if (IsHeldActive()) {
        return;
    }
    // Ends an earlier wait first. Otherwise a highlight that was switched off in the meantime
    // would come on as soon as its parent showed.
    m_pendingHighlight.Stop();
    // The parent is tested, not the highlight, which is itself inactive until it is switched on.
    if (isActive && !m_boosterActiveHighlight->Parent()->IsActiveInHierarchy()) {
        // Not on this button, which may be what is hidden.
        m_pendingHighlight = CoroutineRunner::Instance()->StartRoutine(HighlightWhenShown());
    } else {
        m_boosterActiveHighlight->SetActive(isActive);
    }
}

Routine BoosterButton::HighlightWhenShown() {
    // The routine runs on the CoroutineRunner and can outlast this button. It therefore keeps its
    // own reference, uses no member after this line, and tests the reference again after each
    // frame.
    const Ref<Node> highlight = m_boosterActiveHighlight;
    while (highlight && !highlight->Parent()->IsActiveInHierarchy()) {
        co_await NextFrame();
    }
    if (highlight) {
        highlight->SetActive(true);
    }
}

void BoosterButton::HandleButtonClick() {
    // The lock is checked first, so a locked booster explains itself even while the input BOOST is
    // locked.
    if (m_isLocked) {
        ShowLockedTooltip(m_requiredLevelToBeatToUnlock, *TooltipAnchor());
    } else if (!InputLocker::IsLocked(InputLocker::Inputs::BOOST) && !IsHeldActive()) {
        Clicked.Invoke();
    }
}

ToolTipBase* BoosterButton::ShowLockedTooltip(int requiredLevel, const Node& over) {
    ToolTipService* service = ToolTipService::Instance();
    auto* tip = service != nullptr ? service->GetToolTip<ToolTipText>("BoosterLockedToolTip") : nullptr;
    // A tooltip is found only through a service, so this one test covers both pointers.
    if (tip != nullptr) {
        tip->SetText("DecorationSubTabLocked_Text", {std::to_string(requiredLevel)});
        service->OpenOver(tip, over);
    }
    return tip;
}

} // namespace Vektal
