/*
 * Decides which timed offers the player gets and puts their popups, buttons and cards on show.
 * Offers whose weekly window is open go into an active list, which is then checked against level,
 * purchases and the end times in the player store. LoadOfferData has to run before
 * LoadActiveOffers, which otherwise finds an empty list. The window is read in local time, while
 * end times are set and compared in UTC. Hiding a pack also calls off those of its parts that are
 * still waiting for their pictures.
 */
#include "presenter/Offers/OfferManager.h"

#include "engine/Core/Scenes.h"
#include "engine/Render/PictureWaits.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "presenter/Shop/ShopStorePage.h"
#include "services/CloudServices/ConfigData.h"
#include "services/PlayerStore/PlayerDataManager.h"

#include <array>

namespace Vektal {

namespace {

constexpr TimeSpan TestDuration(0, 2, 30);
/// A second at most, should a button's pictures be slow to come.
constexpr int MostFramesForPictures = 60;

/// The names under which the scene holds what belongs to one of the packs.
struct OfferParts {
    std::string_view tag;
    // Looked for anywhere in a node's name, whereas the tag has to match whole.
    std::string_view button;
    std::string_view popup;
};

constexpr OfferParts WelcomeParts{"Welcome", "WelcomeButton", "SpecialOffer_Popup"};
constexpr OfferParts NormalParts{"NormalOffer", "NormalOfferButton", "NormalOffer_Popup"};

// Any name other than the welcome pack's falls to the normal parts. It returns one of the two
// constants itself, as PackOf needs.
const OfferParts& PartsOf(const Offer& offer) {
    return offer.offerName == Offer::WelcomePack ? WelcomeParts : NormalParts;
}

/// How often each pack's parts have been hidden, so that a part still waiting to appear stays hidden.
std::array<int, 2> hidings{};

std::size_t PackOf(const OfferParts& parts) {
    // Compared by address, so a copy of WelcomeParts would count as the other pack.
    return &parts == &WelcomeParts ? 0 : 1;
}

/// Inactive ones too: the shop's page is off while the map shows.
std::vector<Node*> TaggedNodes(const OfferParts& parts) {
    std::vector<Node*> nodes;
    Scenes::Search(
        [&](Node& node) {
            if (node.Tag() == parts.tag) {
                nodes.push_back(&node);
            }
            return false;
        },
        true);
    return nodes;
}

void Deactivate(const OfferParts& parts) {
    ++hidings.at(PackOf(parts));
    for (Node* node : TaggedNodes(parts)) {
        node->SetActive(false);
    }
}

/// A button that the map shows comes once its pictures are on the GPU, so that the frame in which it appears does not
/// wait for them.
Routine AppearOncePictured(Ref<Node> node, std::size_t pack) {
    // If the count is 3 here and Deactivate makes it 4 during the wait, the node stays off.
    const int hidden = hidings.at(pack);
    co_await AwaitPicturesOf(node, MostFramesForPictures);
    if (node && hidings.at(pack) == hidden) {
        node->SetActive(true);
    }
}

DateTime EndIfStartedNow(const Offer& offer) {
    return Clock::UtcNow() +
           (ConfigData::Current().testOffers ? TestDuration : TimeSpan::FromHours(offer.hoursFixedDuration));
}

void OpenPopUp(const Offer& offer) {
    NamedPopup* popup = NamedPopup::Get(PartsOf(offer).popup);
    if (popup == nullptr) {
        return;
    }
    // The shop is looked for even while its page is off, since the popup opens over the map.
    const auto* shop = Scenes::FindComponent<ShopStorePage>(true);
    PurchaseItem* item = shop != nullptr ? shop->FindItem(offer.offerName) : nullptr;
    // Three cases: no shop item gives "0" and a disabled button; an item with a price shows it and
    // can be bought; an item without one leaves the label as it was and the button disabled.
    const auto price = item != nullptr ? item->GetPriceText() : std::optional<std::string>("0");
    Button& buy = *popup->Buttons().at(1);
    // Without a price the store is out of reach, and there is nothing to buy.
    buy.SetInteractable(item != nullptr && price);
    if (price) {
        buy.GetComponentInChildren<Text>(true)->SetText(*price);
    }
    if (item != nullptr) {
        // The actions go by position: none for the first button, the purchase for the second,
        // which is `buy` above. The id is copied, so the action does not lean on the offer, and is
        // set on the item just before the purchase.
        popup->SetButtonActions({nullptr, WhileAlive(item, [item, id = offer.id] {
                                     item->offerId = id;
                                     item->Purchase();
                                 })});
    }
    // After whatever else the map has to show, such as a star chest.
    popup->AddToQueue();
}

} // namespace

void OfferManager::Describe(Fields<OfferManager>& fields) {
    fields.Add("offerList", &OfferManager::m_offerList);
}

void OfferManager::Awake() {
    if (ClaimPersistentInstance()) {
        // Subscribed only by the instance that wins the claim. Values of false let the popups open
        // again in the same run.
        PlayerDataManager::Instance()->OffersRestartedEvent.Add(this, [this](bool welcomeSeen, bool normalSeen) {
            isWelcomeSeenThisSession = welcomeSeen;
            isNormalSeenThisSession = normalSeen;
        });
    }
}

// Builds the active list afresh, so it can be called again. An offer outside its window is hidden
// and left out, even if its stored end time is still to come.
void OfferManager::LoadOfferData() {
    m_activeOffers.clear();
    for (const auto& offer : m_offerList) {
        if (offer->IsOpenAt(Clock::Now())) {
            m_activeOffers.push_back(offer);
        } else {
            Deactivate(PartsOf(*offer));
        }
    }
    // TimeLeftHandler leaves its label and the offers alone until this is set.
    m_offersLoaded = true;
}

void OfferManager::LoadActiveOffers() {
    bool welcomeShown = false;
    for (const auto& offer : m_activeOffers) {
        if (offer->offerName == Offer::WelcomePack) {
            // The call stands on the left of the `||` so that it runs for each welcome offer, even
            // after one was shown. The result reaches only the starter offers later in the list.
            welcomeShown = LoadWelcomePack(*offer) || welcomeShown;
        } else if (offer->offerName == Offer::StarterPack) {
            LoadStarterPack(*offer, welcomeShown);
        }
    }
}

bool OfferManager::LoadWelcomePack(const Offer& offer) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // The level must be higher: with `levelToUnlock` at 10 the offer begins at level 11.
    const bool eligible = player.CurrentPlayerLevel > offer.levelToUnlock && !CheckBoughtOffer(offer.id);
    // An end time still at its default means that the offer has never started. Once set it is not
    // renewed here, so later calls only resume the offer or hide it.
    if (eligible && player.welcomeOfferEndTime == DateTime() && !isWelcomeSeenThisSession) {
        player.welcomeOfferEndTime = EndIfStartedNow(offer);
        if (offer.hoursGrace != 0 && offer.offerToWaitTo == Offer::StarterPack) {
            // With a duration of 48 hours and a grace of 24, the starter pack cannot start until
            // 72 hours from now.
            player.normalOfferGraceTimePD = player.welcomeOfferEndTime.AddHours(offer.hoursGrace);
        }
        AddOfferToSeenHistory(offer, player.welcomeOfferEndTime);
    }
    const bool running = eligible && player.welcomeOfferEndTime > Clock::UtcNow();
    if (running) {
        ShowOffer(offer, isWelcomeSeenThisSession);
    } else {
        DeactivateWelcomeOfferGO();
    }
    return running;
}

