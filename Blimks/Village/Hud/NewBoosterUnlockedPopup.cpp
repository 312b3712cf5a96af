/*
 * Fills the popup's texts and picture, and handles the sound around its opening and closing.
 * UpdateInfo puts the caller's content into the slots. OnIntroStart plays the sound and starts
 * MuteMusic, which remembers the current track in curMusic, stops it and waits. Either that
 * routine or OnOutroEnd then resumes the track, and m_musicRoutine tells which of them still has
 * to.
 */
#include "Blimks/Village/Hud/NewBoosterUnlockedPopup.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"

namespace Vektal {

namespace {
constexpr float MusicFadeSeconds = 0.1f;
}

void NewBoosterUnlockedPopup::Describe(Fields<NewBoosterUnlockedPopup>& fields) {
    fields.Base<ConfirmPopup>();
    fields.Add("m_boosterText", &NewBoosterUnlockedPopup::m_boosterText);
    fields.Add("m_boosterDescriptionText", &NewBoosterUnlockedPopup::m_boosterDescriptionText);
    fields.Add("m_boosterImage", &NewBoosterUnlockedPopup::m_boosterImage);
    fields.Add("m_bgmMuteTime", &NewBoosterUnlockedPopup::m_bgmMuteTime);
    fields.Add("m_popupOpenedSFX", &NewBoosterUnlockedPopup::m_popupOpenedSFX);
}

// Each slot is optional: an unset one is skipped and the others are still filled. The strings are
// shown as given, so the caller localizes them first.
void NewBoosterUnlockedPopup::UpdateInfo(BoosterType /*boosterType*/, std::string_view localizedBoosterName,
                                         std::string_view localizedBoosterDescription, Sprite boosterSprite) {
    if (m_boosterText) {
        m_boosterText->SetText(localizedBoosterName);
    }
    if (m_boosterDescriptionText) {
        m_boosterDescriptionText->SetText(localizedBoosterDescription);
    }
    if (m_boosterImage) {
        m_boosterImage->SetSprite(boosterSprite);
    }
}

void NewBoosterUnlockedPopup::FillWithSampleData() {
    UpdateInfo(BoosterType::Aimline, Localization::GetText("Booster_Aimline_Name"),
               Localization::GetText("Booster_Aimline_Description"), Sprite::Get("Icons/Boosters/Aimline"));
}

void NewBoosterUnlockedPopup::OnIntroStart() {
    ConfirmPopup::OnIntroStart();
    // Without a sound there is nothing to make room for, so the music plays on.
    if (m_popupOpenedSFX) {
        AudioManager::Instance()->PlaySoundEffect(m_popupOpenedSFX);
        m_musicRoutine = StartRoutine(MuteMusic());
    }
}

void NewBoosterUnlockedPopup::OnOutroEnd() {
    ConfirmPopup::OnOutroEnd();
    // A running routine is still waiting, so the music is still off. It is stopped first, or it
    // would start the track a second time later. With a wait of 4 seconds and a close after 1.5,
    // the track returns at 1.5.
    if (m_musicRoutine.IsRunning()) {
        m_musicRoutine.Stop();
        AudioManager::Instance()->PlayBackgroundMusic(curMusic);
    }
}

Routine NewBoosterUnlockedPopup::MuteMusic() {
    AudioManager& audio = *AudioManager::Instance();
    // Read before the stop below, while the track is still the active one, and kept in a field
    // because OnOutroEnd needs it too.
    curMusic = audio.GetActiveBackgroundMusic();
    audio.StopBackgroundMusic(MusicFadeSeconds);
    co_await RealSeconds(m_bgmMuteTime);
    audio.PlayBackgroundMusic(curMusic);
}

} // namespace Vektal
