/*
 * Fills a purchase card from one decoration row and turns its buttons into a purchase or a cancel.
 * SetData stores the row, its price and the cell, then RefreshView shows the node and starts
 * Display, which writes the labels and asks for the picture. A buy click passes the berry check
 * before BuyButtonClick runs the purchase, and both a purchase attempt and a cancel end in
 * HideView, which removes the picture and deactivates the node.
 */
#include "Blimks/Village/Panes/Decorations/DecorationDetailView.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Panes/VillagePurchase.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void DecorationDetailView::Describe(Fields<DecorationDetailView>& fields) {
    fields.Add("m_npcPlacement", &DecorationDetailView::m_npcPlacement);
    fields.Add("m_npcName", &DecorationDetailView::m_npcName);
    // The key lacks the trailing underscore of the member: this is the price label, while the
    // member without the underscore is the number that is checked and spent.
    fields.Add("m_npcPrice", &DecorationDetailView::m_npcPrice_);
    fields.Add("m_buyButton", &DecorationDetailView::m_buyButton);
    fields.Add("m_cancelButton", &DecorationDetailView::m_cancelButton);
}

void DecorationDetailView::Start() {
    GetNode()->SetActive(false);
}

void DecorationDetailView::OnEnable() {
    if (m_buyButton) {
        m_buyButton->ClickEvent.Add(this, &DecorationDetailView::HandleBuyButtonClick);
    }
    if (m_cancelButton) {
        m_cancelButton->ClickEvent.Add(this, &DecorationDetailView::HandleCancelButtonClick);
    }
}

void DecorationDetailView::OnDisable() {
    if (m_buyButton) {
        m_buyButton->ClickEvent.Remove(this, &DecorationDetailView::HandleBuyButtonClick);
    }
    if (m_cancelButton) {
        m_cancelButton->ClickEvent.Remove(this, &DecorationDetailView::HandleCancelButtonClick);
    }
}

void DecorationDetailView::SetData(DecorationItemRow decorationItemData, NpcItemView* npcItemView) {
    // Price and data are read before the row is moved into the member, since the move leaves the
    // parameter empty. A null row gives price 0 and no data, and BuyButtonClick then buys nothing.
    m_npcPrice = decorationItemData ? decorationItemData->npcItemPrice : 0;
    m_npcData = decorationItemData ? decorationItemData->decorationData : nullptr;
    m_npcItemView = npcItemView;
    m_decorationItemData = std::move(decorationItemData);
    RefreshView();
}

void DecorationDetailView::RefreshView() {
    GetNode()->SetActive(true);
    // Ends a Display still running for the previous row before the next one starts.
    StopAllRoutines();
    StartRoutine(Display());
}

Routine DecorationDetailView::Display() {
    if (m_npcData) {
        if (m_npcName) {
            m_npcName->SetText(Localization::GetText(m_npcData->nameLocalizationId));
        }
        // Must come before the request below: it removes the first child, which has to be the old
        // picture and not the new one.
        DestroyExistingDecoration();
        // A copy of the id, so that the callback can use it whatever row the card holds by the
        // time the graphic arrives.
        const std::string id = m_npcData->id;
        CollectionNpcGraphicLoader::GetGraphicInstance(
            id,
            [id](CollectNpcGraphicController* graphic) {
                if (graphic != nullptr) {
                    graphic->SetSprite(CollectionNpcGraphicLoader::GetDecorationPictureSprite(id));
                }
            },
            m_npcPlacement);
    }
    if (m_npcPrice_) {
        m_npcPrice_->SetText(Localization::ConvertInt(m_npcPrice));
    }
    co_await NextFrame();
}

bool DecorationDetailView::CanUserPurchase() const {
    // Exact cover is enough: at a price of 50, 50 berries pass and 49 do not.
    return BlimksSaveService::Record().GetUnadjustedBlimkBerries() >= m_npcPrice;
}

void DecorationDetailView::HandleBuyButtonClick() {
    if (!CanUserPurchase()) {
        // The card stays open here, since HideView is not reached. Without a buy button the
        // position is a default Vec2.
        ShowNotEnoughCurrency(m_buyButton ? m_buyButton->GetNode()->Position() : Vec2());
        return;
    }
    BuyButtonClick();
}

// Makes no berry check of its own; HandleBuyButtonClick does that first. The card is hidden
// whatever the outcome.
void DecorationDetailView::BuyButtonClick() {
    // The berries go only when there is a decoration to grant and someone to grant it: spending, granting and saving
    // are one step, with nothing that saves in between.
    if (m_npcData == nullptr || m_npcData->id.empty()) {
        Log::Warning("The decoration card holds no decoration; nothing is bought");
    } else if (!BuyButtonAction.HasHandlers()) {
        Log::Error("Nothing would grant {}; it is not bought", m_npcData->id);
    } else {
        const VillagePurchase purchase{
            .price = m_npcPrice, .berryEffector = BerryEffector::DECORPURCHASE, .details = m_npcData->id};
        // Row and cell are held in locals, so a handler that gives the card another row during the
        // purchase does not change what this purchase passes on.
        const DecorationItemRow row = m_decorationItemData;
        NpcItemView* cell = m_npcItemView.Get();
        const bool bought = purchase.Buy([&] {
            if (cell != nullptr) {
                cell->ShowPlaceButton();
                cell->IncrementQuanity();
            }
            BuyButtonAction.Invoke(row, cell);
        });
        if (!bought) {
            Log::Warning("{} could not be bought", m_npcData->id);
        }
    }
    HideView();
}

void DecorationDetailView::HandleCancelButtonClick() {
    CancelButtonAction.Invoke();
    HideView();
    CancelEvent.Invoke();
}

void DecorationDetailView::SetCancelShown(bool shown) {
    if (m_cancelButton) {
        m_cancelButton->GetNode()->SetActive(shown);
    }
}

void DecorationDetailView::HideView() {
    DestroyExistingDecoration();
    GetNode()->SetActive(false);
}

// Takes away one child at most, the first; an empty placement is left alone.
void DecorationDetailView::DestroyExistingDecoration() {
    if (m_npcPlacement && m_npcPlacement->ChildCount() > 0) {
        DestroyImmediate(m_npcPlacement->Children().front());
    }
}

// Lasts until Display next runs, which writes the real price over it.
void DecorationDetailView::ForcePriceForFTUE(const std::string& forcedValue) {
    if (m_npcPrice_) {
        m_npcPrice_->SetText(forcedValue);
    }
}

} // namespace Vektal
