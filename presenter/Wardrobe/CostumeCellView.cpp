/*
 * Draws the costume cells of the wardrobe and handles the taps and purchases made on them. Cells
 * are bound to one costume after another, so SetData first detaches from the old one, then works
 * out the lock from the player's level and fills in the rest only if the costume is unlocked. A
 * tap goes to the callback given to SetData; the sell button leads through a confirmation popup to
 * Buy, which ends in the same tap. Ownership is read from the player's inventory, while the tick
 * follows the costume's equipChanged event.
 */
#include "presenter/Wardrobe/CostumeCellView.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Widgets/Button.h"
#include "presenter/Hub/HubNavigation.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/CloudServices/ConfigData.h"
#include "services/CloudServices/EconomyController.h"
#include "services/PlayerStore/InventoryKeys.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

/// The event lists what was owned before.
void Acquire(const BlimksCostumeData& costume) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    AnalyticsManager::SendEvent_Costume({}, player.PlayerInventory.characters.Keys(), {});
    player.AddCharacter(costume.costumeName, costume.npcId);
}

} // namespace

void CostumeCellView::Describe(Fields<CostumeCellView>& fields) {
    fields.Add("container", &CostumeCellView::m_container);
    fields.Add("blimkName", &CostumeCellView::m_blimkName);
    fields.Add("background", &CostumeCellView::m_background);
    fields.Add("check", &CostumeCellView::m_check);
    fields.Add("npc", &CostumeCellView::m_npc);
    fields.Add("particle", &CostumeCellView::m_particle);
    fields.Add("sellButton", &CostumeCellView::m_sellButton);
    fields.Add("cost", &CostumeCellView::m_cost);
    fields.Add("lockedSprite", &CostumeCellView::m_lockedSprite);
    fields.Add("newLabel", &CostumeCellView::m_newLabel);
    fields.Add("lockedText", &CostumeCellView::m_lockedText);
    fields.Method("OnClick", &CostumeCellView::OnClick);
    fields.Method("OnSellButtonClick", &CostumeCellView::OnSellButtonClick);
}

void CostumeCellView::SetData(BlimksCostumeData* data, Selected selected) {
    // A handler left on the old costume would go on switching this cell's tick after the cell has
    // moved on to another.
    if (m_data) {
        m_data->equipChanged.RemoveAll(this);
    }
    m_data = data;
    m_selected = std::move(selected);
    m_container->SetActive(data != nullptr);
    if (data == nullptr) {
        return;
    }
    GetNode()->SetName(data->dataName);
    // The unlock level itself is enough: a costume with levelUnlock 10 is locked at level 9 and
    // open at level 10.
    const bool locked = PlayerDataManager::Instance()->CurrentPlayerLevel < data->levelUnlock;
    ShowLock(locked);
    if (!locked) {
        ShowCostume();
    }
}

void CostumeCellView::ShowLock(bool locked) const {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    m_lockedText->GetNode()->SetActive(locked);
    m_lockedText->SetParameter("level_unlock", std::to_string(m_data->levelUnlock));
    m_background->SetSprite(locked ? m_lockedSprite : m_data->RarityData->Background);
    m_blimkName->GetNode()->SetActive(!locked);
    m_npc->GetNode()->SetActive(!locked);
    m_particle->SetActive(!locked && m_data->RarityData->Particles);
    m_check->SetActive(!locked && m_data->Equiped());
    // Unseen costumes are listed by dataName but owned ones by costumeName, so a name from one
    // list must not be looked up in the other.
    m_newLabel->SetActive(!locked && std::ranges::count(player.UnseenCostumes, m_data->dataName) > 0);
    // An unlocked costume priced at 500 shows the button until the inventory holds it; one priced
    // at 0 does not show it at all.
    m_sellButton->GetNode()->SetActive(!locked && m_data->price > 0 &&
                                       !player.PlayerInventory.characters.contains(m_data->costumeName));
}

