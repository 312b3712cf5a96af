#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"

namespace Vektal {

class ImageFillMeter;
class Text;

/// The progress of a download that the player has to wait for. It asks to be closed when that is done, and reports a
/// lost connection or a time-out once; what follows is up to its opener.
class LoadingBarPopup : public ClosePopup, public IPopupSample {
public:
    /// What it shows the progress of.
    struct Download {
        /// From 0 to 1.
        std::function<float()> ratio;
        std::function<bool()> isComplete;
        /// After a time-out.
        std::function<void()> reset;
    };

    static void Describe(Fields<LoadingBarPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FillWithSampleData() override;

    void Watch(Download download) { m_download = std::move(download); }
    /// Each call shows one dot more, up to three.
    void ShowText();
    void CheckInternetConnection();
    void HandleOkButtonClick() { DispatchCloseEvent(); }

    Event<> InternetFailure;
    /// The opener's wish. The popup does not act on it: any close request lets the player go on.
    bool isDismissableBeforeFinishing = false;

protected:
    void OnIntroStart() override;

private:
    static constexpr float DefaultTimeoutSeconds = 60;

    void Complete();
    void Fail();

    Ref<Button> m_doneButton;
    Ref<ImageFillMeter> m_loadingBar;
    Ref<Text> m_messageText;
    float m_messageWaitTime = 0.5f;
    float m_timeoutTimeValue = DefaultTimeoutSeconds;

    std::optional<Download> m_download;
    bool m_areFilesDownloaded = true;
    bool m_hasInternetFailure = false;
    float m_messageTimer = 0;
    float m_timeoutTimer = 0;
    int m_dots = 0;
};

} // namespace Vektal
