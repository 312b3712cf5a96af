#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

class Inbox;
class MailItem;

/// The friends' messages, a row each: a gift of a life to accept, or an ask for one to answer. Its opener acts on the
/// rows' events, and takes a row away with `RemoveMailItem`.
class MailboxPopup : public ClosePopup, public IPopupSample {
public:
    /// The gifts that the rows showed when last built. The refill popup offers to accept them.
    static inline PerRun<int> HeartsInMailbox{0};

    static void Describe(Fields<MailboxPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override;

    /// Shows the inbox's messages, or that there are none.
    void Init(Inbox& inbox, bool earnedFacebookIncent);
    void DisplayMessages();
    void DisplayNoMessages();
    void RemoveMailItem(MailItem* mailItem);

    [[nodiscard]] const std::vector<Ref<MailItem>>& MailItems() const { return m_mailItems; }

    Event<> SendLivesClicked;
    Event<> FacebookClickEvent;
    Event<MailItem*> MailItemSendClickEvent;
    Event<MailItem*> MailItemAcceptClickEvent;

protected:
    void OnIntroStart() override;
    void OnOutroEnd() override;

private:
    void CreateMailItems();
    void ClearAllMessages();
    void OnMailItemAcceptClicked(MailItem* mailItem);
    void OnMailItemSendClicked(MailItem* mailItem) { MailItemSendClickEvent.Invoke(mailItem); }
    void OnSendLivesClicked() { SendLivesClicked.Invoke(); }
    void OnFacebookClicked() { FacebookClickEvent.Invoke(); }

    Ref<Button> m_sendLivesButton;
    Ref<Button> m_facebookButton;
    Ref<Node> m_noMessagesParent;
    Ref<Node> m_messagesParent;
    Ref<Node> m_connectedParent;
    Ref<Node> m_notConnectedParent;
    Ref<Node> m_hasConnectedBeforeParent;
    Ref<Node> m_hasNotConnectedBeforeParent;
    Prefab m_mailItemTemplate;
    Ref<Node> m_grid;
    AudioClip m_heartSound;

    Ref<Inbox> m_inbox;
    bool m_earnedFacebookIncent = false;
    std::vector<Ref<MailItem>> m_mailItems;
    /// For the popup browser.
    std::unique_ptr<Inbox> m_sampleInbox;
};

} // namespace Vektal
