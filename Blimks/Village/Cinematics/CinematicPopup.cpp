/*
 * Plays a queued dialogue scene line by line and reports its end. RunCinematic only stores a copy;
 * OnIntroStart launches the routine that shows a line, waits out the skip delay, then waits for a
 * key or tap before it goes on. Running out of lines and skipping both end in
 * FinishCinematicRoutine, which clears the scene before raising DoneEvent. The stored scene and
 * the routine handle together tell whether the popup is free, and the remembered speaker ids spare
 * a portrait from being set again on every line.
 */
#include "Blimks/Village/Cinematics/CinematicPopup.h"

#include "Blimks/Village/Goals/LocationGoal.h"
#include "Blimks/Village/Missions/BlimksCollectionMissionManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Format.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Saves/BlimksSaveService.h"

#include <cmath>

namespace Vektal {

namespace {

constexpr std::string_view CinematicIdParameter = "cinematicId";

/// A count as the bar shows it: whole numbers without decimals.
std::string Amount(float value) {
    // 3.0 becomes "3" and 2.5 stays "2.5".
    return value == std::floor(value) ? std::to_string(static_cast<long long>(value)) : fmt::format("{}", value);
}

} // namespace

void CinematicPopup::Describe(Fields<CinematicPopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("m_leftDialogueText", &CinematicPopup::m_leftDialogueText);
    fields.Add("m_rightDialogueText", &CinematicPopup::m_rightDialogueText);
    fields.Add("m_leftCharacterNameText", &CinematicPopup::m_leftCharacterNameText);
    fields.Add("m_rightCharacterNameText", &CinematicPopup::m_rightCharacterNameText);
    fields.Add("cinemaAnimator", &CinematicPopup::cinemaAnimator);
    fields.Add("leftRightPropertyName", &CinematicPopup::leftRightPropertyName);
    fields.Add("m_dialogueAdvanceSfx", &CinematicPopup::m_dialogueAdvanceSfx);
    fields.Add("m_blimkDb", &CinematicPopup::m_blimkDb);
    fields.Add("m_thumbnailDatabase", &CinematicPopup::m_thumbnailDatabase);
    fields.Add("m_leftAvatarImage", &CinematicPopup::m_leftAvatarImage);
    fields.Add("m_rightAvatarImage", &CinematicPopup::m_rightAvatarImage);
    fields.Add("playButton", &CinematicPopup::playButton);
    fields.Add("playButtonNumber", &CinematicPopup::playButtonNumber);
    fields.Add("locationGoalHud", &CinematicPopup::locationGoalHud);
    fields.Add("barImage", &CinematicPopup::barImage);
    fields.Add("barText", &CinematicPopup::barText);
    fields.Add("m_skipDelayInSeconds", &CinematicPopup::m_skipDelayInSeconds);
    fields.Add("m_skipDelayForEachStep", &CinematicPopup::m_skipDelayForEachStep);
    fields.Method("SkipCinematicRoutine", &CinematicPopup::SkipCinematicRoutine);
    fields.Method("DispatchDoneEvent", &CinematicPopup::DispatchDoneEvent);
}

void CinematicPopup::FillWithSampleData() {
    if (const CinematicDatabase* catalogue = CinematicDatabase::Instance()) {
        if (const CinematicData* sample = catalogue->GetCinematicData("AreaCompleteFTUE_Dialog")) {
            // The catalogue's scene is shared and const, so the sample text goes into a copy.
            // Passing the address of this local is enough, because RunCinematic copies it again.
            CinematicData scene = *sample;
            scene.dialogueLines.front().data = std::vector{Localization::GetText("Location_Village")};
            RunCinematic(&scene);
        }
    }
}

void CinematicPopup::ClearSkipState() {
    m_readyToSkip = false;
    m_currentSkipDelay = 0;
}

void CinematicPopup::RunCinematic(const CinematicData* cinemaData) {
    ClearSkipState();
    // Callers wait for DoneEvent to go on, so a missing scene counts as finished at once and does
    // not leave them hanging.
    if (cinemaData == nullptr) {
        DoneEvent.Invoke();
        return;
    }
    // A scene given while another is kept or playing is dropped without an event of its own.
    if (!m_cinematicData && !IsPlaying()) {
        m_cinematicData = *cinemaData;
    }
}

void CinematicPopup::OnIntroStart() {
    AnimatorPopup::OnIntroStart();
    ClearSkipState();
    // An intro without a stored scene plays nothing, and a repeated intro does not start a second
    // routine over the first.
    if (m_cinematicData && !IsPlaying()) {
        m_runningCinematicCoroutine = StartRoutine(CinematicRoutine());
    }
}

void CinematicPopup::OnDisable() {
    for (Image* avatar : {m_leftAvatarImage.Get(), m_rightAvatarImage.Get()}) {
        if (avatar != nullptr) {
            avatar->GetNode()->SetActive(false);
        }
    }
    // A portrait that is hidden is shown again by the next line, even of the same speaker.
    m_leftNpcLoadedId.clear();
    m_rightNpcLoadedId.clear();
    m_runningCinematicCoroutine = {};
    // Hiding the popup discards the scene, so the next opening needs a new RunCinematic. No
    // DoneEvent is raised here.
    m_cinematicData.reset();
}

Routine CinematicPopup::CinematicRoutine() {
    // Copied, because the stored scene can be cleared while the routine waits, and the step
    // reports still need its id.
    const std::string id = m_cinematicData->cinematicId;
    Halvex::Analytics::FTUE_Event("cinematic_Start", {std::string(CinematicIdParameter), id});
    m_dialogueIndex = 0;
    // The intro may start before the popup is visible; the first line and its sound wait until it
    // is.
    while (!GetNode()->IsActiveInHierarchy()) {
        co_await NextFrame();
    }
    while (true) {
        // The scene is looked at again in each round, since it may have been cleared during a
        // wait. A scene without lines finishes here straight away.
        if (!m_cinematicData || m_dialogueIndex >= std::ssize(m_cinematicData->dialogueLines)) {
            FinishCinematicRoutine(false);
            co_return;
        }
        // The index moves on as the line is shown, so the step reported below counts from 1: the
        // line at index 0 is step "1".
        DisplayDialogueIndex(m_dialogueIndex++);
        Halvex::Analytics::FTUE_Event("cinematic_Step",
                                      {std::string(CinematicIdParameter), id, "step", std::to_string(m_dialogueIndex)});
        // When off, the delay is served once per scene: with 1 second, only the first line holds
        // for that second, and later lines can be tapped on from the following frame. When on,
        // every line holds.
        if (m_skipDelayForEachStep) {
            ClearSkipState();
        }
        if (!m_readyToSkip) {
            while (m_currentSkipDelay < m_skipDelayInSeconds) {
                m_currentSkipDelay += Time::Delta();
                co_await NextFrame();
            }
            // From here SkipCinematicRoutine is accepted too; before that it does nothing.
            m_readyToSkip = true;
            co_await NextFrame();
        }
        // The tap must begin in a frame after the delay has passed, and after the line came: each tap is one line.
        do {
            co_await NextFrame();
        } while (!Input::AnyKeyDown());
    }
}

void CinematicPopup::SkipCinematicRoutine() {
    if (IsPlaying() && m_readyToSkip) {
        // The routine must be stopped before the scene is finished, or it would resume, find no
        // scene and raise DoneEvent a second time.
        m_runningCinematicCoroutine.Stop();
        FinishCinematicRoutine(true);
    }
}

void CinematicPopup::FinishCinematicRoutine(bool skipped) {
    // Taken before the reset below, which destroys the scene that holds the id.
    const std::string id = m_cinematicData ? m_cinematicData->cinematicId : std::string();
    Halvex::Analytics::FTUE_Event(skipped ? "cinematic_Skip" : "cinematic_Finish",
                                  {std::string(CinematicIdParameter), id});
    m_runningCinematicCoroutine = {};
    m_cinematicData.reset();
    // Must come after the handle and the scene are cleared: a handler may call RunCinematic for a
    // following scene, which is accepted only when nothing is kept or playing.
    DoneEvent.Invoke();
}

LeftRight CinematicPopup::PortraitPosition() const {
    // The animator's value wins when it has the parameter, so a side changed by the animator is
    // followed; the member is the fallback.
    if (cinemaAnimator && cinemaAnimator->HasParameter(leftRightPropertyName)) {
        return static_cast<LeftRight>(cinemaAnimator->GetInteger(leftRightPropertyName));
    }
    return m_portraitPosition;
}

void CinematicPopup::SetPortraitPosition(LeftRight side) {
    m_portraitPosition = side;
    if (cinemaAnimator && cinemaAnimator->HasParameter(leftRightPropertyName)) {
        cinemaAnimator->SetInteger(leftRightPropertyName, static_cast<int>(side));
    }
}

CinematicPopup::Side CinematicPopup::SideOf(LeftRight side) {
    // Whatever is not Right counts as left. The last member points at the popup's own id string,
    // so a caller can update it through the copy.
    return side == LeftRight::Right
               ? Side{m_rightAvatarImage, m_rightDialogueText, m_rightCharacterNameText, &m_rightNpcLoadedId}
               : Side{m_leftAvatarImage, m_leftDialogueText, m_leftCharacterNameText, &m_leftNpcLoadedId};
}

void CinematicPopup::DisplayDialogueIndex(int dialogueIndex) {
    if (!m_cinematicData || dialogueIndex < 0 || dialogueIndex >= std::ssize(m_cinematicData->dialogueLines)) {
        return;
    }
    if (m_dialogueAdvanceSfx) {
        AudioManager::Instance()->PlaySoundEffect(m_dialogueAdvanceSfx);
    }
    // A copy: a handler of the events below may queue another scene.
    const DialogueData line = m_cinematicData->dialogueLines[dialogueIndex];
    // Has to precede the PortraitPosition call below, which picks the text and name fields for
    // this line.
    SetPortraitPosition(line.portraitSide);
    if (playButton && playButtonNumber) {
        playButton->SetActive(true);
        playButtonNumber->SetText(std::to_string(BlimksSaveService::Record().NextLevelNumber()));
    }
    if (locationGoalHud) {
        locationGoalHud->SetElement(true);
    }
    ShowCharacterBar();

    const Side side = SideOf(PortraitPosition());
    // Stays empty when the line's text id is unknown, so the previous line's words are cleared and
    // do not stand under a new speaker.
    std::string text;
    if (Localization::HasTextId(line.dialogue)) {
        text = Localization::GetText(line.dialogue);
        if (line.data) {
            // The line's data fill the text's numbered places in order, the first entry going into
            // "{0}".
            text = FormatList(text, std::vector<FormatArgument>(line.data->begin(), line.data->end()));
        }
    }
    if (side.text != nullptr) {
        side.text->SetText(text);
    }
    if (const BlimkData* speaker = m_blimkDb ? m_blimkDb->TryGetBlimkData(line.npcId) : nullptr;
        speaker != nullptr && side.name != nullptr) {
        side.name->SetText(Localization::GetText(speaker->nameLocalizationId));
    }
    UpdatePortraitImage(line);
    // Raised last, so handlers find the line fully shown. They get the parameter, as
    // m_dialogueIndex is already one ahead while the routine plays.
    NextDialogueEvent.Invoke(dialogueIndex);
}

void CinematicPopup::ShowCharacterBar() {
    if (!barImage || !barText) {
        return;
    }
    const BlimksPlayerData& record = BlimksSaveService::Record();
    const auto placed =
        static_cast<float>(record.GetNPCInLocation(record.CurrentCollectionLocationId, NpcType::BLIMK, true).size());
    BlimksCollectionMissionManager* missions = BlimksCollectionMissionManager::Instance();
    const BlimkCollectionMissionData* mission = missions != nullptr ? missions->GetBlimkMission(placed) : nullptr;
    // Without a mission for this count the bar keeps its look. The check on the maximum also
    // guards the division below.
    if (mission == nullptr || mission->maxAmount <= 0) {
        return;
    }
    barText->SetText(Amount(placed) + "/" + Amount(mission->maxAmount));
    // With 3 placed out of 5, the text reads "3/5" and the bar fills to 0.6.
    barImage->SetFillAmount(placed / mission->maxAmount);
}

void CinematicPopup::UpdatePortraitImage(const DialogueData& currentDialogue) {
    if (currentDialogue.portraitSide != LeftRight::Left && currentDialogue.portraitSide != LeftRight::Right) {
        return;
    }
    const Side side = SideOf(currentDialogue.portraitSide);
    // The same speaker talking on keeps the portrait as it is. Each side remembers its own
    // speaker, so a dialogue that alternates between two sets each portrait once.
    if (*side.loadedId == currentDialogue.npcId) {
        return;
    }
    *side.loadedId = currentDialogue.npcId;
    if (side.avatar == nullptr) {
        return;
    }
    // Cleared first, so that a speaker unknown to the database does not appear with the previous
    // one's face.
    side.avatar->SetSprite({});
    if (m_blimkDb && m_blimkDb->HasBlimkData(currentDialogue.npcId)) {
        side.avatar->SetSprite(m_thumbnailDatabase ? m_thumbnailDatabase->GetSprite(currentDialogue.npcId) : Sprite());
        side.avatar->GetNode()->SetActive(true);
    }
}

} // namespace Vektal
