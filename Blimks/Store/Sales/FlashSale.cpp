/*
 * Finds the flash sale that live-ops is running and offers it in a popup. IAMSaleManager reloads
 * the active sale whenever the constants are loaded, and CheckActiveFlashSaleAction shows it if
 * its dates, its limits and the player's age allow. The view and purchase counts are kept in the
 * preferences for one sale at a time, under that sale's id. The action ends at once when there is
 * nothing to show, and otherwise when the popup reports that it is done.
 */
#include "Blimks/Store/Sales/FlashSale.h"

#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Store/Sales/FlashSalePopup.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/LiveOps/UserResources.h"
#include "platform/Platform.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/Constants/GameConstants.h"
#include "services/Constants/GameConstantsUtils.h"
#include "services/Saves/BlimksSaveService.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

/// The sale's dates are kept at the offset at which live-ops writes them.
constexpr TimeSpan SaleOffset = TimeSpan::FromHours(-8);
// What live-ops may set for a sale; a number outside is logged, and 0 kept.
constexpr int MostCoins = 100'000'000;
constexpr int MostCounted = 10'000;

/// An unreadable date is no date: the sale it belongs to does not run.
std::optional<DateTimeOffset> ReadDate(const UserResource& resource, const std::string& name) {
    const auto date = DateTimeOffset::Parse(resource.GetString(name));
    // Changing the offset keeps the same instant, so comparisons with the current time hold; only
    // the written form differs. 18:00 UTC becomes 10:00 at -08:00.
    return date ? std::optional(date->ToOffset(SaleOffset)) : std::nullopt;
}

} // namespace

// Both dates are inclusive and both counts must be below their limits. With maxViewCount 3, a
// count of 2 still passes and 3 does not, and a limit of 0 means that the sale is never shown.
bool FlashSaleIAMData::IsAllowedToBeShown() const {
    const DateTimeOffset now(Clock::UtcNow());
    return Preferences::GetInt(ViewCountKey) < maxViewCount && activeStartDate <= now && activeEndDate >= now &&
           Preferences::GetInt(PurchaseCountKey) < maxPuchaseCount;
}

std::string FlashSaleIAMData::ProductId() const {
    return CoinStorePopupV2::ProductId(sku);
}

// Built from the start date alone, so a changed end, price or reward keeps the counts, while a
// moved start makes it a new sale. The text is stored and compared, so a change of format would
// also reset the counts.
std::string FlashSaleIAMData::SaleId() const {
    return "SALE_" + activeStartDate.ToString("MM/dd/yyyy HH:mm:ss zzz");
}

void IAMSaleManager::CreateInstance() {
    SetInstance(Scenes::CreatePersistent<IAMSaleManager>("IAMSaleManager"));
}

void IAMSaleManager::OnEnable() {
    GameConstants::ConstantsLoadedEvent.Add(this, &IAMSaleManager::RefreshIAM);
}

void IAMSaleManager::OnDisable() {
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
}

void IAMSaleManager::RefreshIAM() {
    // Cleared first, so a sale that has ended or been withdrawn does not stay active when nothing
    // replaces it.
    m_active.reset();
    const UserResources& resources = Platform::LiveOps().Resources();
    if (resources.IsLoaded()) {
        m_active = LoadIAMFromLiveOps(resources, Clock::UtcNow());
    }
}

// Entries are numbered from 1 without gaps, as the search ends at the first missing number: with 1
// and 3 present, 3 is never read. The first entry that is enabled, running and readable wins.
// Finding one may also reset the stored counts.
std::optional<FlashSaleIAMData> IAMSaleManager::LoadIAMFromLiveOps(const UserResources& resources, DateTime now) {
    const DateTimeOffset at(now.WithKind(DateTimeKind::Utc));
    for (int n = 1;; ++n) {
        const UserResource* resource = resources.Find(fmt::format("FLASH_SALE_IAM_{}", n));
        if (resource == nullptr) {
            return std::nullopt;
        }
        // An entry without the setting counts as disabled.
        if (Strings::ToLower(resource->GetString("isEnabled", "false")) == "false") {
            continue;
        }
        const auto start = ReadDate(*resource, "startDate");
        const auto end = ReadDate(*resource, "endDate");
        if (!start || !end || *start > at || *end < at) {
            continue;
        }
        FlashSaleIAMData sale;
        try {
            sale = {.activeStartDate = *start,
                    .activeEndDate = *end,
                    .sku = resource->GetString("sku"),
                    .coins = resource->GetIntWithin("coins", 0, MostCoins),
                    .discountKey = resource->GetString("discountKey", "NO_DISCOUNT_KEY"),
                    .boosterRewards = GameConstantsUtils::GetBoostersQuantityFromDictionary(*resource),
                    .maxViewCount = resource->GetIntWithin("maxViewCount", 0, MostCounted),
                    .maxPuchaseCount = resource->GetIntWithin("maxPurchaseCount", 0, MostCounted)};
        } catch (const std::invalid_argument& error) {
            // A value that cannot be used costs only this entry, and the search goes on with the
            // next number.
            Log::Warning("The flash sale FLASH_SALE_IAM_{} is not offered: {}", n, error.what());
            continue;
        }
        // A sale seen for the first time starts counting its views and purchases from nothing.
        const std::string id = sale.SaleId();
        // Only one id is remembered, so the counts always belong to the sale found last. Saved at
        // once, so the id and the zeroed counts are stored together.
        if (Preferences::GetString(FlashSaleIAMData::IdKey) != id) {
            Preferences::SetString(FlashSaleIAMData::IdKey, id);
            Preferences::SetInt(FlashSaleIAMData::PurchaseCountKey, 0);
            Preferences::SetInt(FlashSaleIAMData::ViewCountKey, 0);
            Preferences::Save();
        }
        return sale;
    }
}

bool IAMSaleManager::MayOfferToPlayer() {
    return !CoppaCompliance::IsMinor();
}

void CheckActiveFlashSaleAction::Open() {
    IAMSaleManager* manager = IAMSaleManager::Instance();
    IPopupService* popups = NewPopupService::Instance();
    const auto* sale = manager != nullptr && manager->ActiveFlashSaleIAM() ? &*manager->ActiveFlashSaleIAM() : nullptr;
    if (sale == nullptr || !sale->IsAllowedToBeShown() || !IAMSaleManager::MayOfferToPlayer() || popups == nullptr) {
        // Each way out must finish the action, or whatever waits for it would not go on.
        Finish();
        return;
    }
    m_popup = popups->GetPopup<FlashSalePopup>(FlashSalePopup::Key);
    if (!m_popup) {
        Finish();
        return;
    }
    // The popup is shared, so an earlier subscription of this action is removed first; otherwise
    // OnPopupDone could run twice and find m_popup already null.
    m_popup->DoneEvent.RemoveAll(this);
    m_popup->DoneEvent.Add(this, &CheckActiveFlashSaleAction::OnPopupDone);
    m_popup->SetData(*sale);
    popups->OpenAndCloseOthers(m_popup.Get());
}

// Covers leaving while the popup is still open. After OnPopupDone m_popup is null and nothing is
// left to remove.
void CheckActiveFlashSaleAction::OnExit() {
    if (m_popup) {
        m_popup->DoneEvent.RemoveAll(this);
    }
}

void CheckActiveFlashSaleAction::OnPopupDone() {
    m_popup->DoneEvent.RemoveAll(this);
    m_popup = nullptr;
    Finish();
}

} // namespace Vektal