void OfferManager::LoadStarterPack(const Offer& offer, bool welcomeShown) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    const DateTime now = Clock::UtcNow();
    const bool bought = CheckBoughtOffer(offer.id);
    const Seen seen = CheckIfOfferWasSeen(offer);
    const bool unlocked = player.CurrentPlayerLevel > offer.levelToUnlock;
    // The latest of three times: the end of the welcome pack, the end of its grace period and the
    // end of the starter pack's own last run. A run still under way thus fails the first branch
    // and is resumed by the second.
    const DateTime notBefore =
        std::max({player.welcomeOfferEndTime, player.normalOfferGraceTimePD, player.normalOfferEndTime});
    if (unlocked && !bought && !welcomeShown && notBefore < now && seen != Seen::Over) {
        if (!isNormalSeenThisSession) {
            // Set only before the popup has been seen in this session; otherwise each call after
            // the end would start the offer anew.
            player.normalOfferEndTime = EndIfStartedNow(offer);
            AddOfferToSeenHistory(offer, player.normalOfferEndTime);
        }
        ShowOffer(offer, isNormalSeenThisSession);
    } else if (player.normalOfferEndTime > now && !bought && seen == Seen::Running) {
        // ShowOffer takes the flag by reference. This local one, already true, keeps the popup
        // shut for a player below the level and leaves the session's flag untouched.
        bool withoutPopup = true;
        ShowOffer(offer, unlocked ? isNormalSeenThisSession : withoutPopup);
    } else {
        DeactivateNormalOfferGO();
    }
}

