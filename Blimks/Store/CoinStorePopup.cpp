#include "Blimks/Store/CoinStorePopup.h"

#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Store/PurchaseGrant.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Purchasing/PurchaseService.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Constants/GameConstantsUtils.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

using Halvex::Analytics;

void BlimkPurchasingButton::Describe(Fields<BlimkPurchasingButton>& fields) {
    fields.Add("m_isHeroImage", &BlimkPurchasingButton::m_isHeroImage);
    fields.Add("m_coinQuantityText", &BlimkPurchasingButton::m_coinQuantityText);
    fields.Add("m_localizedPriceText", &BlimkPurchasingButton::m_localizedPriceText);
    fields.Add("m_localizedDiscountText", &BlimkPurchasingButton::m_localizedDiscountText);
    fields.Add("m_saleBanner", &BlimkPurchasingButton::m_saleBanner);
    fields.Add("m_rewardIcon", &BlimkPurchasingButton::m_rewardIcon);
    fields.Add("m_defaultSku", &BlimkPurchasingButton::m_defaultSku);
    fields.Add("m_iconDb", &BlimkPurchasingButton::m_iconDb);
    fields.Add("m_bundledBoosterObject", &BlimkPurchasingButton::m_bundledBoosterObject);
    fields.Add("m_bundledBoosterImage", &BlimkPurchasingButton::m_bundledBoosterImage);
    fields.Add("m_bundledBoosterQty", &BlimkPurchasingButton::m_bundledBoosterQty);
    fields.Add("m_bundledBlimkberryObject", &BlimkPurchasingButton::m_bundledBlimkberryObject);
    fields.Add("m_bundledBlimkberryQty", &BlimkPurchasingButton::m_bundledBlimkberryQty);
}

void BlimkPurchasingButton::Awake() {
    m_button = GetComponent<Button>();
    m_localizedPriceText->SetText(Localization::GetText("Loading_text"));
}

void BlimkPurchasingButton::OnEnable() {
    if (m_button) {
        m_button->ClickEvent.Add(this, &BlimkPurchasingButton::HandleButtonClick);
    }
}

void BlimkPurchasingButton::OnDisable() {
    if (m_button) {
        m_button->ClickEvent.RemoveAll(this);
    }
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
}

void BlimkPurchasingButton::OnDestroy() {
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
}

bool BlimkPurchasingButton::Interactable() const {
    return m_button && m_button->IsInteractable();
}

void BlimkPurchasingButton::SetInteractable(bool interactable) {
    if (m_button) {
        m_button->SetInteractable(interactable);
    }
}

std::string BlimkPurchasingButton::GetFormattedCoinQuantity(int quantity) {
    return Localization::ConvertInt(quantity);
}

std::string BlimkPurchasingButton::BadgeFor(std::string_view banner) {
    static const OrderedMap<std::string, std::string> badges{{"BESTDEAL", "SaleBadges/red"},
                                                             {"SPECIALOFFER", "SaleBadges/blue"},
                                                             {"MOSTPOPULAR", "SaleBadges/purple"},
                                                             {"SALE", "SaleBadges/green"}};
    return badges.GetOr(std::string(banner), "");
}

