/*
 * Drives two sale buttons of the village and the graph actions that start them. The first one is
 * set up by an explicit call: it waits for the game constants if need be, chooses between the
 * manager's flash sale and the message sale of the constants, then shows or hides its art and
 * keeps the outcome in a static status. Taps and fulfilled purchases later follow that same
 * choice. The second button holds no such state: a routine checks the save record, the store and
 * the live-ops service every frame and switches the art to match. Both get purchase news from the
 * coin store's purchase service while they are enabled.
 */
#include "Blimks/Store/Sales/SaleButtons.h"

#include "Blimks/Store/CoinStore/CoinStoreBundleButton.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Store/Sales/FlashSale.h"
#include "Blimks/Store/Sales/FlashSalePopup.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Core/Log.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/LiveOps/InAppMessage.h"
#include "platform/Platform.h"
#include "publisher/Messages/IAM.h"
#include "publisher/Messages/LiveOpsListeners.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

// What stands after this prefix in a button's action is read as JSON by ShouldMessageShow.
constexpr std::string_view PurchasePrefix = "iap-";

bool HasInternet() {
    return Application::InternetReachability() != NetworkReachability::NotReachable;
}

// Gives -1 without a save service. SetupFlash and SetupLegacy take a negative level as a reason to
// hide, so no sale is offered before there is a level to go by.
int HighestLevel() {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    return saves != nullptr ? saves->GetPlayerData().highestLevelCompletedIndex : -1;
}

/// Hours only when there is at least one: "23:03:04", "04:00"; from a day on the shared countdown, "1d 02h".
std::string ColonSeparated(TimeSpan left) {
    // A time that has run out is clamped to zero, so the label ends at "00:00" and never shows a
    // minus sign.
    const auto seconds = std::max<int64_t>(0, static_cast<int64_t>(left.TotalSeconds()));
    if (seconds >= 24 * 3600) {
        return TimeSpanExtensions::ToCountdownString(left);
    }
    // Hours are not padded, minutes and seconds are: 3,661 seconds give "1:01:01", while 59
    // seconds give "00:59".
    return seconds >= 3600 ? fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)
                           : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace

// The sale button

void IamSaleButton::Describe(Fields<IamSaleButton>& fields) {
    fields.Add("m_artObject", &IamSaleButton::m_artObject);
    fields.Add("m_timerLabel", &IamSaleButton::m_timerLabel);
    fields.Add("m_saleLabel", &IamSaleButton::m_saleLabel);
    fields.Add("m_saleButton", &IamSaleButton::m_saleButton);
    fields.Add("iamTrigger", &IamSaleButton::iamTrigger);
}

void IamSaleButton::Awake() {
    // The art stays off until Initialize has led to a decision, so no button flashes up with an
    // unset label.
    if (m_artObject) {
        m_artObject->SetActive(false);
    }
    if (m_saleButton) {
        m_saleButton->ClickEvent.Add(this, &IamSaleButton::ShowIAM);
    }
}

void IamSaleButton::OnEnable() {
    CoinStorePopupV2::Purchases().ProductFulfilled.Add(this, &IamSaleButton::OnProductFulfilled);
}

// Ends the wait for the constants too, which Initialize may have begun; otherwise their arrival
// would set up a button that is disabled.
void IamSaleButton::OnDisable() {
    CoinStorePopupV2::Purchases().ProductFulfilled.RemoveAll(this);
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
}

// The status is INITING until a decision falls. It stays so while the constants are still loading,
// and becomes HIDDEN or SHOWN through the offline exit below, Hide or Show.
void IamSaleButton::Initialize() {
    *BtnStatus = Status::INITING;
    if (!HasInternet()) {
        *BtnStatus = Status::HIDDEN;
        return;
    }
    if (GameConstants::ConstantsLoaded()) {
        Setup();
    } else {
        // Removing first keeps a single subscription when Initialize runs again before the
        // constants have come.
        GameConstants::ConstantsLoadedEvent.RemoveAll(this);
        GameConstants::ConstantsLoadedEvent.Add(this, &IamSaleButton::Setup);
    }
}

