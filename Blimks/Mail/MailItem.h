#pragma once

#include "Blimks/Mail/Inbox.h"
#include "engine/Core/Node.h"

namespace Vektal {

class Button;
class Image;
class Sprite;
class Text;

/// One message in the mailbox: a friend's gift, to accept, or a friend's ask, to answer with a life.
class MailItem : public Component {
public:
    static constexpr std::string_view sendOneBackLocalizationKey = "SendHeart_Text";
    static constexpr std::string_view gaveYouHeartLocalizationKey = "GaveHeart_Text";
    static constexpr std::string_view askHeartLocalizationKey = "AskHeart_Text";

    static void Describe(Fields<MailItem>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// Also writes the message.
    void SetFriendName(std::string name);
    [[nodiscard]] const std::string& friendName() const { return m_friendName; }
    void UpdateMessage();
    void UpdateButtonText(std::string_view text);
    [[nodiscard]] bool isRead() const { return m_isRead; }
    void SetIsRead(bool isRead);
    /// A picture of anyone else is ignored; none puts the default back.
    void DisplayProfilePic(std::string_view fbUserId, const Sprite* fbProfilePic);

    std::string mailId;
    Inbox::MessageType mailMessageType = Inbox::MessageType::heart;
    std::string friendUserId;

    Event<MailItem*> AcceptClickEvent;
    Event<MailItem*> SendClickEvent;

private:
    void OnButtonClicked();

    Ref<Text> m_messageText;
    Ref<Image> m_profileImage;
    Ref<Button> m_button;
    Ref<Text> m_buttonText;
    Ref<Node> m_unreadBadge;

    std::string m_friendName;
    bool m_isRead = false;
};

} // namespace Vektal
