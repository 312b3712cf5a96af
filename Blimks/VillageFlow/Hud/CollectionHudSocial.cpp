// The hearts, mail, friends and settings buttons, which lead to the components beside the HUD that own those popups.
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "Blimks/VillageFlow/Social/CollectionHudFriends.h"
#include "Blimks/VillageFlow/Social/CollectionHudHearts.h"

namespace Vektal {

// The component is looked up on the HUD's own node at each click; when the node carries none, the
// click does nothing.
void CollectionHudManager::OnHeartCounterPlusClicked() {
    if (auto* hearts = GetNode()->GetComponent<CollectionHudHearts>()) {
        hearts->OnHeartCounterPlusClicked();
    }
}

void CollectionHudManager::OpenNoHeartsPopup() {
    if (auto* hearts = GetNode()->GetComponent<CollectionHudHearts>()) {
        hearts->OpenNoHeartsPopup();
    }
}

// Mail, leaderboard and settings all go through the one friends component, so a node without it
// leaves these three buttons without effect.
void CollectionHudManager::OnMailButtonClicked() {
    if (auto* friends = GetNode()->GetComponent<CollectionHudFriends>()) {
        friends->OnMailButtonClicked();
    }
}

void CollectionHudManager::HandleLeaderboardButtonClicked() {
    if (auto* friends = GetNode()->GetComponent<CollectionHudFriends>()) {
        friends->HandleLeaderboardButtonClicked();
    }
}

void CollectionHudManager::HandleSettingsButtonClicked() {
    if (auto* friends = GetNode()->GetComponent<CollectionHudFriends>()) {
        // The forwarded call has another name here: it is the friends component that opens the
        // settings popup.
        friends->OpenSettingsPopup();
    }
}

} // namespace Vektal