void IamSaleButton::Setup() {
    // Reached directly or through the event. Unsubscribing makes the event good for one setup
    // only.
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
    IAMSaleManager* manager = IAMSaleManager::Instance();
    if (manager != nullptr) {
        // The manager refreshes its sale before it is read, as the choice below rests on it.
        manager->RefreshIAM();
    }
    const auto* flash = manager != nullptr && manager->ActiveFlashSaleIAM() ? &*manager->ActiveFlashSaleIAM() : nullptr;
    // This choice is kept: ShowIAM and OnProductFulfilled follow it until the next Setup, even if
    // the flash sale ends meanwhile.
    m_isLegacy = flash == nullptr || !flash->IsAllowedToBeShown();
    if (m_isLegacy) {
        SetupLegacy();
    } else {
        SetupFlash();
    }
}

// Setup comes here only after it has found a flash sale, so the manager's instance is used without
// a null test. If one of the other conditions fails, the button hides; it does not fall back to
// the message sale.
void IamSaleButton::SetupFlash() {
    const auto& sale = IAMSaleManager::Instance()->ActiveFlashSaleIAM();
    if (HighestLevel() >= 0 && ServerTime::IsServerTimeFetched() && IAMSaleManager::MayOfferToPlayer() && sale &&
        sale->IsAllowedToBeShown() && CoinStorePopupV2::Purchases().PurchaseEnabled()) {
        Show(sale->discountKey, sale->activeEndDate);
    } else {
        Hide();
    }
}

// Reading can write: an id other than the stored one replaces it and resets the count. With 2
// purchases stored for one id, asking for a second id returns 0, and asking for the first again
// returns 0 as well.
int IamSaleButton::LegacyPurchases(const std::string& saleId) {
    // A sale not seen before starts its count afresh: the purchases of the one before are not its own.
    if (Preferences::GetString(LegacyIdKey) != saleId) {
        Preferences::SetString(LegacyIdKey, saleId);
        Preferences::SetInt(LegacyPurchasedKey, 0);
    }
    return Preferences::GetInt(LegacyPurchasedKey);
}

void IamSaleButton::SetupLegacy() {
    const auto& info = GameConstants::Tables().iamSaleInfo;
    if (!info || HighestLevel() < 0) {
        Hide();
        return;
    }
    // The start date is the sale's identity. Moving it in the constants begins a fresh count,
    // while a new end date or cap keeps the old one. This runs before the conditions, so the
    // stored id changes even if the button then hides.
    const int purchased = LegacyPurchases("SALE_" + info->startDate.ToString());
    // Marked as UTC before the conversion, so that it can be compared with the start and end of
    // the sale's window.
    const DateTimeOffset now(ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc));
    const std::optional<InAppMessage> message = Platform::LiveOps().MessageForEvent(iamTrigger);
    // The window includes both its ends, but the cap is exclusive: with maxPurchases 2 the button
    // shows at 0 and 1 purchases and hides at 2.
    if (message && ShouldMessageShow(message) && purchased < info->maxPurchases && ServerTime::IsServerTimeFetched() &&
        IAMSaleManager::MayOfferToPlayer() && info->startDate <= now && info->endDate >= now &&
        CoinStorePopupV2::Purchases().PurchaseEnabled()) {
        Show("storeBanner_SALE", info->endDate);
    } else {
        Hide();
    }
}

void IamSaleButton::Show(const std::string& labelId, DateTimeOffset end) {
    if (m_saleLabel) {
        m_saleLabel->SetId(labelId);
    }
    // The art must be on before the countdown starts, because that loop runs only while the art is
    // active.
    if (m_artObject) {
        m_artObject->SetActive(true);
    }
    // A second Show replaces the running countdown; two loops with different end times would
    // otherwise write to the same label.
    m_countdown.Stop();
    m_countdown = StartRoutine(Countdown(end));
    *BtnStatus = Status::SHOWN;
}

