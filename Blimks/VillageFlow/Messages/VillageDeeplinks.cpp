/*
 * Answers the actions of messages while the village is on screen. Enabling the component makes it
 * the current deeplink screen, and each call then goes to a sibling component on the same node, to
 * the HUD or to a store flow. Gifts take the longest path: ShowRewards filters and rolls them,
 * OpenRewardPopup shows them, PlaceLastCharacter sends one character to the grid, and GrantBundle
 * writes the whole bundle to the inventory. Purchases are granted first and use the same popup
 * only for show.
 */
#include "Blimks/VillageFlow/Messages/VillageDeeplinks.h"

#include "Blimks/BasePopups/SupportMail.h"
#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Events/Seasonal/SeasonalEventHUD.h"
#include "Blimks/Minimap/BlimksMinimapEventHUD.h"
#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/Store/LowItemPurchaseFlow.h"
#include "Blimks/Store/Sales/SaleButtons.h"
#include "Blimks/Store/Sales/SaleGoods.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/PlaceNpcToPlacematSequence.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "Blimks/VillageFlow/Social/CollectionHudFriends.h"
#include "Blimks/VillageFlow/Social/CollectionHudHearts.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Rewards/RewardData.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void VillageDeeplinks::OnEnable() {
    Deeplinks::SetScreen(this);
}

void VillageDeeplinks::OnDisable() {
    // Passes itself, so that the call names which screen is leaving.
    Deeplinks::ClearScreen(this);
}

CollectionHudManager* VillageDeeplinks::Hud() const {
    return GetComponent<CollectionHudManager>();
}

// Opens the success popup and nothing more; no coins are added here.
void VillageDeeplinks::ShowCoinsGranted(int coins) {
    if (auto* hearts = GetComponent<CollectionHudHearts>()) {
        hearts->OpenPurchaseSuccessPopup(BoosterType::CoinsSingle, coins);
    }
}

void VillageDeeplinks::GrantBooster(BoosterType booster, int amount) {
    RewardSystemService* rewards = RewardSystemService::Instance();
    BlimksSaveService* saves = BlimksSaveService::Instance();
    // Both services are needed: without a save service nothing is added, since it could not be
    // saved.
    if (rewards == nullptr || saves == nullptr) {
        return;
    }
    // An amount of zero or less leaves the inventory alone and causes no save.
    if (amount > 0) {
        rewards->UpdateInventory(BoosterTouple(booster, amount), RewardSequenceType::IAP);
        saves->Save(true);
    }
    if (auto* hearts = GetComponent<CollectionHudHearts>()) {
        hearts->OpenPurchaseSuccessPopup(booster, amount);
    }
}

// Goes through the HUD's handlers, so the input lock can turn the request down. OpenCoinShopFlow
// starts the flow itself and does not ask for the lock.
void VillageDeeplinks::OpenShop(bool conversion) {
    if (CollectionHudManager* hud = Hud()) {
        conversion ? hud->HandleCoinConversionShop() : hud->HandleCoinShopRequested();
    }
}

void VillageDeeplinks::OpenCoinShopFlow() {
    CollectionHudManager* hud = Hud();
    // Without a HUD no flow starts, so no flow's end could clear the flag; it is cleared here, or
    // the village would go on waiting.
    if (hud == nullptr) {
        *Deeplinks::deeplinkPopupOpen = false;
        return;
    }
    // The flow's end clears the flag that the village's flow waits on.
    std::make_shared<CoinStoreFlowController>(VillagePanes())->StartFlow(hud->IconDB(), ViewLocation::Normal);
}

