/*
 * Fills a popup with the name and thumbnail of an unlocked decoration and plays its sound on
 * request. Init writes the text at once, while the thumbnail arrives later through a task that
 * Init does not wait for.
 */
#include "Blimks/Village/Panes/Decorations/DecorationUnlockedPopup.h"

#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Format.h"
#include "model/Village/PlaceableData.h"

namespace Vektal {

void DecorationUnlockedPopup::Describe(Fields<DecorationUnlockedPopup>& fields) {
    fields.Base<AnimatorOneShotAnimation>();
    fields.Add("m_unlockedText", &DecorationUnlockedPopup::m_unlockedText);
    fields.Add("m_decorationSpriteRenderer", &DecorationUnlockedPopup::m_decorationSpriteRenderer);
    fields.Add("m_sfxDecorationUnlock", &DecorationUnlockedPopup::m_sfxDecorationUnlock);
    fields.Method("PlayUnlockSFX", &DecorationUnlockedPopup::PlayUnlockSFX);
}

void DecorationUnlockedPopup::Init(const DecorationData& decorationData) {
    // Keeps a pointer and no copy, so the decoration data must outlive the popup's use of it.
    m_unlockedDecorationData = &decorationData;
    if (m_unlockedText) {
        m_unlockedText->SetText(Format(Localization::GetText("You_Unlocked_Item"),
                                       Localization::GetText(decorationData.nameLocalizationId)));
    }
    LoadThumbnail(decorationData.id);
}

// The id is taken by value so that the coroutine owns it across the wait; a reference could
// outlast the caller's string.
Task<void> DecorationUnlockedPopup::LoadThumbnail(std::string decorationId) {
    Sprite thumbnail = co_await CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(decorationId);
    if (m_decorationSpriteRenderer) {
        m_decorationSpriteRenderer->SetSprite(std::move(thumbnail));
    }
}

void DecorationUnlockedPopup::PlayUnlockSFX() {
    // Without a sound set or an audio manager the popup stays silent.
    if (m_sfxDecorationUnlock && AudioManager::Instance()) {
        AudioManager::Instance()->PlaySoundEffect(m_sfxDecorationUnlock);
    }
}

} // namespace Vektal