// The countdown needs no stop here: it finds the art inactive at its next check and ends by
// itself.
void IamSaleButton::Hide() {
    if (m_artObject) {
        m_artObject->SetActive(false);
    }
    *BtnStatus = Status::HIDDEN;
}

// Writes the time left, then sleeps for a second. At the end it writes the last text, switches the
// art off and finishes; it also finishes when something else has hidden the art.
Routine IamSaleButton::Countdown(DateTimeOffset end) {
    while (m_artObject && m_artObject->IsActiveSelf()) {
        const TimeSpan left = end - DateTimeOffset(Clock::UtcNow());
        if (m_timerLabel) {
            m_timerLabel->SetText(CountdownText(left));
        }
        if (left.TotalSeconds() <= 0) {
            m_artObject->SetActive(false);
            co_return;
        }
        co_await Seconds(1);
    }
}

void IamSaleButton::ShowIAM() {
    if (LoadingScreen::IsLoading()) {
        return;
    }
    if (m_isLegacy) {
        const auto& info = GameConstants::Tables().iamSaleInfo;
        // The stored count is read directly, as SetupLegacy has already matched it to this sale.
        // Once the cap is reached, a tap removes the art instead of asking for the message.
        if (info && Preferences::GetInt(LegacyPurchasedKey) < info->maxPurchases) {
            Halvex::IAM::Request(iamTrigger, {}, {}, "saleButton");
        } else if (m_artObject) {
            m_artObject->SetActive(false);
        }
        return;
    }
    // The sale may have gone since the button was set up, and a link may ask for it for a minor.
    IAMSaleManager* manager = IAMSaleManager::Instance();
    IPopupService* popups = NewPopupService::Instance();
    if (manager == nullptr || !manager->ActiveFlashSaleIAM() || !IAMSaleManager::MayOfferToPlayer() ||
        popups == nullptr) {
        return;
    }
    auto* popup = popups->GetPopup<FlashSalePopup>(FlashSalePopup::Key);
    if (popup == nullptr) {
        Log::Error("No FlashSalePopup found");
        return;
    }
    // The popup belongs to the popup service and is looked up by key, so it gets the current sale
    // before it opens.
    popup->SetData(*manager->ActiveFlashSaleIAM());
    popups->OpenAndCloseOthers(popup);
}

// Purchases that arrive while the button is hidden change nothing, not even the message sale's
// count.
void IamSaleButton::OnProductFulfilled(const Product& /*product*/) {
    if (*BtnStatus == Status::HIDDEN) {
        return;
    }
    if (m_isLegacy) {
        // Every purchase counts towards the message sale's cap, whatever it bought.
        const int amount = Preferences::GetInt(LegacyPurchasedKey) + 1;
        Preferences::SetInt(LegacyPurchasedKey, amount);
        const auto& info = GameConstants::Tables().iamSaleInfo;
        // With a cap of 3, the third purchase brings the amount to 3 and hides the button. Missing
        // sale info hides it too.
        if (!info || amount >= info->maxPurchases) {
            Hide();
        }
        return;
    }
    // Purchases of a flash sale are not counted here; the manager's sale is asked whether it may
    // still be shown.
    const IAMSaleManager* manager = IAMSaleManager::Instance();
    if (manager == nullptr || !manager->ActiveFlashSaleIAM() || !manager->ActiveFlashSaleIAM()->IsAllowedToBeShown()) {
        Hide();
    }
}

