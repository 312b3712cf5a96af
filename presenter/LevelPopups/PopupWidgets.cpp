/*
 * Two components that do their work in Start: one counts a number up in its text, the other shows
 * the player's sound settings and passes changes on to the running game.
 */
#include "presenter/LevelPopups/PopupWidgets.h"

#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Widgets/Toggle.h"
#include "engine/Util/Rounding.h"
#include "engine/Util/Strings.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void CountUp::Describe(Fields<CountUp>& fields) {
    fields.Add("delay", &CountUp::m_delay);
    fields.Add("seconds", &CountUp::m_seconds);
    fields.Add("onStarted", &CountUp::m_onStarted);
    fields.Add("onFinished", &CountUp::m_onFinished);
}

void CountUp::Start() {
    Text* text = GetComponent<Text>();
    // The text must be written before Start. If it isn't a number it stays as it is, and neither
    // event fires.
    const auto total = Strings::ParseInt(text->GetText());
    if (!total) {
        return;
    }
    const auto show = [text](float amount) { text->SetText(Localization::ConvertInt(RoundToInt(amount))); };
    // Hides the total during the delay.
    show(0);
    // Shares its delay with the tween, so the event comes as the counting begins.
    CallAfter(m_delay, [this] { m_onStarted.Invoke(); });
    Tweens::Value(text, 0.0f, static_cast<float>(*total), m_seconds, show).SetDelay(m_delay).OnComplete(this, [this] {
        m_onFinished.Invoke();
    });
}

void PauseSwitches::Describe(Fields<PauseSwitches>& fields) {
    fields.Add("sfx", &PauseSwitches::m_sfx);
    fields.Add("music", &PauseSwitches::m_music);
}

void PauseSwitches::Start() {
    // Set silently, so that opening the popup doesn't count as a toggle.
    m_sfx->SetIsOnWithoutNotify(PlayerDataManager::Instance()->IsSfxOn());
    m_music->SetIsOnWithoutNotify(PlayerDataManager::Instance()->IsMusicOn());
    if (BlimksActualGame* game = BlimksActualGame::Current()) {
        m_sfx->ValueChangedEvent.Add(game, &BlimksActualGame::OnPausePopupSfxToggled);
        m_music->ValueChangedEvent.Add(game, &BlimksActualGame::OnPausePopupBgmToggled);
    }
}

} // namespace Vektal
