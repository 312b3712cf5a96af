/*
 * Shows the outcome of a won level: the goal met, a berry bonus that counts up, the rewards, and
 * the buttons that lead on. `Init` resets the state and chooses one of two button layouts;
 * `SetRescuedCharacter` must follow it, since it relies on the rescue flag set there. The intro
 * then drives the rest. Its start plays the opening clip, its end shows the high-score banner and
 * starts the count, and `Update` advances the count and starts the music. The collect, play and ad
 * buttons pass their taps on as events.
 */
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/PlayPopups/Village/VillagePopupParts.h"

#include "Blimks/Level/LevelPopupContent.h"
#include "Blimks/PlayPopups/EssentialCDNFilesPopupFlowController.h"
#include "services/Downloads/EssentialCDNFilesManager.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"

namespace Vektal {

using namespace VillagePopupParts;

// The tally.

void MissionTallyPopup::Describe(Fields<MissionTallyPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_regularButtonsParent", &MissionTallyPopup::m_regularButtonsParent);
    fields.Add("m_collectButtonParent", &MissionTallyPopup::m_collectButtonParent);
    fields.Add("m_playButtonStreakImage", &MissionTallyPopup::m_playButtonStreakImage);
    fields.Add("m_collectButtonStreakImage", &MissionTallyPopup::m_collectButtonStreakImage);
    fields.Add("m_subHeaderText", &MissionTallyPopup::m_subHeaderText);
    fields.Add("m_hardLevelElement", &MissionTallyPopup::m_hardLevelElement);
    fields.Add("m_goalText", &MissionTallyPopup::m_goalText);
    fields.Add("m_berryBonusText", &MissionTallyPopup::m_berryBonusText);
    fields.Add("m_collectButton", &MissionTallyPopup::m_collectButton);
    fields.Add("m_watchAdButton", &MissionTallyPopup::m_watchAdButton);
    fields.Add("m_playButton", &MissionTallyPopup::m_playButton);
    fields.Add("m_rewardCells", &MissionTallyPopup::m_rewardCells);
    fields.Add("m_highScoreBanner", &MissionTallyPopup::m_highScoreBanner);
    fields.Add("m_openClip", &MissionTallyPopup::m_openClip);
    fields.Add("m_afterWinLoopClip", &MissionTallyPopup::m_afterWinLoopClip);
    fields.Add("m_buttonScaleDefault", &MissionTallyPopup::m_buttonScaleDefault);
    fields.Add("m_buttonScaleNoAds", &MissionTallyPopup::m_buttonScaleNoAds);
    fields.Add("levelsToGoMap", &MissionTallyPopup::levelsToGoMap);
    fields.Add("m_areaChallengePanel", &MissionTallyPopup::m_areaChallengePanel);
}

void MissionTallyPopup::OnEnable() {
    ClosePopup::OnEnable();
    if (m_collectButton) {
        m_collectButton->ClickEvent.Add(this, &MissionTallyPopup::OnCollectClicked);
    }
    if (m_playButton) {
        m_playButton->ClickEvent.Add(this, &MissionTallyPopup::OnPlayClicked);
    }
    if (m_watchAdButton) {
        m_watchAdButton->ClickEvent.Add(this, &MissionTallyPopup::OnWatchAdClicked);
    }
}

void MissionTallyPopup::OnDisable() {
    for (Button* button : {m_collectButton.Get(), m_playButton.Get(), m_watchAdButton.Get()}) {
        if (button != nullptr) {
            // Takes off the handlers that `OnEnable` added, so that enabling the popup again does
            // not make one tap count twice.
            button->ClickEvent.RemoveAll(this);
        }
    }
    // Its banner comes once.
    if (m_highScoreBanner) {
        Destroy(m_highScoreBanner.Get());
        // Clearing the reference keeps a second disabling from destroying the same node again.
        m_highScoreBanner = nullptr;
    }
    ClosePopup::OnDisable();
}

void MissionTallyPopup::MakeParts() {
    ClosePopup::MakeParts();
    if (m_areaChallengePanel) {
        m_areaChallengePanel->MakePicturesRow();
    }
}

void MissionTallyPopup::SetRescuedCharacter(std::string_view name) const {
    // An empty name, or a level that was not a rescue, keeps the general goal text from `Init`.
    // Called before `Init`, this would have its text replaced there.
    if (m_goalText && m_isRescueLevel && !name.empty()) {
        m_goalText->SetText(Strings::Replace(Localization::GetText("Popup_Win_Goal_Rescued"), "{0}", name));
    }
}

void MissionTallyPopup::FillWithSampleData() {
    // The sample's bonus of 30 and 25 counts up to 55, and a win rate of 50 keeps the hard-level
    // mark off.
    Init(12, false, 0, 30, 25, false, false, false, 50, false, EnumName(GameMode::PopBubbles));
    SetRewards({{IconDatabase::Instance()->GetIcon("CoinsSingle"), 25}});
}

void MissionTallyPopup::Init(int levelNumber, bool isMissionLevel, int streakLevel, int levelBerryBonus,
                             int shotsRemainingBerryBonus, bool isHighScore, bool isMinimapLevel, bool isBruskLevel,
                             int targetWinRate, bool adActive, std::string_view gameMode) {
    // The area challenge's standings are asked for once a tally, as it is filled, and have mostly come by the time
    // its pictures are in and it shows.
    if (m_areaChallengePanel) {
        m_areaChallengePanel->Init(true);
    }
    // The mark is for levels that few are meant to win: a target of 20 shows it, 21 does not.
    SetActive(m_hardLevelElement, targetWinRate < 21);
    // A minimap event's and the endless challenge's levels count from 1 of their own, and are not the player's first.
    const bool plain = levelNumber == 0 || isMinimapLevel || isBruskLevel;
    if (m_subHeaderText) {
        m_subHeaderText->SetText(plain ? Localization::GetText("Mission_LevelEnd_Header")
                                       : fmt::format("{} {}", Localization::GetText("Level"), levelNumber));
    }
    // Both streak pictures go off here, as the layout is not chosen yet. At most one is switched
    // on at the end.
    SetActive(m_playButtonStreakImage, false);
    SetActive(m_collectButtonStreakImage, false);
    SetActive(m_watchAdButton, adActive);
    if (m_watchAdButton) {
        // A tap on this button disables it, so a popup that is filled again has to enable it.
        m_watchAdButton->SetInteractable(true);
    }
    const Sprite streakIcon = IconDatabase::Instance()->GetIconForStreak(streakLevel);

    m_berryTarget = levelBerryBonus + shotsRemainingBerryBonus;
    // -1 means that no count is running. The text stays at 0 until `OnIntroEnd` sets the time to 0
    // and `Update` takes over.
    m_berryElapsed = -1;
    if (m_berryBonusText) {
        m_berryBonusText->SetText(Localization::ConvertInt(0));
    }
    m_isHighScore = isHighScore;

    // Reset on each filling, so that a rescue level shown earlier does not let a name into this
    // one's goal.
    m_isRescueLevel = false;
    if (m_goalText && !gameMode.empty()) {
        // The player's first level has a text of its own, which goes before the text for its mode.
        // `plain` keeps out minimap and endless levels that are also numbered 1.
        if (levelNumber == 1 && !plain) {
            m_goalText->SetId("Popup_Win_Goal_FTUE");
        } else if (gameMode == EnumName(GameMode::PopBubbles)) {
            m_goalText->SetId("Popup_Win_Goal_Bubble");
        } else if (gameMode == EnumName(GameMode::RescueBlimk)) {
            m_goalText->SetId("Popup_Win_Goal_Droffle");
            m_isRescueLevel = true;
        } else if (GameModeUtils::IsBossGameMode(gameMode)) {
            // The boss whom the level fought, as its art and its HUD show it.
            m_goalText->SetId(GameModeUtils::ForBoss<std::string>(GameModeUtils::BossOf(gameMode), "Vorrask_Defeated",
                                                                  "Skarn_Defeated", "Kravik_Defeated"));
        }
    }

    // The download is requested before the check below, so files that are missing now can already
    // be on their way while the player looks at the tally.
    EssentialCDNFilesManager::RequestDownloadOutdatedFilesIfAny();
    const bool isContentMissing = EssentialCDNFilesPopupFlowController::AreDecorationAssetBundlesRequired() &&
                                  !EssentialCDNFilesManager::AreAllFilesDownloaded();
    // Constants that are not loaded, or that lack the group, count as "CONTROL", which gives the
    // collect layout.
    const std::string group = GameConstants::ConstantsLoaded()
                                  ? GameConstants::TryGetString(ConstantKeys::FtueAbtestGroup).value_or("CONTROL")
                                  : "CONTROL";
    // One reason is enough for the collect layout. On an ordinary level with its content in place
    // the group decides: "CONTROL" and "A" take it, "B" takes it only for the levels in
    // `levelsToGoMap`, and other groups get the regular buttons. With 12 in that list, group "B"
    // gets the collect button after level 12 but the regular ones after 13 if that is not listed.
    m_usesCollectLayout = isMinimapLevel || isContentMissing || isMissionLevel || group == "CONTROL" || group == "A" ||
                          (group == "B" && std::ranges::find(levelsToGoMap, levelNumber) != levelsToGoMap.end()) ||
                          isBruskLevel;
    SetActive(m_collectButtonParent, m_usesCollectLayout);
    SetActive(m_regularButtonsParent, !m_usesCollectLayout);
    Image* streakImage = m_usesCollectLayout ? m_collectButtonStreakImage.Get() : m_playButtonStreakImage.Get();
    // The picture goes to the layout that shows, and stays hidden when there is no icon for the
    // streak level.
    if (streakImage != nullptr && streakIcon) {
        streakImage->SetSprite(streakIcon);
        streakImage->GetNode()->SetActive(true);
    }
}

void MissionTallyPopup::SetRewards(const std::vector<std::pair<Sprite, int>>& rewards) const {
    // The loop goes over the cells, not the rewards. With four cells and two rewards, cells 0 and
    // 1 are filled and 2 and 3 hidden; rewards beyond the last cell are not shown.
    for (std::size_t slot = 0; slot < m_rewardCells.size(); ++slot) {
        Node* cell = m_rewardCells[slot];
        if (cell == nullptr) {
            continue;
        }
        cell->SetActive(slot < rewards.size());
        if (slot >= rewards.size()) {
            continue;
        }
        if (auto* icon = cell->Find("Icon"); icon != nullptr && icon->GetComponent<Image>() != nullptr) {
            icon->GetComponent<Image>()->SetSprite(rewards[slot].first);
        }
        if (auto* amount = cell->GetComponentInChildren<Text>()) {
            amount->SetText(Localization::ConvertInt(rewards[slot].second));
        }
    }
}

void MissionTallyPopup::OnRewardedAdFinished(bool /*videoWatched*/) const {
    // The button goes whether or not the video was watched to its end, so the offer is not
    // repeated until the next `Init`.
    SetActive(m_watchAdButton, false);
}

void MissionTallyPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // Lets `Update` start the music once more for this opening.
    m_musicLoopEnable = false;
    if (m_openClip) {
        AudioManager::Instance()->PlaySoundEffect(m_openClip);
    }
}