// With grantWhenDone the goods are still to be given when the popup ends; without it they have
// already been delivered, and the popup's end only tidies up.
void VillageDeeplinks::OpenRewardPopup(const RewardData& rewards, bool grantWhenDone) {
    m_rewardPopup = RewardSequencePopup::Open(rewards, RewardSequenceType::IAP, ChestType::None, true);
    if (!m_rewardPopup) {
        return;
    }
    m_rewardPopup->DoneEvent.RemoveAll(this);
    // The bundle is captured by value, because the popup ends long after the caller's reference
    // may have gone.
    m_rewardPopup->DoneEvent.Add(this, [this, rewards, grantWhenDone] {
        m_rewardPopup->DoneEvent.RemoveAll(this);
        // The characters and the figure are taken out before the popup is closed and its reference
        // dropped. The exchange leaves the popup's own field null, so the figure can outlive it
        // and is either destroyed below or handed on to the placement.
        const std::vector<std::string> characters = m_rewardPopup->npcRewards();
        Ref<CollectNpcAnimController> figure = std::exchange(m_rewardPopup->npcAnimationController, nullptr);
        NewPopupService::Instance()->ClosePopup(m_rewardPopup.Get());
        m_rewardPopup = nullptr;
        if (!grantWhenDone) {
            // The goods were delivered before the popup opened; the popup only showed them.
            if (figure) {
                Destroy(figure->GetNode());
            }
            return;
        }
        PlaceLastCharacter(rewards, characters, figure.Get());
    });
}

void VillageDeeplinks::PlaceLastCharacter(const RewardData& rewards, const std::vector<std::string>& characters,
                                          CollectNpcAnimController* figure) {
    // A bundle of coins or boosters alone has nothing to place and is granted at once.
    if (characters.empty()) {
        GrantBundle(rewards);
        return;
    }
    // Every character but the last waits in storage; the last flies from the popup onto the grid.
    RewardData stored;
    // With three characters A, B and C, the loop stores A and B and leaves C to fly. With a single
    // one it runs no round, and the stored list stays empty.
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        stored.boosters.emplace_back(BoosterType::NPCUnlock, 1, characters[i]);
    }
    RewardActions::StoreUnlockedItems(stored);
    const std::string& last = characters.back();
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BasePlaceableData* data = catalogue != nullptr ? catalogue->TryGetBasePlaceableData(last) : nullptr;
    CollectionHudManager* hud = Hud();
    auto* sequence = Scenes::FindComponent<PlaceNpcToPlacematSequence>();
    PlacematViewModel* placemat = hud != nullptr ? hud->GetPlacematViewModel() : nullptr;
    // The flight needs all of these, and a sequence that is free. If one is lacking, the figure is
    // destroyed, the last character joins the others in storage, and the bundle is granted at
    // once, so both paths end in GrantBundle.
    if (data == nullptr || figure == nullptr || sequence == nullptr || placemat == nullptr || sequence->IsRunning()) {
        Log::Warning("The message's character \"{}\" has no placement to fly to; it goes into storage", last);
        if (figure != nullptr) {
            Destroy(figure->GetNode());
        }
        RewardData kept;
        kept.boosters.emplace_back(BoosterType::NPCUnlock, 1, last);
        RewardActions::StoreUnlockedItems(kept);
        GrantBundle(rewards);
        return;
    }
    m_placeSequence = sequence;
    // The handler is in place before StartSequence, so a sequence that ends at once is still
    // heard.
    sequence->SequenceDoneEvent.RemoveAll(this);
    sequence->SequenceDoneEvent.Add(this, [this, rewards] {
        m_placeSequence->SequenceDoneEvent.RemoveAll(this);
        m_placeSequence = nullptr;
        // The character stands on the grid (or in storage when the grid was full): the grant only unlocks it.
        GrantBundle(rewards);
    });
    // The catalogue needs no check here: data can only be set when the catalogue was found.
    sequence->StartSequence(placemat, IPlacematPanes::Find(), hud, data, catalogue->GetNpcType(last), figure);
}

// Hands over the whole bundle in one update and saves right after it, then refreshes the tab
// badges if the panes are found.
void VillageDeeplinks::GrantBundle(const RewardData& rewards) {
    RewardSystemService* service = RewardSystemService::Instance();
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (service == nullptr || saves == nullptr) {
        return;
    }
    service->UpdateRewardDataInInventory(rewards, RewardSequenceType::IAP);
    saves->Save(true);
    if (IPlacematPanes* panes = IPlacematPanes::Find()) {
        panes->RefreshTabBadges();
    }
}

void VillageDeeplinks::ShowRewards(const RewardData& rewards) {
    // Filtered before the roll, so unknown items never reach the popup or the grant; the rolled
    // copy is what is both shown and granted.
    RewardData rolled = WithoutUnknownItems(rewards);
    if (rolled.boosters.empty()) {
        Log::Warning("The message's gift holds nothing that the village has; no popup opens");
        return;
    }
    rolled.Roll(RewardDice());
    OpenRewardPopup(rolled, true);
}