// Looks at each button on the pages of the first format and stops at the first one that offers an
// owned character. A message without formats is refused, and one without purchase links passes.
bool IamSaleButton::ShouldMessageShow(const std::optional<InAppMessage>& message) {
    if (!message || message->formats.empty()) {
        return false;
    }
    for (const MessagePage& page : message->formats.front().pages) {
        for (const MessageButton& button : page.buttons) {
            // The opening brace matters: only links that carry a JSON object are examined, and
            // other custom actions are skipped.
            if (button.type != MessageActionType::Custom || !Strings::Contains(button.action, "iap-{")) {
                continue;
            }
            // A link that does not read sells nothing that could be owned.
            const auto payload = ParseJson(Strings::Replace(button.action, PurchasePrefix, ""));
            if (payload && payload->is_object() &&
                Halvex::SwrveMessageListener::DoesPlayerOwnAnyOfferedBlimk(*payload)) {
                return false;
            }
        }
    }
    return true;
}

void InitializeSaleButtonAction::Describe(Fields<InitializeSaleButtonAction>& fields) {
    fields.Add("button", &InitializeSaleButtonAction::m_button);
}

// Finishes at once, with or without a button, so the flow does not wait for the constants or for
// the sale to show.
void InitializeSaleButtonAction::OnEnter() {
    if (m_button) {
        m_button->Initialize();
    }
    Finish();
}

// The location sale button

void IamLocationSaleButton::Describe(Fields<IamLocationSaleButton>& fields) {
    fields.Add("m_artParent", &IamLocationSaleButton::m_artParent);
    fields.Add("m_saleButton", &IamLocationSaleButton::m_saleButton);
    fields.Add("m_timerLabel", &IamLocationSaleButton::m_timerLabel);
}

// Hidden from the start; from Initialize on, Refresh alone decides.
void IamLocationSaleButton::Awake() {
    SetVisible(false);
}

void IamLocationSaleButton::OnEnable() {
    if (m_saleButton) {
        m_saleButton->ClickEvent.Add(this, &IamLocationSaleButton::HandleSaleButtonClicked);
    }
    CoinStorePopupV2::Purchases().ProductFulfilled.Add(this, &IamLocationSaleButton::OnSalePurchased);
}

void IamLocationSaleButton::OnDisable() {
    if (m_saleButton) {
        m_saleButton->ClickEvent.RemoveAll(this);
    }
    CoinStorePopupV2::Purchases().ProductFulfilled.RemoveAll(this);
}

// Each call starts a new pair of routines, and no handle is kept to stop an earlier pair. The node
// must be active by then, since both loops end on an inactive one.
void IamLocationSaleButton::Initialize() {
    StartRoutine(Refresh());
    StartRoutine(Preload());
}

// Asks the whole hierarchy, so art that is switched on below an inactive parent does not count as
// visible.
bool IamLocationSaleButton::IsVisible() const {
    return m_artParent && m_artParent->IsActiveInHierarchy();
}

void IamLocationSaleButton::SetVisible(bool visible) {
    if (m_artParent) {
        m_artParent->SetActive(visible);
    }
}

std::optional<std::string> IamLocationSaleButton::GetIamTriggerString() {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves == nullptr || saves->GetPlayerData().NewLocationIdForSale.empty()) {
        return std::nullopt;
    }
    return std::string(TriggerPrefix) + saves->GetPlayerData().NewLocationIdForSale;
}

// Sorting by level makes the first location above the reached level the next to open. With a
// highest index of 9, reached is 11: a location requiring 11 counts as open, one requiring 12 is
// chosen. Without a save service reached is 1.
std::optional<std::string> IamLocationSaleButton::GetNextIamTriggerString() {
    const CollectionLocationDatabase* locations = CollectionLocationDatabase::Instance();
    if (locations == nullptr) {
        return std::nullopt;
    }
    std::vector<CollectionLocationData> sorted = locations->GetAllLocations();
    // Sorts a copy, so the database keeps its order; locations with equal levels stay in that
    // order.
    std::ranges::stable_sort(sorted, {}, &CollectionLocationData::RequiredLevelNumber);
    const int reached = HighestLevel() + 2;
    for (const CollectionLocationData& location : sorted) {
        if (location.RequiredLevelNumber > reached) {
            return std::string(TriggerPrefix) + location.Id;
        }
    }
    return std::nullopt;
}

