#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

class Image;
class Sprite;
class Text;
class Toggle;

/// A friend in the send-lives list, with a switch to choose them.
class SendLivesItem : public Component {
public:
    static void Describe(Fields<SendLivesItem>& fields);

    void OnEnable() override;
    void OnDisable() override;

    void UpdatePlayerInfo(std::string fbId, std::string_view playerName);
    [[nodiscard]] const std::string& FacebookId() const { return m_facebookId; }
    [[nodiscard]] bool IsChosen() const;
    void HandleToggleClicked(bool on) { ToggleEvent.Invoke(on, m_facebookId); }
    /// Switches it on or off, and reports that as a tap would.
    void ActivateItem();
    void DisableItem();
    /// A picture of anyone else is ignored.
    void HandleGetPictureCallback(std::string_view facebookId, const Sprite* image);

    /// Whether it is chosen now, and the friend's social id.
    Event<bool, std::string> ToggleEvent;

private:
    void SetChosen(bool on);

    Ref<Text> m_playerNameText;
    Ref<Image> m_profilePicture;
    Ref<Toggle> m_toggle;
    std::string m_facebookId;
};

/// Sends lives to the friends chosen from a list. A life sent this way is a notice to the friend: no heart leaves the
/// player's record.
class SendLivesPopup : public ClosePopup, public IPopupSample {
public:
    static void Describe(Fields<SendLivesPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override;

    void CreateSendLifeItem(std::string fbId, std::string_view fbName);
    void HandleToggleEvent(bool isActive, const std::string& fbId);
    void ToggleSendButtonState();
    void HandleSelectAllToggleEvent(bool on);
    void HandleSendLivesButtonClick();

    /// In the order in which they were chosen.
    [[nodiscard]] const std::vector<std::string>& ChosenFriends() const { return m_sendHeartsToFriendsList; }
    [[nodiscard]] const std::vector<Ref<SendLivesItem>>& Items() const { return m_createdItems; }

protected:
    void OnIntroStart() override;
    void OnOutroEnd() override;

private:
    void ShowWhetherAnyFriends();

    Ref<Node> m_listParent;
    Prefab m_itemTemplate;
    Ref<Node> m_grid;
    Ref<Node> m_noFriendsParent;
    Ref<Text> m_noFriendsMessage;
    Ref<Toggle> m_selectAllToggle;
    Ref<Button> m_sendButton;
    Ref<Node> m_sendButtonEnabled;
    Ref<Node> m_sendButtonDisabled;
    AudioClip m_sendSound;

    std::vector<Ref<SendLivesItem>> m_createdItems;
    std::vector<std::string> m_sendHeartsToFriendsList;
};

} // namespace Vektal
