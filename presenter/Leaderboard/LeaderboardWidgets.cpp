/*
 * Shows leaderboard entries in rows and on the podium. Both widgets compare the entry's id with
 * the player's to choose the look, and share the helpers for names and scores. Names may need a
 * wait, so they are set by tasks after the rest is already on view. `RefreshPodiumItems` fetches
 * the first places and hands them out by position.
 */
#include "presenter/Leaderboard/LeaderboardWidgets.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "model/Hub/WardrobeTables.h"
#include "services/CloudServices/LeaderboardController.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

bool IsPlayer(const LeaderboardEntry& entry) {
    return entry.playerId == PlayerDataManager::Instance()->ServicesPlayerId;
}

// For a rival, "Ann#1234" becomes "Ann", and a name without '#' stays whole. For the player, the
// stored name comes first, then the one from the service, then an empty text. The entry is taken
// by value because the task may outlive the caller's copy.
Task<std::string> DisplayName(LeaderboardEntry entry) {
    if (!IsPlayer(entry)) {
        // The service makes names unique with a '#' and a number.
        co_return entry.playerName.substr(0, entry.playerName.find('#'));
    }
    if (std::string chosen = PlayerDataManager::Instance()->ServicesPlayerName; !chosen.empty()) {
        co_return chosen;
    }
    co_return (co_await LeaderboardController::Instance()->GetPlayerNameScore()).value_or("");
}

/// The costume that the player wears, as the wardrobe pictures it. Null for one that the list does not know.
const BlimksCostumeData* WornCostume() {
    const std::string& costume = PlayerDataManager::Instance()->CurrentCharacterSkin;
    return HubScriptableObject::Get<BlimksCostumeList>()->LoadBlimksCostumeDataById(costume);
}

std::string LocalScore(const LeaderboardEntry& entry) {
    // The cast drops any fraction, so 12.9 is shown as 12.
    return Localization::ConvertInt(static_cast<int>(entry.score));
}

} // namespace

void LeaderboardRow::Describe(Fields<LeaderboardRow>& fields) {
    fields.Add("playerRank", &LeaderboardRow::m_playerRank);
    fields.Add("playerName", &LeaderboardRow::m_playerName);
    fields.Add("playerScore", &LeaderboardRow::m_playerScore);
    fields.Add("background", &LeaderboardRow::m_background);
    fields.Add("bgPosition", &LeaderboardRow::m_bgPosition);
    fields.Add("playerSprite", &LeaderboardRow::m_playerSprite);
    fields.Add("playerPositionSprite", &LeaderboardRow::m_playerPositionSprite);
    fields.Add("playerColor", &LeaderboardRow::m_playerColor);
    fields.Add("normalSprite", &LeaderboardRow::m_normalSprite);
    fields.Add("normalPositionSprite", &LeaderboardRow::m_normalPositionSprite);
    fields.Add("normalColor", &LeaderboardRow::m_normalColor);
}

Task<> LeaderboardRow::Show(LeaderboardEntry entry) {
    const bool isPlayer = IsPlayer(entry);
    GetNode()->SetName(isPlayer ? "PlayerRow" : "RivalRow");
    m_background->SetSprite(isPlayer ? m_playerSprite : m_normalSprite);
    m_bgPosition->SetSprite(isPlayer ? m_playerPositionSprite : m_normalPositionSprite);
    m_bgPosition->SetColor(isPlayer ? m_playerColor : m_normalColor);
    // Ranks count from 0 here, so rank 0 is shown as 1. `Refresh` shows the rank without this
    // step.
    m_playerRank->SetText(std::to_string(entry.rank + 1));
    m_playerScore->SetText(Strings::FromDouble(entry.score));
    // All that needs no wait is set above. Until the name arrives, a reused row still has its
    // former one.
    const std::string name = co_await DisplayName(entry);
    m_playerName->SetText(name);
}

void LeaderboardRow::Refresh(const LeaderboardEntry* entry) const {
    if (entry != nullptr) {
        m_playerRank->SetText(std::to_string(entry->rank));
        // Unlike in `Show`, a '#' and number in the name are kept, and the player's row gets no
        // special look.
        m_playerName->SetText(entry->playerName);
        m_playerScore->SetText(LocalScore(*entry));
    }
}

void LeaderboardPodiumItem::Describe(Fields<LeaderboardPodiumItem>& fields) {
    fields.Add("playerName", &LeaderboardPodiumItem::m_playerName);
    fields.Add("score", &LeaderboardPodiumItem::m_score);
    fields.Add("figure", &LeaderboardPodiumItem::m_figure);
}

void LeaderboardPodiumItem::Awake() {
    if (m_figure) {
        // Saved before a refresh can replace it, so that the place gets its own figure back once
        // the player no longer holds it.
        m_placeFigure = m_figure->GetSprite();
    }
}

void LeaderboardPodiumItem::Refresh(const LeaderboardEntry* entry) {
    if (entry == nullptr) {
        return;
    }
    m_score->SetText(LocalScore(*entry));
    ShowName(*entry);
    if (m_figure) {
        // Null for a rival and also for a costume missing from the list. Both fall back to the
        // place's own figure.
        const BlimksCostumeData* worn = IsPlayer(*entry) ? WornCostume() : nullptr;
        m_figure->SetSprite(worn != nullptr ? worn->costumeThumbnail : m_placeFigure);
    }
}

Task<> LeaderboardPodiumItem::ShowName(LeaderboardEntry entry) {
    const std::string name = co_await DisplayName(std::move(entry));
    m_playerName->SetText(name);
}

// The list is taken by value, so the task keeps its own references while it waits.
Task<> RefreshPodiumItems(std::vector<Ref<LeaderboardPodiumItem>> items) {
    co_await LeaderboardController::Instance()->RefreshPodium();
    for (int place = 0; place < std::ssize(items); ++place) {
        // An unset item is skipped but still uses up its place: with item 1 unset, item 2 still
        // gets entry 2.
        if (items[place]) {
            items[place]->Refresh(LeaderboardController::Instance()->GetPodiumEntry(place));
        }
    }
}

} // namespace Vektal
