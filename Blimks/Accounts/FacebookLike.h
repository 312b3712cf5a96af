#pragma once

#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace Vektal {

class Text;

/// Asks to visit the game's page on the social network; its confirm button opens the page.
class FacebookLikePopup : public ConfirmCancelPopup {
public:
    static constexpr const char* UIACTION_PopupAppear = "FBLikePopupAppear";
    static constexpr const char* UIACTION_LinkButtonPressed = "FBLikePopupLinkButtonPressed";
    static constexpr const char* UIACTION_CloseButtonPressed = "FBLikePopupCloseButtonPressed";

    static void Describe(Fields<FacebookLikePopup>& fields);

    void OnEnable() override;

protected:
    void OnConfirmClicked() override;
    void OnCloseClicked() override;

private:
    static void Report(const char* action, const char* type);

    Ref<Text> m_fbLikeRewardAmountText;
};

/// The village's like button: for a player with a linked account, berries once for visiting the game's page.
class FacebookLikeButton : public Component {
public:
    static void Describe(Fields<FacebookLikeButton>& fields);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Setup();
    void OnFBLikeButtonClicked();
    void OnFacebookLikeConfirmed();
    void OnFaceboookCancel();

    /// Whether the incentive is offered to this record now.
    [[nodiscard]] static bool MayShow();

private:
    Routine giveBerriesCoroutine();
    void ForgetPopup();

    Ref<Text> m_fbLikeButtonText;
    Ref<FacebookLikePopup> m_fbLikePopup;
    bool _givingPrize = false;
};

} // namespace Vektal
