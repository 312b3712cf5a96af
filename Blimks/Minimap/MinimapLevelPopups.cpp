#include "Blimks/Minimap/MinimapLevelPopups.h"

#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"

namespace Vektal {

void BlimkMinimapLosePopup::Describe(Fields<BlimkMinimapLosePopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_loseMusic", &BlimkMinimapLosePopup::m_loseMusic);
    fields.Add("roguelikeContent", &BlimkMinimapLosePopup::roguelikeContent);
    fields.Add("noRoguelikeContent", &BlimkMinimapLosePopup::noRoguelikeContent);
}

void BlimkMinimapLosePopup::RetryButtonClick() {
    if (auto* game = Scenes::FindComponent<BlimksActualGame>()) {
        game->Replay();
    }
}

void BlimkMinimapLosePopup::OnIntroStart() {
    ConfirmCancelPopup::OnIntroStart();
    if (m_loseMusic) {
        int id = 0;
        AudioManager::Instance()->PlaySoundEffect(m_loseMusic, AudioClipConfiguration{.isSting = true}, id);
    }
    MinimapEventManager* minimap = MinimapEventManager::Instance();
    const bool roguelike = minimap != nullptr && minimap->IsActiveEventRoguelike();
    if (roguelikeContent) {
        roguelikeContent->SetActive(roguelike);
    }
    if (noRoguelikeContent) {
        noRoguelikeContent->SetActive(!roguelike);
    }
}

void MinimapLoseProgressWarningPopup::Describe(Fields<MinimapLoseProgressWarningPopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_messageText", &MinimapLoseProgressWarningPopup::m_messageText);
    fields.Add("m_messageId", &MinimapLoseProgressWarningPopup::m_messageId);
}

std::string MinimapLoseProgressWarningPopup::MessageText() const {
    return Strings::Replace(Localization::GetText(m_messageId), "[x]", std::to_string(m_levelsToGo));
}

void MinimapLoseProgressWarningPopup::OnIntroStart() {
    ConfirmCancelPopup::OnIntroStart();
    if (m_messageText) {
        m_messageText->SetText(MessageText());
    }
}

} // namespace Vektal
