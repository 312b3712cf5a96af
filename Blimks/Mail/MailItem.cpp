/*
 * Shows one friend's message as a row, and turns a tap on its button into one of two events,
 * chosen by the message's type. Whoever creates the row sets its public fields first and calls
 * SetFriendName after them, since that call writes the text.
 */
#include "Blimks/Mail/MailItem.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

void MailItem::Describe(Fields<MailItem>& fields) {
    fields.Add("m_messageText", &MailItem::m_messageText);
    fields.Add("m_profileImage", &MailItem::m_profileImage);
    fields.Add("m_button", &MailItem::m_button);
    fields.Add("m_buttonText", &MailItem::m_buttonText);
    fields.Add("m_unreadBadge", &MailItem::m_unreadBadge);
}

void MailItem::OnEnable() {
    m_button->ClickEvent.Add(this, &MailItem::OnButtonClicked);
}

void MailItem::OnDisable() {
    m_button->ClickEvent.RemoveAll(this);
}

// The row only reports the tap; it stays in place until a listener has it removed.
void MailItem::OnButtonClicked() {
    if (mailMessageType == Inbox::MessageType::heartRequest) {
        SendClickEvent.Invoke(this);
    } else {
        AcceptClickEvent.Invoke(this);
    }
}

void MailItem::SetFriendName(std::string name) {
    m_friendName = std::move(name);
    UpdateMessage();
}

// Reads the type at the time of the call, so a type changed later needs another call. The name is
// joined to the localized text without a space, so any gap must come from that text.
void MailItem::UpdateMessage() {
    if (mailMessageType == Inbox::MessageType::heart) {
        UpdateButtonText(Localization::GetText("Accept"));
        m_messageText->SetText(m_friendName + Localization::GetText(gaveYouHeartLocalizationKey) + " " +
                               Localization::GetText(sendOneBackLocalizationKey));
    } else {
        UpdateButtonText(Localization::GetText("Send"));
        m_messageText->SetText(m_friendName + Localization::GetText(askHeartLocalizationKey));
    }
}

void MailItem::UpdateButtonText(std::string_view text) {
    m_buttonText->SetText(text);
}

void MailItem::SetIsRead(bool isRead) {
    m_isRead = isRead;
    m_unreadBadge->SetActive(!isRead);
}

void MailItem::DisplayProfilePic(std::string_view fbUserId, const Sprite* fbProfilePic) {
    if (!m_profileImage) {
        return;
    }
    // Tested before the id, so a null picture clears the override whatever id comes with it.
    if (fbProfilePic == nullptr) {
        m_profileImage->SetOverrideSprite({});
    } else if (fbUserId == friendUserId) {
        m_profileImage->SetOverrideSprite(*fbProfilePic);
    }
}

} // namespace Vektal