void MissionTallyPopup::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    SetActive(m_highScoreBanner, m_isHighScore);
    // Starts the count only now, so that none of it is missed during the intro.
    m_berryElapsed = 0;
    if (m_areaChallengePanel) {
        m_areaChallengePanel->Animate();
    }
}

void MissionTallyPopup::Update() {
    ClosePopup::Update();
    // A touch during the intro ends it at once, with the high-score banner that follows it.
    if (IsTransitioningIn() && (Input::GetMouseButtonDown() || Input::TouchCount() > 0)) {
        // Jumping to the idle state skips what is left of the intro. Without an animator the touch
        // changes nothing.
        if (Animator* animator = GetAnimator()) {
            animator->Play(IdleState);
        }
    }
    if (m_berryElapsed >= 0 && m_berryBonusText) {
        // Unscaled time keeps the count going even if the game's time is slowed or stopped.
        m_berryElapsed += Time::UnscaledDelta();
        // The cap makes the last step land on the exact target, however long the frame. For a
        // target of 55, half the time gives 27.5, shown as 28.
        const float share = std::min(m_berryElapsed / BerryCountSeconds, 1.0f);
        m_berryBonusText->SetText(Localization::ConvertInt(static_cast<int>(std::lround(share * m_berryTarget))));
        if (share >= 1) {
            m_berryElapsed = -1;
        }
    }
    if (!m_musicLoopEnable && !IsTransitioning() && IsOn()) {
        // Set before the routine starts, so that the next frame does not start a second one.
        m_musicLoopEnable = true;
        StartRoutine(PlayLoopAfterDelay());
    }
    if (m_collectButtonParent) {
        // Checked each frame, because the ad button can be hidden while the popup is open. The
        // collect button's scale then follows without a call from whoever hid it.
        const bool withVideo = m_watchAdButton && m_watchAdButton->GetNode()->IsActiveSelf();
        m_collectButtonParent->SetLocalScale(withVideo ? m_buttonScaleDefault : m_buttonScaleNoAds);
    }
}

Routine MissionTallyPopup::PlayLoopAfterDelay() {
    co_await Seconds(SecondsBeforeLoop);
    // The clip is looked up after the wait, and without one no background music is started.
    if (m_afterWinLoopClip) {
        AudioManager::Instance()->PlayBackgroundMusic(m_afterWinLoopClip);
    }
}

void MissionTallyPopup::OnCollectClicked() const {
    Halvex::Analytics::Basic_Event("CollectionWinLevel");
    GoToCollectionEvent.Invoke();
}

void MissionTallyPopup::OnPlayClicked() const {
    Halvex::Analytics::Basic_Event("PlayWinLevel");
    PlayButtonClickedEvent.Invoke();
}

void MissionTallyPopup::OnCloseClicked() {
    // The event is logged before the base class handles the close.
    Halvex::Analytics::Basic_Event("BackToMapWinLevel");
    ClosePopup::OnCloseClicked();
}

void MissionTallyPopup::OnWatchAdClicked() const {
    if (m_watchAdButton) {
        // Disabled before the event goes out, so a second tap cannot ask for another ad while the
        // first is being handled.
        m_watchAdButton->SetInteractable(false);
    }
    WatchAdClickedEvent.Invoke();
}

} // namespace Vektal
