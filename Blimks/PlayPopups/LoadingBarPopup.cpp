/*
 * Polls a download each frame and ends the wait when it completes, the connection drops or the
 * time runs out. `Watch` has to supply the download first, as `LateUpdate` does nothing without
 * one. Success and failure each set a flag that stops the polling in later frames. `OnEnable`
 * clears the failure and restarts both timers, while `OnIntroStart` clears the success.
 */
#include "Blimks/PlayPopups/LoadingBarPopup.h"

#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "publisher/Analytics/Analytics.h"

namespace Vektal {

namespace {

constexpr float SlowFillSeconds = 60;
constexpr int MostDots = 3;

} // namespace

void LoadingBarPopup::Describe(Fields<LoadingBarPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_doneButton", &LoadingBarPopup::m_doneButton);
    fields.Add("m_loadingBar", &LoadingBarPopup::m_loadingBar);
    fields.Add("m_messageText", &LoadingBarPopup::m_messageText);
    fields.Add("m_messageWaitTime", &LoadingBarPopup::m_messageWaitTime);
    fields.Add("m_timeoutTimeValue", &LoadingBarPopup::m_timeoutTimeValue);
}

void LoadingBarPopup::OnEnable() {
    ClosePopup::OnEnable();
    m_loadingBar->SetTransitionDuration(SlowFillSeconds);
    m_messageTimer = m_messageWaitTime;
    m_timeoutTimer = m_timeoutTimeValue;
    m_hasInternetFailure = false;
    ShowText();
    Listen(m_doneButton, &LoadingBarPopup::HandleOkButtonClick);
}

void LoadingBarPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_doneButton, &LoadingBarPopup::HandleOkButtonClick);
}

void LoadingBarPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    if (m_doneButton) {
        m_doneButton->GetNode()->SetActive(false);
    }
    Halvex::Analytics::Basic_Event("forcedDownloadPopupAppeared");
    // The flag starts out true, so a new popup does not poll before its intro has begun.
    m_areFilesDownloaded = false;
}

void LoadingBarPopup::FillWithSampleData() {
    constexpr float partDone = 0.6f;
    m_loadingBar->SetInitialValue(partDone);
}

void LoadingBarPopup::ShowText() {
    // The count runs 1, 2, 3 and back to 1 (3 % 3 + 1), so there is at least one dot.
    m_dots = m_dots % MostDots + 1;
    m_messageText->SetText(Terms::Get("Loading_text") + std::string(m_dots, '.'));
}

void LoadingBarPopup::LateUpdate() {
    if (!m_download || IsTransitioning() || !IsOn() || m_areFilesDownloaded || m_hasInternetFailure) {
        return;
    }
    CheckInternetConnection();
    m_loadingBar->SetFillAmount(m_download->ratio());
    if (m_download->isComplete()) {
        Complete();
        return;
    }
    m_messageTimer -= Time::Delta();
    if (m_messageTimer <= 0) {
        m_messageTimer = m_messageWaitTime;
        ShowText();
    }
    // This limits the whole wait while the popup is up. Progress does not extend it.
    m_timeoutTimer -= Time::Delta();
    if (m_timeoutTimer <= 0) {
        m_timeoutTimer = m_timeoutTimeValue;
        // The download is reset before the failure is reported, so a listener finds it already
        // reset.
        m_download->reset();
        Fail();
    }
}

void LoadingBarPopup::CheckInternetConnection() {
    if (!Application::IsOnline()) {
        Halvex::Analytics::Basic_Event("forcedDownloadPopupInternetFailure");
        Fail();
    }
}

void LoadingBarPopup::Complete() {
    Halvex::Analytics::Basic_Event("forcedDownloadPopupOkayButtonAppeared");
    m_messageText->SetText("");
    m_areFilesDownloaded = true;
    if (m_doneButton) {
        DispatchCloseEvent();
    }
}

void LoadingBarPopup::Fail() {
    // The flag is set before the event, so a listener that enables the popup again keeps the
    // cleared flag from `OnEnable`.
    m_hasInternetFailure = true;
    InternetFailure.Invoke();
}

} // namespace Vektal
