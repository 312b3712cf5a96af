#pragma once

#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Routine.h"
#include "engine/Render/Sprite.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class Image;
class Text;

/// Announces a booster that the player can now use, under the key "NewBoosterPopup". Its fanfare silences the music
/// for a few seconds; closing the popup sooner brings the music back at once.
class NewBoosterUnlockedPopup : public ConfirmPopup, public IPopupSample {
public:
    static void Describe(Fields<NewBoosterUnlockedPopup>& fields);

    /// The booster's type is not shown.
    void UpdateInfo(BoosterType boosterType, std::string_view localizedBoosterName,
                    std::string_view localizedBoosterDescription, Sprite boosterSprite);
    void FillWithSampleData() override;

protected:
    void OnIntroStart() override;
    void OnOutroEnd() override;

private:
    Routine MuteMusic();

    Ref<Text> m_boosterText;
    Ref<Text> m_boosterDescriptionText;
    Ref<Image> m_boosterImage;
    float m_bgmMuteTime = 4;
    AudioClip m_popupOpenedSFX;

    RoutineHandle m_musicRoutine;
    AudioClip curMusic;
};

} // namespace Vektal