void CostumeCellView::ShowCostume() {
    // Without the test for ownership, a free costume would be added and its event sent again each
    // time a cell showed it.
    if (m_data->price < 1 && !PlayerDataManager::Instance()->PlayerInventory.characters.contains(m_data->costumeName)) {
        Acquire(*m_data);
    }
    m_npc->SetSprite(m_data->costumeThumbnail);
    m_blimkName->SetId(m_data->localizationKey);
    ShowPrice();
    m_data->costumeCellView = this;
    m_data->equipChanged.Add(this, &CostumeCellView::EquipChanged);
}

void CostumeCellView::ShowPrice() const {
    m_cost->SetText(Localization::ConvertCoinPrice(m_data->price));
}

void CostumeCellView::EquipChanged(bool equiped, Component* /*cell*/) {
    m_check->SetActive(equiped);
}

void CostumeCellView::OnClick() {
    // The label stands for the costume being unseen, so only the first tap saves. It is hidden on
    // a locked cell, whose tap therefore leaves the costume unseen.
    if (m_newLabel->IsActiveSelf()) {
        m_newLabel->SetActive(false);
        PlayerDataManager& player = *PlayerDataManager::Instance();
        std::erase(player.UnseenCostumes, m_data->dataName);
        player.SavePlayerData();
    }
    // Comes after the erasing, because EhWardrobeCostume::Select refreshes the badge from
    // UnseenCostumes. Locked costumes are passed on too, and it is Select that turns them down.
    m_selected(*m_data);
}

void CostumeCellView::OnSellButtonClick() {
    // With a price of 500, 499 coins lead to the shop and exactly 500 go on to the question.
    if (PlayerDataManager::Instance()->CoinsAmount() < m_data->price) {
        HubNavigation::OpenShop();
        return;
    }
    NamedPopup* popup = NamedPopup::Get("PurchaseCustomNotification");
    popup->SetTexts({m_cost->GetText()});
    popup->SetSprites({m_data->costumeThumbnail});
    // The first button gets no action, the second buys. The costume is captured as the popup
    // opens, so the one paid for is the one that was asked about.
    popup->SetButtonActions({nullptr, WhileAlive(this, [this, costume = m_data] { Buy(*costume); })});
    popup->Show();
}

void CostumeCellView::Buy(BlimksCostumeData& costume) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.RemoveCoins(costume.price);
    // The balance is reported after the coins are taken, and so without them.
    player.SendEvent_CoinBalance();
    AnalyticsManager::SendEvent_SpendVirtualCurrency(InventoryKeys::Coins, costume.price, {}, {}, {}, costume.dataName);
    Acquire(costume);
    // Has to follow Acquire: the costume now counts as owned, which is what takes the sell button
    // away.
    ShowLock(false);
    // Trying it on is what offers the equip button.
    OnClick();
    NamedPopup::Get("PurchaseNotification")->Show();
}

void CostumeCellView::CheckDataFromCirrexEconomy() {
    if (!ConfigData::Current().enableEconomy) {
        return;
    }
    EconomyController::Instance()->GetInventoryItemPrice(m_data->dataName,
                                                         [this](const GetSingleVirtualPurchaseData& answer) {
                                                             if (answer.IsSuccess) {
                                                                 m_data->price = answer.Price;
                                                                 ShowPrice();
                                                             }
                                                         });
}

void GridCostumeCellView::Describe(Fields<GridCostumeCellView>& fields) {
    fields.Add("rowCellViews", &GridCostumeCellView::m_rowCellViews);
}

void GridCostumeCellView::SetData(const std::vector<Ref<BlimksCostumeData>>& costumes, int startingIndex,
                                  const CostumeCellView::Selected& selected) {
    for (int index = startingIndex; const auto& cell : m_rowCellViews) {
        // With 7 costumes and a starting index of 6, a row of three cells gets costume 6 and two
        // nulls, which empty the cells left over.
        cell->SetData(index < std::ssize(costumes) ? costumes[index].Get() : nullptr, selected);
        ++index;
    }
}

} // namespace Vektal
