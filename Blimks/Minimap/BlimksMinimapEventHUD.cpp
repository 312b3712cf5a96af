#include "Blimks/Minimap/BlimksMinimapEventHUD.h"

#include "Blimks/Minimap/MinimapEventManager.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Widgets/Button.h"
#include "publisher/Analytics/Analytics.h"

namespace Vektal {

void BlimksMinimapEventHUD::Describe(Fields<BlimksMinimapEventHUD>& fields) {
    using H = BlimksMinimapEventHUD;
    fields.Add("m_visualElements", &H::m_visualElements);
    fields.Add("m_mainIconObject", &H::m_mainIconObject);
    fields.Add("m_comingSoonObject", &H::m_comingSoonObject);
    fields.Add("m_timerText", &H::m_timerText);
    fields.Add("m_completeText", &H::m_completeText);
    fields.Add("m_button", &H::m_button);
    fields.Add("m_timerTextTopColor", &H::m_timerTextTopColor);
    fields.Add("m_timerTextOutColor", &H::m_timerTextOutColor);
    fields.Add("m_timerTextTopAlertColor", &H::m_timerTextTopAlertColor);
    fields.Add("m_timerTextOutAlertColor", &H::m_timerTextOutAlertColor);
}

void BlimksMinimapEventHUD::Awake() {
    SetInstance(this);
    GetNode()->SetLocalScale(0);
    if (m_visualElements) {
        m_visualElements->SetActive(false);
    }
    if (m_button) {
        m_button->ClickEvent.Add(this, &BlimksMinimapEventHUD::OnClick);
    }
}

void BlimksMinimapEventHUD::Start() {
    // TODO(village): the village flow's states that set this button up and check its time, with their callbacks.
    Init({});
}

void BlimksMinimapEventHUD::Init(std::function<void(bool)> doneCallback) {
    MinimapEventManager* manager = MinimapEventManager::Instance();
    m_currentMinimapEvent = manager != nullptr ? manager->GetActiveOrUpcomingEvent() : nullptr;
    const bool shown = m_currentMinimapEvent != nullptr && ServerTime::IsServerTimeFetched();
    if (m_visualElements) {
        m_visualElements->SetActive(shown);
    }
    if (shown) {
        const bool halloween = m_currentMinimapEvent->type == MinimapEventType::Halloween;
        if (m_completeText) {
            m_completeText->SetText(Localization::GetText(halloween ? "Minimap_IconText_Castle" : "Minimap_IconText"));
        }
        Tweens::Scale(GetNode(), 1, 1).SetEase(Ease::OutBounce);
        completed = manager->GetCurrentEventProgress() >= m_currentMinimapEvent->numberOfLevels();
        const bool comingSoon = !completed && manager->isComingSoon();
        if (m_mainIconObject) {
            m_mainIconObject->SetActive(!comingSoon);
        }
        if (m_comingSoonObject) {
            m_comingSoonObject->SetActive(comingSoon);
        }
    }
    if (doneCallback) {
        doneCallback(shown);
    }
}

void BlimksMinimapEventHUD::Update() {
    MinimapEventManager* manager = MinimapEventManager::Instance();
    if (finished || m_currentMinimapEvent == nullptr || manager == nullptr || !m_timerText) {
        return;
    }
    m_timerText->GetNode()->SetActive(!completed);
    const auto start = m_currentMinimapEvent->parsedStartTime();
    const auto end = m_currentMinimapEvent->parsedEndTime();
    if (completed || !start || !end) {
        return;
    }
    const DateTime now = ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc);
    const bool comingSoon = manager->isComingSoon();
    const TimeSpan left = comingSoon ? *start - now : *end - now;
    m_timerText->SetText(MinimapCountdownText(left));
    const bool alert = !comingSoon && left < TimeSpan::FromHours(3);
    m_timerText->SetColor(alert ? m_timerTextTopAlertColor : m_timerTextTopColor);
    m_timerText->SetOutlineColor(alert ? m_timerTextOutAlertColor : m_timerTextOutColor);
    if (!comingSoon && left.Ticks() < 0) {
        // TODO(minimap): the event-ended popup of the village, which then ends the event and saves.
        finished = true;
        HideHUD();
    }
}

void BlimksMinimapEventHUD::OnClick() {
    MinimapEventManager* manager = MinimapEventManager::Instance();
    if (manager != nullptr && manager->isActive()) {
        LoadingScreen::LoadLevel("BlimksMiniMap");
        Halvex::Analytics::BeginTrackLoadTime(LoadTimeTrackType::COLLECTION_MINIMAP);
        return;
    }
    if (auto* tip = ToolTipService::Instance()->GetToolTip<ToolTipText>("Text")) {
        tip->SetText("MiniMapEvent_ComingSoon");
        ToolTipService::Instance()->OpenOver(tip, *GetNode());
    }
}

void BlimksMinimapEventHUD::HideHUD() {
    if (m_visualElements) {
        m_visualElements->SetActive(false);
    }
}

} // namespace Vektal
