/*
 * Shows one item's icon and quantity, and plays a sound as the intro starts. SetQuantity and
 * SetPrefixWithX both store their value and then rebuild the text from the two fields, so they can
 * be called in either order. The extra close button shares the close handler with the rest of the
 * popup.
 */
#include "Blimks/BasePopups/PurchaseSuccessPopup.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"

namespace Vektal {

void PurchaseSuccessPopup::Describe(Fields<PurchaseSuccessPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_extraCloseButton", &PurchaseSuccessPopup::m_extraCloseButton);
    fields.Add("m_coinQuantityText", &PurchaseSuccessPopup::m_coinQuantityText);
    fields.Add("m_itemImage", &PurchaseSuccessPopup::m_itemImage);
    fields.Add("m_purchaseSFX", &PurchaseSuccessPopup::m_purchaseSFX);
    fields.Add("m_prefixWithX", &PurchaseSuccessPopup::m_prefixWithX);
}

void PurchaseSuccessPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_extraCloseButton, &PurchaseSuccessPopup::OnCloseClicked);
}

void PurchaseSuccessPopup::OnDisable() {
    // Undone in the reverse order of OnEnable: the extra button first, then the base.
    StopListening(m_extraCloseButton, &PurchaseSuccessPopup::OnCloseClicked);
    ClosePopup::OnDisable();
}

void PurchaseSuccessPopup::FillWithSampleData() {
    SetProductIcon(Sprite::Get("Icons/Heart"));
    // Two is the smallest quantity that shows the text; with one it would be hidden.
    SetQuantity(2);
}

void PurchaseSuccessPopup::SetQuantity(int quantity) {
    m_coinQuantity = quantity;
    RefreshText();
}

void PurchaseSuccessPopup::SetPrefixWithX(bool prefixWithX) {
    m_prefixWithX = prefixWithX;
    RefreshText();
}

void PurchaseSuccessPopup::SetProductIcon(const Sprite& icon) {
    m_itemImage->SetSprite(icon);
}

void PurchaseSuccessPopup::RefreshText() {
    // A quantity of 1 or less hides the text, though it is still written. A quantity of 3 shows
    // "x3" with the prefix and "3" without it.
    m_coinQuantityText->GetNode()->SetActive(m_coinQuantity > 1);
    m_coinQuantityText->SetText((m_prefixWithX ? "x" : "") + Localization::ConvertInt(m_coinQuantity));
}

void PurchaseSuccessPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // The sound is optional: without a clip the popup opens silently.
    if (m_purchaseSFX) {
        AudioManager::Instance()->PlaySoundEffect(m_purchaseSFX);
    }
}

} // namespace Vektal
