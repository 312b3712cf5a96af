/*
 * Shows one special sale inside a pane and carries its purchase through. ShowFirstSale picks the
 * sale, stores it, activates the panel and calls Init, which draws texts, prices, entries and the
 * countdown from the stored copy. Buy hands callbacks to the buyer: one makes the summary and the
 * reward, one unlocks the characters and decorations, and OnBought gets the result. The summary
 * made for the grant is kept in m_summary, so that the thanks popup can use it afterwards.
 */
#include "Blimks/Store/Sales/CollectionSpecialSale.h"

#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Store/CoinStore/CoinStoreBundleButton.h"
#include "Blimks/Store/PurchaseCompletePopup.h"
#include "Blimks/Store/Sales/SaleGoods.h"
#include "Blimks/Village/Costumes/CostumeData.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "BubbleShooterFramework/Deferred/TPImageEx.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// The sale, the summary and the timer handle are run-time state and are not listed.
void CollectionSpecialSale::Describe(Fields<CollectionSpecialSale>& fields) {
    fields.Add("m_titleText", &CollectionSpecialSale::m_titleText);
    fields.Add("m_mainText", &CollectionSpecialSale::m_mainText);
    fields.Add("m_secondaryText", &CollectionSpecialSale::m_secondaryText);
    fields.Add("m_timer", &CollectionSpecialSale::m_timer);
    fields.Add("m_priceText", &CollectionSpecialSale::m_priceText);
    fields.Add("m_oldPriceText", &CollectionSpecialSale::m_oldPriceText);
    fields.Add("m_backgroundImage", &CollectionSpecialSale::m_backgroundImage);
    fields.Add("m_buyButton", &CollectionSpecialSale::m_buyButton);
    fields.Add("blimkTemplatesContent", &CollectionSpecialSale::blimkTemplatesContent);
    fields.Add("blimkTemplate", &CollectionSpecialSale::blimkTemplate);
    fields.Add("m_thumbnailDatabase", &CollectionSpecialSale::m_thumbnailDatabase);
    fields.Add("m_labelPrefix", &CollectionSpecialSale::m_labelPrefix);
}

// `placed` is a pointer to a bool member of the sale, so each pane names the flag that puts a sale
// in its place. The first match in the order of the current sales wins.
void CollectionSpecialSale::ShowFirstSale(CollectionSpecialSale* panel, bool SpecialSaleData::* placed) {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (panel == nullptr) {
        return;
    }
    // Hidden before the saves are looked at, so a panel with no sale to show does not keep an old
    // one on screen.
    panel->GetNode()->SetActive(false);
    if (saves == nullptr) {
        return;
    }
    for (const SpecialSaleData& sale : saves->GetPlayerData().GetAllCurrentSpecialSales()) {
        if (sale.*placed) {
            // The order matters: Init returns at once without data, and it starts the countdown
            // only on an active node.
            panel->SetData(sale);
            panel->GetNode()->SetActive(true);
            panel->Init();
            return;
        }
    }
}

void CollectionSpecialSale::OnEnable() {
    if (m_buyButton) {
        m_buyButton->ClickEvent.Add(this, &CollectionSpecialSale::Buy);
    }
}

void CollectionSpecialSale::OnDisable() {
    if (m_buyButton) {
        m_buyButton->ClickEvent.RemoveAll(this);
    }
    // Init starts the countdown again when the panel is next shown.
    m_timerRoutine.Stop();
}

void CollectionSpecialSale::Init() {
    if (!m_specialSaleData) {
        return;
    }
    const SpecialSaleData& sale = *m_specialSaleData;
    SpecialSaleViews::SetTexts(sale, m_titleText.Get(), m_mainText.Get(), m_secondaryText.Get());
    SpecialSaleViews::SetBackground(m_backgroundImage.Get(), sale.collectionImageUrl, sale.collectionTextUrl,
                                    sale.collectionNameUrl, true);
    // Without an address for the picture the image gets a white, opaque tint, which leaves its own
    // colours unchanged.
    if (m_backgroundImage && sale.collectionImageUrl.empty()) {
        if (Image* image = m_backgroundImage->GetNode()->GetComponent<Image>()) {
            image->SetColor(Color(1, 1, 1, 1));
        }
    }
    SpecialSaleViews::SetPrices(sale, m_priceText.Get(), m_oldPriceText.Get());
    if (m_timer) {
        // Written once here, since RunTimer waits a second before its first update. The old
        // routine is stopped so that calling Init again does not leave two running.
        SetTimer();
        m_timerRoutine.Stop();
        if (GetNode()->IsActiveInHierarchy()) {
            m_timerRoutine = StartRoutine(RunTimer());
        }
    }
    DrawEntries();
}

// Needs both the sale and the timer text; Init checks them before it calls this or starts the
// routine.
void CollectionSpecialSale::SetTimer() {
    const TimeSpan left = m_specialSaleData->EndTime() - Clock::UtcNow();
    m_timer->SetText(Localization::GetText(m_labelPrefix) + " " + CountdownText(left));
}

// With 2.5 seconds left it writes after about 1, 2 and 3 seconds. The last of these falls just
// after the end, so the text does not stop at a time still to run.
Routine CollectionSpecialSale::RunTimer() {
    while (Clock::UtcNow() < m_specialSaleData->EndTime()) {
        co_await Seconds(1);
        SetTimer();
    }
}

