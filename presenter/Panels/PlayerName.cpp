/*
 * Fills a text field with the player's stored name, or else with one fetched from the leaderboard,
 * and hands a submitted name to PlayerDataManager. The fetched name is only displayed; it is
 * stored only if it goes through UpdatePlayerName.
 */
#include "presenter/Panels/PlayerName.h"

#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/Util/Strings.h"
#include "services/CloudServices/LeaderboardController.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void PlayerName::Describe(Fields<PlayerName>& fields) {
    fields.Add("m_playerNameInputField", &PlayerName::m_playerNameInputField);
}

void PlayerName::OnEnable() {
    m_playerNameInputField->SubmitEvent.Add(this, &PlayerName::UpdatePlayerName);
}

void PlayerName::OnDisable() {
    if (m_playerNameInputField) {
        m_playerNameInputField->SubmitEvent.RemoveAll(this);
    }
}

Task<> PlayerName::ShowName() {
    m_playerNameInputField->SetText(PlayerDataManager::Instance()->ServicesPlayerName);
    if (m_playerNameInputField->GetText().empty()) {
        const auto listed = co_await LeaderboardController::Instance()->GetPlayerNameScore();
        // The player may have begun to type while the answer was on its way.
        if (listed && m_playerNameInputField->GetText().empty() && !m_playerNameInputField->IsFocused()) {
            m_playerNameInputField->SetText(*listed);
        }
    }
}

void PlayerName::UpdatePlayerName(const std::string& text) {
    // Cuts by code points rather than bytes, so that no character is split: of 25 accented letters
    // the first 20 remain, though they may take 40 bytes. The field then gets the cut text, to
    // show what is stored.
    const std::string name = Strings::FromCodePoints(Strings::ToCodePoints(text).substr(0, LongestName));
    m_playerNameInputField->SetText(name);
    PlayerDataManager::Instance()->UpdateServicesPlayerName(name);
}

} // namespace Vektal