void BlimkPurchasingButton::UpdateDisplay() {
    try {
        GameConstants::ConstantsLoadedEvent.RemoveAll(this);
        if (!GameConstants::ConstantsLoaded()) {
            GameConstants::ConstantsLoadedEvent.Add(this, &BlimkPurchasingButton::UpdateDisplay);
        }
        if (m_defaultSku.empty()) {
            m_coinQuantityText->SetText("");
            m_localizedPriceText->SetText("");
            return;
        }
        const std::string cohort = GameConstants::GetString(ConstantKeys::CoinStoreLayoutCohort);
        const IapResource* pack = GameConstants::GetInfoForIap(m_defaultSku, true);
        if (pack == nullptr) {
            return;
        }
        if (pack->coinAmount > 0) {
            std::string coins = GetFormattedCoinQuantity(pack->coinAmount);
            if (m_isHeroImage) {
                coins += "\n" + Localization::GetText("Coins") + "!";
            }
            m_coinQuantityText->SetText(coins);
        }
        if (pack->discount > 0 && m_localizedDiscountText) {
            m_localizedDiscountText->SetText(std::to_string(pack->discount) + "% " + Localization::GetText("Discount"));
            m_localizedDiscountText->GetNode()->SetActive(true);
            if (cohort == "CONTROL") {
                m_coinQuantityText->GetNode()->SetLocalPosition({-178, 7});
            } else if (cohort == "B" && m_rewardIcon) {
                m_rewardIcon->SetLocalPosition({0, 0});
            }
        }
        const std::vector<BoosterTouple> boosters = GameConstantsUtils::CreateBoosterToupleInIapResource(*pack);
        if (m_bundledBoosterObject) {
            const bool showBooster = pack->blimkberries < 1 && !boosters.empty();
            m_bundledBoosterObject->SetActive(showBooster);
            if (showBooster) {
                const BoosterTouple& first = boosters.front();
                if (m_bundledBoosterImage && m_iconDb) {
                    if (const Sprite icon = m_iconDb->GetIcon(first.booster)) {
                        m_bundledBoosterImage->SetSprite(icon);
                    }
                }
                m_bundledBoosterQty->SetText(first.booster == BoosterType::UnlimitedHearts
                                                 ? std::to_string(first.quantity) +
                                                       Localization::GetText("HoursAbbreviation")
                                                 : "X" + std::to_string(first.quantity));
            }
        }
        if (m_bundledBlimkberryObject) {
            m_bundledBlimkberryObject->SetActive(pack->blimkberries > 0);
            m_bundledBlimkberryQty->SetText("X" + GetFormattedCoinQuantity(pack->blimkberries));
        }
        if (m_saleBanner) {
            const std::string badge = pack->saleBanner == IapResource::NoBanner ? "" : BadgeFor(pack->saleBanner);
            m_saleBanner->GetNode()->SetActive(!badge.empty());
            if (!badge.empty()) {
                m_saleBanner->SetSprite(Sprite::Get(badge));
                if (auto* label = m_saleBanner->GetNode()->GetComponentInChildren<Text>()) {
                    label->SetText(Localization::GetText("storeBanner_" + pack->saleBanner));
                }
            }
        }
        const IPurchaseService& purchases = PurchaseService::Instance();
        const std::optional<std::string> price = purchases.GetProductPrice(m_defaultSku);
        if (purchases.PurchaseEnabled() && price && !price->empty()) {
            m_localizedPriceText->SetText(*price);
        }
        reportedNoPrice |= !price;
        reportedPurchaseServiceDisabled |= !purchases.PurchaseEnabled();
    } catch (...) {
        Log::CurrentException("a coin pack's button");
    }
}

void BlimkPurchasingButton::HandleButtonClick() {
    if (const auto price = PurchaseService::Instance().GetProductPrice(m_defaultSku);
        price && !price->empty() && *price != m_localizedPriceText->GetText()) {
        m_localizedPriceText->SetText(*price);
    }
    if (!m_defaultSku.empty()) {
        Clicked.Invoke(m_defaultSku);
    }
}

void CoinStorePopup::Describe(Fields<CoinStorePopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_header", &CoinStorePopup::m_header);
    fields.Add("m_background", &CoinStorePopup::m_background);
    fields.Add("m_buttonGrids", &CoinStorePopup::m_buttonGrids);
}

void CoinStorePopup::Awake() {
    ClosePopup::Awake();
    m_buttons.assign(ButtonCount, nullptr);
    LayOut();
}

void CoinStorePopup::LayOut() {
    const std::string cohort = GameConstants::GetString(ConstantKeys::CoinStoreLayoutCohort);
    for (const Ref<Node>& grid : m_buttonGrids) {
        grid->SetActive(false);
    }
    const bool isB = cohort == "B" && m_buttonGrids.size() > 1;
    Node* grid = m_buttonGrids.at(isB ? 1 : 0).Get();
    if (m_header) {
        m_header->SetLocalPosition({0, isB ? 700.0f : 665.0f});
    }
    if (m_background) {
        m_background->SetLocalScale({1, isB ? 1.05f : 1.0f});
    }
    grid->SetActive(true);
    std::vector<Ref<BlimkPurchasingButton>> buttons;
    for (int index = 0; index < grid->ChildCount(); ++index) {
        if (auto* button = grid->Child(index)->GetComponent<BlimkPurchasingButton>()) {
            buttons.emplace_back(button);
        }
    }
    if (!isB && buttons.size() >= 3) {
        std::rotate(buttons.begin(), buttons.begin() + 1, buttons.begin() + 3);
    }
    for (std::size_t index = 0; index < ButtonCount && index < buttons.size(); ++index) {
        m_buttons[index] = buttons[index];
    }
    try {
        const bool ascending = GameConstants::GetInt(ConstantKeys::StorePricesAscending) == 1;
        const auto& packs = GameConstants::Tables().CoinpackInfos;
        for (std::size_t index = 0; index < ButtonCount; ++index) {
            if (m_buttons[index]) {
                const IapResource& pack = packs.at(ascending ? index : ButtonCount - 1 - index);
                m_buttons[index]->SetSku(GameConstantsUtils::ProductIdPrefix() + pack.skuSuffix);
            }
        }
    } catch (...) {
        Log::CurrentException("the older coin store's layout");
    }
}

void CoinStorePopup::OnIntroStart() {
    for (const Ref<BlimkPurchasingButton>& button : m_buttons) {
        if (button) {
            button->UpdateDisplay();
            button->GetNode()->SetActive(false);
        }
    }
    ClosePopup::OnIntroStart();
}