void CollectionSpecialSale::DrawEntries() {
    // Earlier entries go first, or a second Init would show the goods twice.
    SpecialSaleViews::RemoveEntries(blimkTemplatesContent.Get(), 1);
    const SpecialSaleData& sale = *m_specialSaleData;
    SpecialSaleViews::DrawCharacters(sale, blimkTemplate.Get(), blimkTemplatesContent.Get(), m_thumbnailDatabase.Get());
    const CostumesManager* wardrobe = CostumesManager::Instance();
    if (wardrobe == nullptr || !blimkTemplate || !blimkTemplatesContent) {
        return;
    }
    for (const std::string& costumeId : sale.costumes) {
        const CostumeData* costume = wardrobe->GetCostumeData(costumeId);
        // A costume that the wardrobe does not know gets no entry, and the rest are still drawn.
        if (costume == nullptr) {
            continue;
        }
        Node* copy = Clone(*blimkTemplate->GetNode(), blimkTemplatesContent.Get());
        // The copy takes over the template's state, which may be inactive.
        copy->SetActive(true);
        auto* entry = copy->GetComponent<CoinStoreButtonBundleItem>();
        entry->SetCostumeIcon(true);
        entry->SetSprite(wardrobe->GetCostumeThumbnail(costumeId), false);
        // The place for the amount carries the costume's name, as a costume has no count.
        entry->SetQuantity(Localization::GetText(costume->localizedKey));
    }
}

// Depends on what the player owns at the time of the call. With costumes A and B on sale and A
// owned, only B is listed; after the grant neither would be.
StoreItemData CollectionSpecialSale::Summary(const SpecialSaleData& sale) {
    StoreItemData summary(StoreItemData::DataType::BUNDLE);
    summary.boosterQuantityData = sale.GetItemsFromSale();
    // Without the catalogue the ids cannot be told apart by kind, so none is listed. The goods and
    // costumes are not affected.
    if (const BlimkDatabase* catalogue = BlimkDatabase::Instance()) {
        for (const std::string& id : sale.npcUnlock) {
            switch (catalogue->GetNpcType(id)) {
            case NpcType::BLIMK:
                summary.blimkIdList.push_back(id);
                break;
            case NpcType::DECORATION:
                // Assigned rather than added up, so an id that appears twice still counts once.
                summary.decorationIdList[id] = 1;
                break;
            case NpcType::OTHER:
                break;
            }
        }
    }
    const CostumesManager* wardrobe = CostumesManager::Instance();
    const std::vector<std::string>* owned = wardrobe != nullptr ? wardrobe->GetPlayerOwnedCostumes() : nullptr;
    for (const std::string& costume : sale.costumes) {
        // With no list of owned costumes, each costume counts as new.
        if (owned == nullptr || std::ranges::find(*owned, costume) == owned->end()) {
            summary.costumesIdList.push_back(costume);
        }
    }
    return summary;
}

// Takes the costumes from the summary and not from the sale, so what is given matches what is
// shown and an owned costume is not given again.
RewardData CollectionSpecialSale::Reward(const SpecialSaleData& sale, const StoreItemData& summary) {
    RewardData reward = SaleGoods::FromSpecialSale(sale);
    for (const std::string& costume : summary.costumesIdList) {
        reward.boosters.emplace_back(BoosterType::NpcCostume, costume);
    }
    return reward;
}

void CollectionSpecialSale::Buy() {
    if (!m_specialSaleData) {
        return;
    }
    // A copy for the callbacks to capture: they run later, when SetData may already have put
    // another sale in the panel.
    const SpecialSaleData sale = *m_specialSaleData;
    m_buyer.Buy(
        *this, sale, [this](bool granted) { OnBought(granted); },
        [this, sale] {
            // Made before the grant, while the costumes that it gives are not owned yet: the thanks shows the same.
            m_summary = Summary(sale);
            return Reward(sale, m_summary);
        },
        [sale](BlimksPlayerData&) {
            // Unlocked alone, a bought decoration could never be placed: it goes into the inventory too.
            RewardData unlocked;
            for (const std::string& npc : sale.npcUnlock) {
                unlocked.boosters.emplace_back(BoosterType::NPCUnlock, 1, npc);
            }
            RewardActions::StoreUnlockedItems(unlocked);
        });
}

void CollectionSpecialSale::OnBought(bool granted) {
    IPopupService* popups = NewPopupService::Instance();
    if (!granted) {
        // The callback gets the component passed as the first argument, which is this panel, so
        // the cast holds. It drops the close handlers before closing, so that closing cannot lead
        // back into it.
        m_failPopup = SpecialSaleViews::OpenFailPopup(*this, true, [](Component& self) {
            auto& panel = static_cast<CollectionSpecialSale&>(self);
            panel.m_failPopup->CloseEvent.RemoveAll(&panel);
            NewPopupService::Instance()->ClosePopup(panel.m_failPopup.Get());
            panel.m_failPopup = nullptr;
        });
        return;
    }
    const SpecialSaleData& sale = *m_specialSaleData;
    items = sale.GetItemsFromSale();
    // Granted and saved already; the costumes the player owned before are neither shown nor given.
    if (auto* complete = popups->GetPopup<PurchaseCompletePopup>(SpecialSaleViews::CompletePopupKey)) {
        complete->SetData(m_summary);
        // The popup is reused, so a handler from an earlier purchase is removed before the new one
        // is added.
        complete->CloseEvent.RemoveAll(this);
        complete->CloseEvent.Add(this, [complete] { NewPopupService::Instance()->ClosePopup(complete); });
        popups->OpenAndGoToFrontOfQueue(complete);
    }
    // Copied because `sale` refers into m_specialSaleData, which a handler of the events below may
    // replace.
    const std::string offerId = sale.offerId;
    GetNode()->SetActive(false);
    DoneEvent.Invoke(offerId);
    SpecialSaleViews::BoughtInPlace.Invoke(offerId);
}

} // namespace Vektal
