/*
 * Reads the action strings of live-ops messages to decide whether each message is shown, and
 * passes on links from push notifications. OnShow takes one action per page and has Inspect match
 * it against the known prefixes; the JSON after a prefix can change the shared store tables or the
 * player's record, or feed an analytics event. When every page passes, the message is marked as
 * displayed and the blocker raised; OnDismiss lowers it and ends the request. Push payloads skip
 * all this and go to DeeplinkEvent.
 */
#include "publisher/Messages/LiveOpsListeners.h"
#include "publisher/Messages/IAMBlocker.h"

#include "engine/Storage/Preferences.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/IAM.h"
#include "publisher/Sdk/HalvexLog.h"
#include "publisher/Sdk/JsonText.h"
#include "publisher/Sdk/PlayerRecord.h"
#include "services/Constants/GameConstants.h"
#include "services/Constants/GameConstantsUtils.h"

namespace Vektal::Halvex {
namespace {

constexpr std::string_view StoreLayoutPrefix = "storeItemConfig-";
constexpr std::string_view GameplayLayoutPrefix = "storeGamePlayItemConfig-";
constexpr std::string_view SalePrefix = "sale-";
constexpr std::string_view PurchasePrefix = "iap-";
constexpr std::string_view UnreadableOffer = "Unable to decode offer JSON.";

// The brace must follow the prefix directly: `iap-{"sku":"a"}` carries a payload, while
// `iap-a-500` does not and is left to ReportPlainSale.
bool Carries(const std::string& action, std::string_view prefix) {
    return Strings::Contains(action, std::string(prefix) + '{');
}

// The last button with an action speaks for the page: the actions "", "x", "y", "" give "y".
// Without one the result is empty, which matches no prefix, so Inspect returns Show.
std::string LastActionOf(const MessagePage& page) {
    std::string action;
    for (const MessageButton& button : page.buttons) {
        if (!button.action.empty()) {
            action = button.action;
        }
    }
    return action;
}

// Each list is replaced whole, and only when its key is found: a payload with just
// SHORT_COIN_PRIORITY set to "a,b" makes shortCoinIds {a, b} and leaves the other three as they
// were.
void ApplyLayout(const Json& payload, ShortStoreLayout& layout) {
    const auto take = [&](std::string_view key, std::vector<std::string>& ids) {
        if (const auto list = FindJsonText(payload, key)) {
            ids = Strings::Split(*list, ',');
        }
    };
    take("SHORT_BUNDLE_PRIORITY", layout.shortBundleIds);
    take("LONG_BUNDLE_PRIORITY", layout.longBundleIds);
    take("SHORT_COIN_PRIORITY", layout.shortCoinIds);
    take("LONG_COIN_PRIORITY", layout.longCoinIds);
}

} // namespace

void SwrveMessageListener::OnShow(const std::shared_ptr<MessageFormat>& format) {
    if (IAM::InAppMessageStatus() == IAMState::DISPLAYED) {
        return;
    }
    bool isBlocker = false;
    for (const MessagePage& page : format->pages) {
        const std::string action = LastActionOf(page);
        const Verdict verdict = Inspect(action);
        if (verdict == Verdict::Dismiss) {
            format->Dismiss();
        }
        // Dismiss and Broken both end the check here: later pages are not read, and neither the
        // state nor the blocker is touched.
        if (verdict != Verdict::Show) {
            return;
        }
        // The first page that offers an ad's reward, and no purchase, makes the message one that ends by itself.
        if (!isBlocker && !Strings::Contains(action, "iap") && Strings::Contains(action, "adBoosterReward-")) {
            format->backgroundColor = Color(0, 0, 0, 0);
            isBlocker = true;
        }
    }
    IAM::MarkDisplayed();
    // A null message raises the blocker without a time limit, so a message with something to buy
    // can stay up until the player closes it.
    IAMBlocker::Enable(isBlocker ? format : nullptr);
}

void SwrveMessageListener::OnDismiss(const std::shared_ptr<MessageFormat>& /*format*/) {
    IAMBlocker::Disable();
    IAM::Dismiss();
}

SwrveMessageListener::Verdict SwrveMessageListener::Inspect(const std::string& action) const {
    if (const bool isForVillage = Carries(action, StoreLayoutPrefix);
        isForVillage || Carries(action, GameplayLayoutPrefix)) {
        if (!isForVillage) {
            HalvexLog::Log(this, "New gamePlay store items config found " + action);
        }
        const auto layout = Decode(action, isForVillage ? StoreLayoutPrefix : GameplayLayoutPrefix, UnreadableOffer);
        if (!layout) {
            return Verdict::Broken;
        }
        ConstantTables& tables = GameConstants::Tables();
        ApplyLayout(*layout, isForVillage ? tables.StoreItemLayout : tables.StoreGameplayItemLayout);
        return Verdict::Dismiss;
    }
    if (Carries(action, SalePrefix)) {
        const auto offer = Decode(action, SalePrefix, UnreadableOffer);
        if (!offer) {
            return Verdict::Broken;
        }
        // An offer whose `mustShow` is the string "true" goes on to the checks below like an
        // ordinary message; one that says "false" is stored at once and not shown.
        if (!NeedToShowPopUp(*offer)) {
            HandleOffer(*offer);
            return Verdict::Dismiss;
        }
    }
    if (Carries(action, PurchasePrefix)) {
        return InspectFlashSale(action);
    }
    if (Strings::Contains(action, "iap")) {
        ReportPlainSale(action);
    }
    return Verdict::Show;
}

SwrveMessageListener::Verdict SwrveMessageListener::InspectFlashSale(const std::string& action) const {
    HalvexLog::Log(this, "Flash sale found: " + action);
    const auto sale = Decode(action, PurchasePrefix, "Unable to decode rewards JSON.");
    if (!sale) {
        return Verdict::Broken;
    }
    const auto sku = FindJsonText(*sale, "sku");
    if (!sku) {
        HalvexLog::Error(this, "Sku not supplied. Aborting sale deeplink.");
        return Verdict::Broken;
    }
    // The check comes before the event, so a sale that is withheld is not reported as a store
    // opening.
    if (DoesPlayerOwnAnyOfferedBlimk(*sale)) {
        return Verdict::Dismiss;
    }
    const int coins = Strings::ParseInt(FindJsonText(*sale, "coins").value_or("")).value_or(0);
    Analytics::Store_Event(StoreEffectorEnum::OPEN, *sku, coins, IAM::Placement());
    return Verdict::Show;
}

void SwrveMessageListener::ReportPlainSale(const std::string& action) const {
    // `iap-gems-500` becomes `gems-500`, then the sku `gems` and the amount 500. The split is at
    // each hyphen, so the sku in this form must have none.
    const auto parts = Strings::Split(Strings::Replace(action, PurchasePrefix, ""), '-');
    if (const auto amount = parts.size() > 1 ? Strings::ParseInt(parts[1]) : std::nullopt) {
        Analytics::Store_Event(StoreEffectorEnum::OPEN, parts[0], *amount, IAM::Placement());
    } else {
        HalvexLog::Warning(this, "No sku and amount in the action " + action);
    }
}

std::optional<Json> SwrveMessageListener::Decode(const std::string& action, std::string_view prefix,
                                                 std::string_view error) const {
    // Removing the prefix must leave nothing but JSON. An array or a bare value is refused too,
    // since callers look members up by name.
    auto payload = ParseJson(Strings::Replace(action, prefix, ""));
    if (payload && payload->is_object()) {
        return payload;
    }
    HalvexLog::Error(this, error);
    return std::nullopt;
}

bool SwrveMessageListener::NeedToShowPopUp(const Json& payload) {
    return Member(payload, "mustShow") == "true";
}

void SwrveMessageListener::HandleOffer(const Json& payload) {
    SpecialSaleData sale;
    BlimksPlayerData* record = FindPlayerRecord();
    // Nothing is saved without a player record or when the payload does not convert to a sale. The
    // preference key is built from the sku, so a later offer with the same sku overwrites the
    // earlier payload.
    if (record != nullptr && FromJson(payload, sale)) {
        Preferences::SetString(fmt::format("deepRewards_{}{}", GameConstantsUtils::ProductIdPrefix(), sale.sku),
                               ToJsonText(payload));
        record->AddSpecialSale(sale);
    }
}

// One match is enough: "a, b" is split and trimmed, and owning b alone gives true. Ids that the
// catalogue lacks do not count. Without a catalogue, or with no text under the key, the answer is
// false.
bool SwrveMessageListener::DoesPlayerOwnAnyOfferedBlimk(const Json& payload) {
    const Json& offered = Member(payload, payload.contains("NPCUnlock") ? "NPCUnlock" : "npcUnlock");
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (!offered.is_string() || catalogue == nullptr) {
        return false;
    }
    return std::ranges::any_of(Strings::Split(offered.get<std::string>(), ','), [&](const std::string& entry) {
        const std::string id = Strings::Trim(entry);
        return catalogue->HasBlimkData(id) && std::ranges::count(ReadPlayerRecord().unlockedNPCs, id) > 0;
    });
}

void SwrvePushNotificationListener::OnNotificationReceived(const LiveOpsPayload& payload) {
    Receive(payload, "Swrve received a notification.");
}

void SwrvePushNotificationListener::OnOpenedFromPushNotification(const LiveOpsPayload& payload) {
    Receive(payload, "Opened with a Swrve notification.");
}

void SwrvePushNotificationListener::Receive(const LiveOpsPayload& payload, std::string_view logText) const {
    HalvexLog::Log(this, logText);
    // A payload without a link is only logged.
    if (const std::string* deeplink = payload.Find("deeplink")) {
        DeeplinkEvent.Invoke(*deeplink);
    }
}

} // namespace Vektal::Halvex