void CoinStorePopup::OnIntroEnd() {
    for (const Ref<BlimkPurchasingButton>& button : m_buttons) {
        if (button) {
            button->UpdateDisplay();
            button->GetNode()->SetActive(true);
            button->Clicked.RemoveAll(this);
            button->Clicked.Add(this, &CoinStorePopup::HandlePurchase);
        }
    }
    ClosePopup::OnIntroEnd();
}

void CoinStorePopup::OnOutroStart() {
    SetIsInTransaction(false);
    for (const Ref<BlimkPurchasingButton>& button : m_buttons) {
        if (button) {
            button->Clicked.RemoveAll(this);
            button->GetNode()->SetActive(false);
        }
    }
    ClosePopup::OnOutroStart();
}

void CoinStorePopup::OnCloseClicked() {
    if (!m_isInTransaction) {
        ClosePopup::OnCloseClicked();
    }
}

void CoinStorePopup::SetIsInTransaction(bool inTransaction) {
    m_isInTransaction = inTransaction;
    if (NewPopupService* popups = NewPopupService::Instance()) {
        popups->SetLoadingIndicatorVisible(inTransaction);
    }
    for (const Ref<BlimkPurchasingButton>& button : m_buttons) {
        if (button) {
            button->SetInteractable(!inTransaction);
        }
    }
}

void CoinStorePopup::HandlePurchase(const std::string& sku) {
    IPurchaseService& purchases = PurchaseService::Instance();
    if (m_isInTransaction || !purchases.PurchaseEnabled() || !purchases.HasProductDataFor(sku)) {
        return;
    }
    Analytics::Store_Event(StoreEffectorEnum::ATTEMPT, sku, GameConstants::GetCoinQuantityForIap(sku), {});
    SetIsInTransaction(true);
    currentlyPurchasingSku = sku;
    purchases.PurchaseProduct(
        sku, WhileAlive(this, [this](const std::string& answered, const std::optional<Product>& product, bool success,
                                     FulfillAction fulfil) {
            HandleResult({answered, product, success, std::move(fulfil)});
        }));
}

// The history is written as the answer comes; the goods and their save come with the next frame's processing.
void CoinStorePopup::HandleResult(PurchaseResult result) {
    if (result.WasSuccessful && result.product) {
        int rewardAmount = 0;
        for (const BoosterTouple& tuple : Analytics::GetRewardDataForIAP(result.product->id).boosters) {
            if (tuple.booster == BoosterType::CoinsSingle) {
                rewardAmount = tuple.quantity;
            }
        }
        if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
            saves->GetPlayerData().iapPurchaseHistory.push_back({Clock::UtcNow(), result.product->id,
                                                                 static_cast<float>(result.product->localizedPrice),
                                                                 rewardAmount});
            saves->Save(true);
        }
        Halvex::Advertising::UpdateInterstitialGracePeriod(result.product->id);
    }
    purchaseResultQueue.push_back(std::move(result));
}

void CoinStorePopup::Update() {
    ClosePopup::Update();
    if (purchaseResultQueue.empty()) {
        return;
    }
    PurchaseResult result = std::move(purchaseResultQueue.front());
    purchaseResultQueue.pop_front();
    try {
        Process(std::move(result));
    } catch (...) {
        Log::CurrentException("the older coin store's purchase");
    }
}

void CoinStorePopup::Process(PurchaseResult result) {
    if (!result.product) {
        PurchaseFailed.Invoke(result.Sku, "nullProduct");
        SetIsInTransaction(false);
        currentlyPurchasingSku.clear();
        return;
    }
    const Product product = *result.product;
    if (result.WasSuccessful) {
        SetIsInTransaction(false);
        const IapResource* pack = GameConstants::GetInfoForIap(product.id, false);
        const auto goods = [pack](BlimksPlayerData& /*record*/) {
            if (pack == nullptr) {
                return;
            }
            if (pack->coinAmount > 0) {
                BlimkInventory::AddCoins(pack->coinAmount, CoinEffector::BUYCOINS);
            }
            if (pack->blimkberries > 0) {
                BlimkInventory::AddBerries(pack->blimkberries, BerryEffector::BUYBERRIES);
            }
            for (const BoosterTouple& tuple : GameConstantsUtils::CreateBoosterToupleInIapResource(*pack)) {
                if (tuple.booster != BoosterType::NPCUnlock) {
                    if (RewardSystemService* rewards = RewardSystemService::Instance()) {
                        rewards->UpdateInventory(tuple, RewardSequenceType::IAP, {});
                    }
                }
            }
        };
        if (PurchaseGrant::GrantAndFulfil(product, goods, result.RunAfterFulfilling) !=
            PurchaseGrant::Result::NotSaved) {
            PurchaseSuccessful.Invoke(product.id);
        } else {
            PurchaseFailed.Invoke(product.id, "Error");
        }
    } else if (m_isInTransaction) {
        SetIsInTransaction(false);
        PurchaseFailed.Invoke(product.id, "Error");
    }
    currentlyPurchasingSku.clear();
    SetIsInTransaction(false);
}

} // namespace Vektal