void OfferManager::ShowOffer(const Offer& offer, bool& seenThisSession) {
    // Reads the flag and sets it in one step, so the popup opens on the first call only, while the
    // nodes below are brought up on each.
    if (!std::exchange(seenThisSession, true)) {
        OpenPopUp(offer);
    }
    const OfferParts& parts = PartsOf(offer);
    for (Node* node : TaggedNodes(parts)) {
        // Those on a page that is off, as the shop's cards while the map shows, come with their page.
        if (node->IsActiveSelf() || node->Parent() == nullptr || !node->Parent()->IsActiveInHierarchy()) {
            node->SetActive(true);
        } else {
            // The parent is showing, so the node would appear at once; it waits for its pictures
            // instead.
            StartRoutine(AppearOncePictured(node, PackOf(parts)));
        }
        if (auto* item = node->GetComponent<PurchaseItem>()) {
            item->offerId = offer.id;
        }
        if (Strings::Contains(node->Name(), parts.button)) {
            Event<>& click = node->GetComponent<Button>()->ClickEvent;
            // This can run many times for the same button; without the removal each click would
            // open the popup once per run.
            click.RemoveAll(this);
            click.Add(this, [shown = Ref(&offer)] { OpenPopUp(*shown); });
        }
    }
}

void OfferManager::DeactivateWelcomeOfferGO() {
    Deactivate(WelcomeParts);
}

void OfferManager::DeactivateNormalOfferGO() {
    Deactivate(NormalParts);
}

bool OfferManager::CheckBoughtOffer(std::string_view id) {
    // An empty id is contained in every line and would make the offer count as bought.
    return !id.empty() && std::ranges::any_of(PlayerDataManager::Instance()->PurchaseHistory,
                                              [&](const std::string& line) { return Strings::Contains(line, id); });
}

void OfferManager::AddOfferToSeenHistory(const Offer& offer, DateTime end) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // CheckIfOfferWasSeen reads this line back: it looks for the start up to the Sku and splits
    // the rest at underscores. The labels, their order and the separator must change in both
    // places together.
    player.OffersSeenHistory.push_back(fmt::format("ID_{}_Sku_{}_date_{}_level_{}_endDate_{}", offer.id,
                                                   offer.offerName, Clock::UtcNow().ToString("yyyyMMdd-HHmm"),
                                                   player.CurrentPlayerLevel, end.ToString()));
}

OfferManager::Seen OfferManager::CheckIfOfferWasSeen(const Offer& offer) {
    const auto& history = PlayerDataManager::Instance()->OffersSeenHistory;
    const std::string key = fmt::format("ID_{}_Sku_{}", offer.id, Offer::StarterPack);
    const auto entry =
        std::ranges::find_if(history, [&](const std::string& line) { return Strings::Contains(line, key); });
    if (entry == history.end()) {
        return Seen::Never;
    }
    const std::vector<std::string> fields = Strings::Split(*entry, '_');
    const auto label = std::ranges::find(fields, "endDate");
    // The distance is 0 without the label and 1 when nothing follows it; both give no end, as does
    // a date that does not parse, and the offer then counts as never seen.
    const auto end = fields.end() - label > 1 ? DateTime::Parse(*std::next(label)) : std::nullopt;
    if (!end) {
        return Seen::Never;
    }
    return *end > Clock::UtcNow() ? Seen::Running : Seen::Over;
}

std::string OfferManager::TimeLeft(DateTime endingDate) {
    const TimeSpan span = endingDate - Clock::UtcNow();
    // Half a second past the end is not yet `Over`; a full second is.
    if (span <= TimeSpan::FromSeconds(-1)) {
        return std::string(Over);
    }
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

} // namespace Vektal
