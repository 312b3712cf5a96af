/*
 * Shows one character for sale and turns presses on its buttons into a purchase or a cancel.
 * SetData stores the row, its price and the list cell it came from, then RefreshView activates the
 * card and fills it in. A press on buy passes a chain of checks before any berries are spent, and
 * the outcome reaches the pane through the card's events. The stored row and price stay in force
 * until the next SetData.
 */
#include "Blimks/Village/Panes/Characters/BlimkDetailView.h"

#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Panes/VillagePurchase.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

void BlimkDetailView::Describe(Fields<BlimkDetailView>& fields) {
    fields.Add("m_npcImage", &BlimkDetailView::m_npcImage);
    fields.Add("m_npcName", &BlimkDetailView::m_npcName);
    // The key "m_npcPrice" binds the text slot, whose member ends in an underscore; `m_npcPrice`
    // without it is the number that is charged.
    fields.Add("m_npcPrice", &BlimkDetailView::m_npcPrice_);
    fields.Add("m_buyButton", &BlimkDetailView::m_buyButton);
    fields.Add("m_cancelButton", &BlimkDetailView::m_cancelButton);
    fields.Add("m_blimksThumbnailDatabase", &BlimkDetailView::m_blimksThumbnailDatabase);
    fields.Method("ForceBuyButtonClick", &BlimkDetailView::ForceBuyButtonClick);
    fields.Method("ForcePriceForFTUE", &BlimkDetailView::ForcePriceForFTUE);
    fields.Method("CancelButtonClick", &BlimkDetailView::CancelButtonClick);
}

void BlimkDetailView::Start() {
    if (!m_opened) {
        HideView();
    }
}

void BlimkDetailView::OnEnable() {
    if (m_buyButton) {
        m_buyButton->ClickEvent.Add(this, &BlimkDetailView::HandleBuyButtonClick);
    }
    if (m_cancelButton) {
        m_cancelButton->ClickEvent.Add(this, &BlimkDetailView::HandleCancelButtonClick);
    }
}

// Undoes OnEnable; otherwise each time the card is shown again would add another handler, and one
// press would buy more than once.
void BlimkDetailView::OnDisable() {
    for (Button* button : {m_buyButton.Get(), m_cancelButton.Get()}) {
        if (button != nullptr) {
            button->ClickEvent.RemoveAll(this);
        }
    }
}

void BlimkDetailView::SetData(const BlimksItemData& row, NpcItemView* cell) {
    m_npcData = row.blimkData;
    // A row without character data gets price 0, which the buy handler refuses.
    m_npcPrice = m_npcData != nullptr ? m_npcData->price : 0;
    m_npcItemView = cell;
    m_blimkItemData = row;
    RefreshView();
}

// The flag is set first, so that a Start that comes after this call leaves the card open.
void BlimkDetailView::RefreshView() {
    m_opened = true;
    GetNode()->SetActive(true);
    StartRoutine(Display());
}

void BlimkDetailView::HideView() {
    GetNode()->SetActive(false);
}

Routine BlimkDetailView::Display() {
    if (m_npcData != nullptr) {
        if (m_npcName) {
            m_npcName->SetText(Localization::GetText(m_npcData->nameLocalizationId));
        }
        if (m_npcPrice_) {
            m_npcPrice_->SetText(Localization::ConvertInt(m_npcPrice));
        }
        if (m_npcImage && m_blimksThumbnailDatabase) {
            m_npcImage->SetOverrideSprite(m_blimksThumbnailDatabase->GetSprite(m_npcData->id));
        }
    }
    co_await NextFrame();
}

bool BlimkDetailView::CanUserPurchase() const {
    // Having exactly the price is enough: 50 berries buy a character that costs 50.
    return BlimksSaveService::Instance() != nullptr &&
           BlimksSaveService::Record().GetUnadjustedBlimkBerries() >= m_npcPrice;
}

void BlimkDetailView::HandleBuyButtonClick() {
    if (m_npcData == nullptr || BlimksSaveService::Instance() == nullptr) {
        return;
    }
    // A character is owned once: a card left open on one that has been owned since sells nothing.
    const std::vector<std::string>& owned = BlimksSaveService::Record().unlockedNPCs;
    // A price of zero or less is handled like an owned character: the card closes as a cancel and
    // nothing is spent.
    if (std::ranges::find(owned, m_npcData->id) != owned.end() || m_npcPrice <= 0) {
        HideView();
        CancelButtonAction.Invoke();
        return;
    }
    // Checked before the purchase, since without a handler the berries would go and no character
    // would come.
    if (!GrantAction.HasHandlers()) {
        Log::Error("Nothing would grant {}; it is not bought", m_npcData->id);
        return;
    }
    if (!CanUserPurchase()) {
        // The notice is placed at the buy button, or at the card itself when that slot is unset.
        // The card stays open.
        ShowNotEnoughCurrencyAction.Invoke(m_buyButton ? m_buyButton->GetNode()->Position() : GetNode()->Position());
        return;
    }
    VillagePurchase purchase;
    purchase.price = m_npcPrice;
    purchase.berryEffector = BerryEffector::BLIMKPURCHASE;
    purchase.details = m_npcData->id;
    // A copy, so that a handler which gives the card another character does not change what is
    // being bought.
    const BlimksItemData row = m_blimkItemData;
    purchase.Buy([this, &row] { GrantAction.Invoke(row); });
    if (m_npcItemView) {
        m_npcItemView->ShowPlaceButton();
        m_npcItemView->IncrementQuanity();
    }
    // The card is hidden before the event, so handlers find it closed and may open it again
    // without having it hidden after them.
    NpcItemView* cell = m_npcItemView.Get();
    HideView();
    BuyButtonAction.Invoke(row, cell);
}

// The two events differ in time: CancelButtonAction fires while the card is still up, CancelEvent
// once it is hidden.
void BlimkDetailView::HandleCancelButtonClick() {
    CancelButtonAction.Invoke();
    HideView();
    CancelEvent.Invoke();
}

// Changes the text only. The price charged stays `m_npcPrice`, and the next Display writes the
// real price back.
void BlimkDetailView::ForcePriceForFTUE(const std::string& text) {
    if (m_npcPrice_) {
        m_npcPrice_->SetText(text);
    }
}

} // namespace Vektal
