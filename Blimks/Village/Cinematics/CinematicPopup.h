#pragma once

#include "BubbleShooterFramework/Popups/AnimatorPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Routine.h"
#include "model/Village/CinematicDatabase.h"

namespace Vektal {

class BlimkDatabase;
class BlimkThumbnailIconDatabase;
class Image;
class LocationGoal;
class Text;

/// Plays a dialogue scene: each line with its speaker's portrait and name on its side, a tap away from the next once
/// a short delay has passed. Every dialogue of the village goes through one of its variants, which differ only in
/// what else they show: a play button, the location's goal, the character collection bar.
///
/// Callers take it from the popup service, subscribe to `DoneEvent`, give it the scene with `RunCinematic` and open
/// it; the scene starts with the popup's intro. A scene plays once for each `RunCinematic`.
class CinematicPopup : public AnimatorPopup, public IPopupSample {
public:
    static void Describe(Fields<CinematicPopup>& fields);

    void OnDisable() override;
    /// The first completion's dialogue, in the village.
    void FillWithSampleData() override;

    /// Keeps a copy of the scene for the next intro, unless one is kept or playing already. With none, `DoneEvent` at
    /// once.
    void RunCinematic(const CinematicData* cinemaData);
    /// Ends the scene early, once the delay has passed; for the skip control.
    void SkipCinematicRoutine();
    void FinishCinematicRoutine(bool skipped);
    void DisplayDialogueIndex(int dialogueIndex);
    void UpdatePortraitImage(const DialogueData& currentDialogue);
    void DispatchDoneEvent() { DoneEvent.Invoke(); }
    void DispatchNextDialogueEvent(int dialogueIndex) { NextDialogueEvent.Invoke(dialogueIndex); }

    /// Kept in the animator's integer parameter `leftRightPropertyName`.
    [[nodiscard]] LeftRight PortraitPosition() const;
    void SetPortraitPosition(LeftRight side);

    [[nodiscard]] bool IsPlaying() const { return m_runningCinematicCoroutine.IsRunning(); }
    /// The scene kept or playing, or null.
    [[nodiscard]] const CinematicData* Cinematic() const { return m_cinematicData ? &*m_cinematicData : nullptr; }

    /// The scene has ended, been skipped, or was missing.
    Event<> DoneEvent;
    /// The index, from 0, of the line just shown.
    Event<int> NextDialogueEvent;

protected:
    void OnIntroStart() override;

private:
    Routine CinematicRoutine();
    void ClearSkipState();
    /// The portrait, its text and its speaker's name on one side.
    struct Side {
        Image* avatar;
        Text* text;
        Text* name;
        std::string* loadedId;
    };
    Side SideOf(LeftRight side);
    void ShowCharacterBar();

    // Set in the scene
    Ref<Text> m_leftDialogueText;
    Ref<Text> m_rightDialogueText;
    Ref<Text> m_leftCharacterNameText;
    Ref<Text> m_rightCharacterNameText;
    Ref<Animator> cinemaAnimator;
    std::string leftRightPropertyName = "Left";
    AudioClip m_dialogueAdvanceSfx;
    Ref<const BlimkDatabase> m_blimkDb;
    Ref<const BlimkThumbnailIconDatabase> m_thumbnailDatabase;
    Ref<Image> m_leftAvatarImage;
    Ref<Image> m_rightAvatarImage;
    Ref<Node> playButton;
    Ref<Text> playButtonNumber;
    Ref<LocationGoal> locationGoalHud;
    Ref<Image> barImage;
    Ref<Text> barText;
    float m_skipDelayInSeconds = 1;
    bool m_skipDelayForEachStep = false;

    // Working state
    std::optional<CinematicData> m_cinematicData;
    RoutineHandle m_runningCinematicCoroutine;
    int m_dialogueIndex = 0;
    bool m_readyToSkip = false;
    float m_currentSkipDelay = 0;
    std::string m_leftNpcLoadedId;
    std::string m_rightNpcLoadedId;
    /// The side when the popup has no animator to keep it.
    LeftRight m_portraitPosition = LeftRight::Left;
};

} // namespace Vektal