RewardData VillageDeeplinks::WithoutUnknownItems(const RewardData& rewards) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const CostumesManager* costumes = CostumesManager::Instance();
    RewardData known = rewards;
    // A message names items as text: one that the catalogues lack, however it is spelt, is neither shown nor stored.
    std::erase_if(known.boosters, [&](const BoosterTouple& each) {
        // Only characters and costumes are looked up; coins and other boosters always pass. A
        // missing catalogue makes each item of its kind unknown. A gift of coins and a character
        // that the catalogue lacks therefore keeps the coins alone.
        const bool unknown = (each.booster == BoosterType::NPCUnlock &&
                              (catalogue == nullptr || catalogue->TryGetBasePlaceableData(each.NPCID) == nullptr)) ||
                             (each.booster == BoosterType::NpcCostume &&
                              (costumes == nullptr || costumes->GetCostumeData(each.costumeId) == nullptr));
        if (unknown) {
            Log::Warning("The message's gift names \"{}\", which the village does not have; left out",
                         each.NPCID + each.costumeId);
        }
        return unknown;
    });
    return known;
}

void VillageDeeplinks::OfferBoosterForCoins(BoosterType booster, int quantity, int cost) {
    CollectionHudManager* hud = Hud();
    if (hud == nullptr) {
        return;
    }
    // The member keeps the flow alive after this method returns; a later offer replaces it.
    m_boosterFlow = std::make_shared<LowItemPurchaseFlow>(hud->IconDB(), BlimksSaveService::Instance(),
                                                          NewPopupService::Instance(), VillagePanes());
    m_boosterFlow->StartBoosterFlow(booster, quantity, cost);
}

void VillageDeeplinks::ShowPurchaseFailed() {
    if (auto* hearts = GetComponent<CollectionHudHearts>()) {
        hearts->OpenPurchaseFailedPopup();
    }
}

void VillageDeeplinks::DeliverPurchase(const Product& product, const RewardData& rewards, const FulfillAction& fulfil) {
    // Rolled once, on a copy, so that the goods granted and the goods shown are the same.
    RewardData rolled = rewards;
    rolled.Roll(RewardDice());
    // The goods are saved before the store hears that they were delivered; the popup only shows them.
    if (SaleGoods::Grant(product, rolled, fulfil) != PurchaseGrant::Result::NotSaved) {
        OpenRewardPopup(rolled, false);
    }
}

// Maps a message's word to the tap that does the same in the village. The match is exact, an
// unknown word does nothing, and without a HUD no word is acted on, even one that would not use
// it.
void VillageDeeplinks::Act(std::string_view word) {
    CollectionHudManager* hud = Hud();
    if (hud == nullptr) {
        return;
    }
    if (word == "showSettings") {
        hud->HandleSettingsButtonClicked();
    } else if (word == "startLevel") {
        hud->HandleGameplayRequested(false);
    } else if (word == "brusksChallenge") {
        hud->HandleBrusksChallengeGameplayRequested();
    } else if (word == "heartSend") {
        hud->HandleLeaderboardButtonClicked();
    } else if (word == "heartReceived") {
        if (auto* friends = GetComponent<CollectionHudFriends>()) {
            // As the mail button: with the mail still to come from the cloud, not an empty mailbox.
            friends->OnMailButtonClicked();
        }
    } else if (word == "emailSupport") {
        // The mail opens without a save service too; its user ID is then empty.
        SupportMail::Open(SupportMail::StandardDetails(
            {{"User ID", BlimksSaveService::Instance() != nullptr ? BlimksSaveService::Instance()->GetUserId() : ""}}));
    } else if (word == "saleIAM") {
        if (auto* sale = GetComponent<IamSaleButton>()) {
            sale->ShowIAM();
        }
    } else if (word == "minimap") {
        if (BlimksMinimapEventHUD* minimap = BlimksMinimapEventHUD::Instance()) {
            minimap->OnClick();
        }
    } else if (word == "levelsChallenge") {
        // An event button that exists but is not shown cannot be clicked through a message either.
        if (SeasonalEventHUD* seasonal = SeasonalEventHUD::Instance(); seasonal != nullptr && seasonal->IsShown()) {
            seasonal->OnClick();
        }
    }
}

} // namespace Vektal
