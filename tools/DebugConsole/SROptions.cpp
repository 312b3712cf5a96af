/*
 * Defines the fixed table of debug options and hands it out as a read-only view. Most cheats act
 * on the shared player data or on the offer manager's flags for this session, while the tools load
 * a scene or open a popup. An option runs with no arguments, so lambdas in the table bind the
 * values that the helpers above it need.
 */
#include "tools/DebugConsole/SROptions.h"

#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Saturating.h"
#include "engine/Util/Strings.h"
#include "presenter/Offers/OfferManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

constexpr std::string_view Cheats = "Cheats";
constexpr std::string_view OffersCheats = "OffersCheats";
constexpr std::string_view Tools = SROptions::ToolsCategory;
constexpr int CheatCoins = 1000;
constexpr int CheatLevels = 5;

PlayerDataManager& Player() {
    return *PlayerDataManager::Instance();
}

void Add1000Gold() {
    // The pending amount is overwritten, not added to, before AddCoins is given the same 1000.
    Player().amountCoinsPending = CheatCoins;
    Player().AddCoins(CheatCoins);
}

void SetMaxLevelUp5() {
    // The addition saturates, so a level near the top of its range stops there and does not
    // overflow.
    AddSaturating(Player().CurrentPlayerLevel, CheatLevels);
    std::vector<LevelProgress>& progress = Player().LevelProgress;
    // Fills the progress up to the new level with entries at the top star state. From level 12
    // with 12 entries, the level becomes 17 and entries with indexes 12 to 16 are added; existing
    // entries keep their stars.
    while (std::ssize(progress) < Player().CurrentPlayerLevel) {
        progress.push_back({.LevelIndex = static_cast<int>(progress.size()), .LevelState = LevelProgress::MaxStars});
    }
}

DateTime InOneMinute() {
    return Clock::UtcNow().AddMinutes(1);
}

/// An offer that is not set stays so.
void PassTime(TimeSpan time) {
    for (DateTime* end : {&Player().normalOfferEndTime, &Player().welcomeOfferEndTime}) {
        // An unset end is MinValue, which is not later than MinValue plus an hour, so it is
        // skipped. The same test keeps a set end above MinValue: one 90 minutes after it moves to
        // 30 minutes, and a second hour leaves it there.
        if (*end > DateTime::MinValue() + time) {
            *end -= time;
        }
    }
}

/// Before the map has been shown there are no offers to mark.
void SetSeen(bool OfferManager::* flag, bool isSeen) {
    if (OfferManager* offers = OfferManager::Instance()) {
        offers->*flag = isSeen;
    }
}

std::string Seen(bool OfferManager::* flag) {
    // With no offer manager the flag reads as not seen; the null test comes first, so the member
    // is not read through a null pointer.
    return Strings::FromBool(OfferManager::Instance() != nullptr && OfferManager::Instance()->*flag);
}

void DebugOfferInfo() {
    Log::Info("PurchaseHistory:");
    for (const std::string& id : Player().PurchaseHistory) {
        Log::Info("- Item : {}", id);
    }
    Log::Info("SeenOffersHistory:");
    for (const std::string& id : Player().OffersSeenHistory) {
        Log::Info("- OfferSeen : {}", id);
    }
    Log::Info("OffersEndDates:");
    Log::Info("- WelcomeEndDate : {}", Player().welcomeOfferEndTime.ToString());
    Log::Info("- NormalOfferEndDate : {}", Player().normalOfferEndTime.ToString());
    Log::Info("OffersSeenThisSession:");
    Log::Info("- WelcomeSeenThisSession : {}", Seen(&OfferManager::isWelcomeSeenThisSession));
    Log::Info("- NormalOfferSeenThisSession : {}", Seen(&OfferManager::isNormalSeenThisSession));
}

/// A developer's popup over whatever is showing; its close button closes it.
void OpenPopup(const std::string& key) {
    NewPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>(key) : nullptr;
    if (popup == nullptr) {
        return;
    }
    // Handlers registered under the popup service are dropped first, so opening the same popup
    // again does not leave it with two close handlers.
    popup->CloseEvent.RemoveAll(popups);
    popup->CloseEvent.Add(popups, [popups, popup] { popups->ClosePopup(popup); });
    popups->OpenAndGoToFrontOfQueue(popup);
}

constexpr auto Options = std::to_array<DebugOption>({
    {"RestartScene", Cheats, [] { Scenes::Load(Scenes::ActiveName()); }},
    {"CompleteLevel", Cheats, PlayerDataManager::CompleteLevel},
    {"Add1000Gold", Cheats, Add1000Gold},
    {"DeletePurchaseHistory", OffersCheats, [] { Player().PurchaseHistory.clear(); }},
    {"DeleteSeenHistory", OffersCheats, [] { Player().OffersSeenHistory.clear(); }},
    {"SetWelcomeTimeTo1min", OffersCheats, [] { Player().welcomeOfferEndTime = InOneMinute(); }},
    {"SetStarterTimeTo1min", OffersCheats, [] { Player().normalOfferEndTime = InOneMinute(); }},
    {"SetWelcomeTimeToDefault", OffersCheats, [] { Player().welcomeOfferEndTime = DateTime::MinValue(); }},
    {"SetStarterTimeToDefault", OffersCheats, [] { Player().normalOfferEndTime = DateTime::MinValue(); }},
    {"PassTime1Hour", OffersCheats, [] { PassTime(TimeSpan::FromHours(1)); }},
    {"PassTime1Min", OffersCheats, [] { PassTime(TimeSpan::FromMinutes(1)); }},
    {"SetWelcomeUnSeen", OffersCheats, [] { SetSeen(&OfferManager::isWelcomeSeenThisSession, false); }},
    {"SetWelcomeSeen", OffersCheats, [] { SetSeen(&OfferManager::isWelcomeSeenThisSession, true); }},
    {"SetStarterUnSeenThisSession", OffersCheats, [] { SetSeen(&OfferManager::isNormalSeenThisSession, false); }},
    {"SetStarterSeenThisSession", OffersCheats, [] { SetSeen(&OfferManager::isNormalSeenThisSession, true); }},
    {"SetMaxLevelUp5", Cheats, SetMaxLevelUp5},
    {"DebugOfferInfo", OffersCheats, DebugOfferInfo},
    {"LevelEditor", Tools, [] { LoadingScreen::LoadLevel("BlimksLevelEditor"); }},
    {"EventsEditor", Tools, [] { LoadingScreen::LoadLevel("EventsEditor"); }},
    {"MaintenanceTools", Tools, [] { LoadingScreen::LoadLevel("MaintenanceTools"); }},
    {"DeveloperDisplays", Tools, [] { LoadingScreen::LoadLevel("DeveloperDisplays"); }},
    {"PublisherSample", Tools, [] { LoadingScreen::LoadLevel("PublisherSample"); }},
    {"GameConstants", Tools, [] { OpenPopup("GameConstantsValuesPopup"); }},
    {"ABTestingCheat", Tools, [] { OpenPopup("ABTestingCheatPopup"); }},
});

} // namespace

// The view covers an array with static storage, so callers may keep it, and references to its
// entries, for the whole run.
std::span<const DebugOption> SROptions::All() {
    return Options;
}

} // namespace Vektal
