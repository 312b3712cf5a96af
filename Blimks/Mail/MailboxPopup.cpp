/*
 * Builds the rows for an inbox's messages and passes the taps on them to the popup's opener. Init
 * keeps the inbox, clears the old rows, then shows either the list or the notice that there is
 * nothing. A row lives in m_mailItems until RemoveMailItem or the end of the outro destroys it,
 * and its listeners are dropped first. The number of gift rows goes into the shared
 * HeartsInMailbox, which paying a gift lowers again.
 */
#include "Blimks/Mail/MailboxPopup.h"

#include "Blimks/Mail/Inbox.h"
#include "Blimks/Mail/MailItem.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Data/Fields.h"
#include "platform/Platform.h"
#include "platform/Social/ISocialNetwork.h"

#include <set>

namespace Vektal {

void MailboxPopup::Describe(Fields<MailboxPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_sendLivesButton", &MailboxPopup::m_sendLivesButton);
    fields.Add("m_facebookButton", &MailboxPopup::m_facebookButton);
    fields.Add("m_noMessagesParent", &MailboxPopup::m_noMessagesParent);
    fields.Add("m_messagesParent", &MailboxPopup::m_messagesParent);
    fields.Add("m_connectedParent", &MailboxPopup::m_connectedParent);
    fields.Add("m_notConnectedParent", &MailboxPopup::m_notConnectedParent);
    fields.Add("m_hasConnectedBeforeParent", &MailboxPopup::m_hasConnectedBeforeParent);
    fields.Add("m_hasNotConnectedBeforeParent", &MailboxPopup::m_hasNotConnectedBeforeParent);
    fields.Add("m_mailItemTemplate", &MailboxPopup::m_mailItemTemplate);
    fields.Add("m_grid", &MailboxPopup::m_grid);
    fields.Add("m_heartSound", &MailboxPopup::m_heartSound);
}

void MailboxPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_facebookButton, &MailboxPopup::OnFacebookClicked);
    Listen(m_sendLivesButton, &MailboxPopup::OnSendLivesClicked);
}

void MailboxPopup::OnDisable() {
    StopListening(m_facebookButton, &MailboxPopup::OnFacebookClicked);
    StopListening(m_sendLivesButton, &MailboxPopup::OnSendLivesClicked);
    ClosePopup::OnDisable();
}

void MailboxPopup::FillWithSampleData() {
    // The inbox is a member because Init keeps hold of it after this call has returned.
    m_sampleInbox = std::make_unique<Inbox>();
    m_sampleInbox->AddMessage({.id = "1", .senderId = "friend-pipkin", .senderName = "Pipkin"});
    m_sampleInbox->AddMessage({.id = "2", .senderId = "friend-marigold", .senderName = "Marigold", .isRead = true});
    m_sampleInbox->AddMessage({.id = "3",
                               .messageType = Inbox::MessageType::heartRequest,
                               .senderId = "friend-thistle",
                               .senderName = "Thistle"});
    Init(*m_sampleInbox, false);
}

void MailboxPopup::Init(Inbox& inbox, bool earnedFacebookIncent) {
    m_inbox = &inbox;
    m_earnedFacebookIncent = earnedFacebookIncent;
    // CreateMailItems appends to the list, so without this a second Init would show the old rows
    // beside the new ones.
    ClearAllMessages();
    if (inbox.messageCount() > 0) {
        DisplayMessages();
    } else {
        DisplayNoMessages();
    }
}

void MailboxPopup::DisplayMessages() {
    m_noMessagesParent->SetActive(false);
    m_messagesParent->SetActive(true);
    CreateMailItems();
}

void MailboxPopup::DisplayNoMessages() {
    m_noMessagesParent->SetActive(true);
    m_messagesParent->SetActive(false);
}

// Counts the gift rows anew from zero. Two gifts from one friend and then an ask from another make
// two rows and a count of 1: the second gift is skipped, and an ask is not counted.
void MailboxPopup::CreateMailItems() {
    *HeartsInMailbox = 0;
    if (!m_inbox) {
        return;
    }
    // A friend's gifts show as one row, but each of their asks has its own.
    std::set<std::string> shownSenders;
    for (const Inbox::InboxMessage& message : m_inbox->GetMessages()) {
        const bool isGift = message.messageType == Inbox::MessageType::heart;
        if (isGift && shownSenders.contains(message.senderId)) {
            continue;
        }
        auto* item = Instantiate<MailItem>(m_mailItemTemplate, m_grid);
        item->GetNode()->SetName(message.id);
        item->AcceptClickEvent.Add(this, &MailboxPopup::OnMailItemAcceptClicked);
        item->SendClickEvent.Add(this, &MailboxPopup::OnMailItemSendClicked);
        m_mailItems.emplace_back(item);
        item->mailId = message.id;
        item->friendUserId = message.senderId;
        item->mailMessageType = message.messageType;
        // This has to follow the type's assignment, because SetFriendName picks the message and
        // the button's label by it.
        item->SetFriendName(message.senderName);
        item->SetIsRead(message.isRead);
        shownSenders.insert(message.senderId);
        if (isGift) {
            ++*HeartsInMailbox;
        }
    }
}

void MailboxPopup::OnMailItemAcceptClicked(MailItem* mailItem) {
    // The sound plays at the tap itself, before the listener begins to deal with the gift.
    AudioManager::Instance()->PlaySoundEffect(m_heartSound);
    MailItemAcceptClickEvent.Invoke(mailItem);
}

void MailboxPopup::RemoveMailItem(MailItem* mailItem) {
    // An item that is not in the list, such as one removed already, ends here untouched. Erasing
    // comes before destroying, so the list does not keep a row whose node is gone.
    if (std::erase(m_mailItems, mailItem) == 0) {
        return;
    }
    mailItem->AcceptClickEvent.RemoveAll(this);
    mailItem->SendClickEvent.RemoveAll(this);
    DestroyImmediate(mailItem->GetNode());
    // Taking away the last row brings up the same notice that an empty inbox gets from Init.
    if (m_mailItems.empty()) {
        DisplayNoMessages();
    }
}

void MailboxPopup::ClearAllMessages() {
    for (MailItem* item : m_mailItems) {
        // An entry may be null by now; it is passed over here and dropped by the clear below.
        if (item != nullptr) {
            item->AcceptClickEvent.RemoveAll(this);
            item->SendClickEvent.RemoveAll(this);
            DestroyImmediate(item->GetNode());
        }
    }
    m_mailItems.clear();
}

// The sign-in is read once for each showing, so a player who connects while the popup is open sees
// the change at its next intro.
void MailboxPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // A player signed in to the social network is not asked to connect again.
    const bool connected = Platform::SocialNetwork().IsLoggedIn();
    m_notConnectedParent->SetActive(!connected);
    if (m_facebookButton) {
        m_facebookButton->GetNode()->SetActive(!connected);
    }
    m_connectedParent->SetActive(connected);
    m_hasConnectedBeforeParent->SetActive(false);
    m_hasNotConnectedBeforeParent->SetActive(!connected);
}

void MailboxPopup::OnOutroEnd() {
    // The rows stay until the outro has ended, so that they remain in view while it plays. A later
    // showing needs Init again to have any.
    ClearAllMessages();
    ClosePopup::OnOutroEnd();
}

} // namespace Vektal
