/*
 * Lets the player choose friends from a list and sends those chosen a notification. A row's toggle
 * reports its friend's id through ToggleEvent, and HandleToggleEvent keeps the list of chosen ids
 * and the send button in step with it. Select-all takes the same path, by making the rows report
 * one after another. The rows are created before the intro, which resets the choice, and are
 * destroyed when the outro ends.
 */
#include "Blimks/Mail/SendLivesPopup.h"

#include "publisher/Transactional/TransactionalManager.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Toggle.h"
#include "platform/Platform.h"
#include "platform/Social/ISocialNetwork.h"

namespace Vektal {

void SendLivesItem::Describe(Fields<SendLivesItem>& fields) {
    fields.Add("m_playerNameText", &SendLivesItem::m_playerNameText);
    fields.Add("m_profilePicture", &SendLivesItem::m_profilePicture);
    fields.Add("m_toggle", &SendLivesItem::m_toggle);
}

void SendLivesItem::OnEnable() {
    m_toggle->ValueChangedEvent.Add(this, &SendLivesItem::HandleToggleClicked);
}

void SendLivesItem::OnDisable() {
    m_toggle->ValueChangedEvent.RemoveAll(this);
}

// The id kept here is the one that ToggleEvent reports and that pictures are matched against, so
// it must be set before the row is switched.
void SendLivesItem::UpdatePlayerInfo(std::string fbId, std::string_view playerName) {
    m_facebookId = std::move(fbId);
    m_playerNameText->SetText(playerName);
}

bool SendLivesItem::IsChosen() const {
    return m_toggle->IsOn();
}

void SendLivesItem::ActivateItem() {
    SetChosen(true);
}

void SendLivesItem::DisableItem() {
    SetChosen(false);
}

void SendLivesItem::SetChosen(bool on) {
    // Reported even when it was so already, as the list's select-all expects.
    m_toggle->SetIsOnWithoutNotify(on);
    // Raised by hand, this reaches HandleToggleClicked and through it the popup. The silent setter
    // above keeps it to one report for each call.
    m_toggle->ValueChangedEvent.Invoke(on);
}

void SendLivesItem::HandleGetPictureCallback(std::string_view facebookId, const Sprite* image) {
    // The test for an empty id matters for a row that has not had its info yet: its own id is
    // empty too and would match.
    if (image != nullptr && m_profilePicture && !facebookId.empty() && facebookId == m_facebookId) {
        m_profilePicture->SetOverrideSprite(*image);
    }
}

void SendLivesPopup::Describe(Fields<SendLivesPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_listParent", &SendLivesPopup::m_listParent);
    fields.Add("m_itemTemplate", &SendLivesPopup::m_itemTemplate);
    fields.Add("m_grid", &SendLivesPopup::m_grid);
    fields.Add("m_noFriendsParent", &SendLivesPopup::m_noFriendsParent);
    fields.Add("m_noFriendsMessage", &SendLivesPopup::m_noFriendsMessage);
    fields.Add("m_selectAllToggle", &SendLivesPopup::m_selectAllToggle);
    fields.Add("m_sendButton", &SendLivesPopup::m_sendButton);
    fields.Add("m_sendButtonEnabled", &SendLivesPopup::m_sendButtonEnabled);
    fields.Add("m_sendButtonDisabled", &SendLivesPopup::m_sendButtonDisabled);
    fields.Add("m_sendSound", &SendLivesPopup::m_sendSound);
}

void SendLivesPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_sendButton, &SendLivesPopup::HandleSendLivesButtonClick);
}

void SendLivesPopup::OnDisable() {
    StopListening(m_sendButton, &SendLivesPopup::HandleSendLivesButtonClick);
    ClosePopup::OnDisable();
}

void SendLivesPopup::FillWithSampleData() {
    for (const auto& [id, name] : {std::pair{"friend-pipkin", "Pipkin"}, {"friend-marigold", "Marigold"}}) {
        CreateSendLifeItem(id, name);
    }
}

void SendLivesPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // The rows of the last showing went with its outro; those here now were made for this one.
    m_sendHeartsToFriendsList.clear();
    // Set silently, so that the reset does not run the select-all handler over the rows.
    m_selectAllToggle->SetIsOnWithoutNotify(false);
    // Removed before it is added, so that two intros without an outro between them leave one
    // listener and not two.
    m_selectAllToggle->ValueChangedEvent.RemoveAll(this);
    m_selectAllToggle->ValueChangedEvent.Add(this, &SendLivesPopup::HandleSelectAllToggleEvent);
    ShowWhetherAnyFriends();
    // The list of chosen friends was cleared above, so the send button starts out disabled.
    ToggleSendButtonState();
}

// Runs at the intro and after each new row, so the notice gives way to the list as soon as the
// first friend is added.
void SendLivesPopup::ShowWhetherAnyFriends() {
    const bool anyFriends = !m_createdItems.empty();
    m_noFriendsParent->SetActive(!anyFriends);
    // The list holds the social network's friends: a player who is not signed in is told how to bring them, not that
    // they have yet to play, while the mailbox may hold their hearts.
    if (m_noFriendsMessage) {
        m_noFriendsMessage->SetId(Platform::SocialNetwork().IsLoggedIn() ? "SendLives_NoFriends" : "SendLives_SignIn");
    }
    m_listParent->SetActive(anyFriends);
    m_selectAllToggle->SetInteractable(anyFriends);
}

// The chosen ids are not cleared here but at the next intro, so ChosenFriends can still be read
// after the popup has closed.
void SendLivesPopup::OnOutroEnd() {
    m_selectAllToggle->ValueChangedEvent.RemoveAll(this);
    for (SendLivesItem* item : m_createdItems) {
        if (item != nullptr) {
            DestroyImmediate(item->GetNode());
        }
    }
    m_createdItems.clear();
    ClosePopup::OnOutroEnd();
}

void SendLivesPopup::CreateSendLifeItem(std::string fbId, std::string_view fbName) {
    auto* item = Instantiate<SendLivesItem>(m_itemTemplate, m_grid);
    item->ToggleEvent.Add(this, &SendLivesPopup::HandleToggleEvent);
    item->UpdatePlayerInfo(std::move(fbId), fbName);
    m_createdItems.emplace_back(item);
    ShowWhetherAnyFriends();
}

void SendLivesPopup::HandleToggleEvent(bool isActive, const std::string& fbId) {
    // Erasing first keeps an id in the list at most once, even when a row reports the same state
    // again. With the rows Pipkin and Marigold and only Marigold chosen, select-all gives
    // Marigold, Pipkin after the first report, and Pipkin, Marigold after the second.
    std::erase(m_sendHeartsToFriendsList, fbId);
    if (isActive) {
        m_sendHeartsToFriendsList.push_back(fbId);
    }
    ToggleSendButtonState();
}

// Has to run after each change to the list: the button's interactability and its two looks are set
// together here from whether anyone is chosen.
void SendLivesPopup::ToggleSendButtonState() {
    const bool anyone = !m_sendHeartsToFriendsList.empty();
    m_sendButton->SetInteractable(anyone);
    m_sendButtonEnabled->SetActive(anyone);
    m_sendButtonDisabled->SetActive(!anyone);
}

void SendLivesPopup::HandleSelectAllToggleEvent(bool on) {
    for (SendLivesItem* item : m_createdItems) {
        if (item == nullptr) {
            continue;
        }
        if (on) {
            item->ActivateItem();
        } else {
            item->DisableItem();
        }
    }
    // The rows' own reports have refreshed the button already; this covers a list in which no row
    // reported.
    ToggleSendButtonState();
}

void SendLivesPopup::HandleSendLivesButtonClick() {
    // The button is disabled when nobody is chosen, but this method is public and can be called
    // without it.
    if (m_sendHeartsToFriendsList.empty()) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(m_sendSound);
    }
    // The ids are the social ids given to CreateSendLifeItem. A missing audio manager does not
    // stop the sending, nor does a missing push manager stop the sound.
    if (TransactionalManager* pushes = TransactionalManager::instance) {
        pushes->SendNotifications(TransactionalManager::NotificationType::HeartSent, m_sendHeartsToFriendsList);
    }
}

} // namespace Vektal