// Runs every frame through Refresh. The order of the tests matters: the save service is checked
// before its record is read, and the live-ops service must be initialized before it is asked for a
// message.
bool IamLocationSaleButton::GetShouldWeShowSale() {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (!GameConstants::ConstantsLoaded() || !HasInternet() || !IAMSaleManager::MayOfferToPlayer() ||
        !CoinStorePopupV2::Purchases().PurchaseEnabled() || saves == nullptr ||
        saves->GetPlayerData().NewLocationIdForSale.empty() || !Platform::LiveOps().IsInitialized()) {
        return false;
    }
    const auto trigger = GetIamTriggerString();
    if (!trigger) {
        return false;
    }
    if (!Platform::LiveOps().MessageForEvent(*trigger)) {
        // std::exchange returns the old flag while setting it, so the line is logged once per
        // component instead of every frame.
        if (!std::exchange(m_alreadyLoggedNoIamReady, true)) {
            Log::Info("No message is ready for {}", *trigger);
        }
        return false;
    }
    return saves->GetPlayerData().NewLocationSaleEndTime >= ServerTime::GetCurrentServerDateTime().Ticks();
}

void IamLocationSaleButton::UpdateTimerText() {
    if (!m_timerLabel) {
        return;
    }
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves == nullptr) {
        m_timerLabel->SetText("");
        return;
    }
    const DateTime end(saves->GetPlayerData().NewLocationSaleEndTime, DateTimeKind::Utc);
    // Both times are marked as UTC, so their difference is the plain time left.
    m_timerLabel->SetText(ColonSeparated(end - ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc)));
}

// Because it polls, no event is needed when the connection, the record or the message changes; the
// art follows in the next frame.
Routine IamLocationSaleButton::Refresh() {
    // The art parent must be neither this node nor one above it: hiding it would make this
    // condition false and end the polling.
    while (GetNode()->IsActiveInHierarchy()) {
        SetVisible(GetShouldWeShowSale());
        if (IsVisible()) {
            UpdateTimerText();
        }
        co_await NextFrame();
    }
}

Routine IamLocationSaleButton::Preload() {
    while (GetNode()->IsActiveInHierarchy()) {
        if (const auto next = GetNextIamTriggerString()) {
            // The answer is dropped, since the request itself is the purpose: it names the next
            // location's trigger before that location opens, and repeats every 300 seconds.
            static_cast<void>(Platform::LiveOps().MessageForEvent(*next));
        }
        co_await Seconds(PreloadSeconds);
    }
}

void IamLocationSaleButton::HandleSaleButtonClicked() {
    if (LoadingScreen::IsLoading()) {
        return;
    }
    if (const auto trigger = GetIamTriggerString()) {
        // The save service needs no test here, because a trigger exists only if
        // GetIamTriggerString found the service.
        Halvex::IAM::Request(*trigger, {}, {},
                             "saleButton-" + BlimksSaveService::Instance()->GetPlayerData().NewLocationIdForSale);
    }
}

// Buying a location pack ends the sale by moving its end to the present. GetShouldWeShowSale then
// fails as soon as server time has passed that tick. Other products leave the sale running.
void IamLocationSaleButton::OnSalePurchased(const Product& product) {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (product.id.empty() || saves == nullptr) {
        return;
    }
    if (Strings::Contains(product.id, "locationpack") || Strings::Contains(product.id, "locationPack") ||
        Strings::Contains(product.id, "LocationPack")) {
        saves->GetPlayerData().NewLocationSaleEndTime = ServerTime::GetCurrentServerDateTime().Ticks();
    }
}

void InitializeLocationSaleButtonAction::Describe(Fields<InitializeLocationSaleButtonAction>& fields) {
    fields.Add("button", &InitializeLocationSaleButtonAction::m_button);
}

// As with the other button's action, the flow goes on at once; the button's routines run beside
// it.
void InitializeLocationSaleButtonAction::OnEnter() {
    if (m_button) {
        m_button->Initialize();
    }
    Finish();
}

} // namespace Vektal
