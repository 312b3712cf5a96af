#pragma once

#include "Blimks/BasePopups/LevelInfoPopup.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "engine/Render/Sprite.h"
#include "model/Rewards/BoosterType.h"

#include <optional>

namespace Vektal {

class BlimksPlayerData;
class HeartCounter;
class IAreaChallengePanel;
class IHeartService;
class ILevelData;
class ILevelRetryOffer;
class ILevelSaleOffer;
class Image;
class LevelInfoBoosterHud;
class RewardedVideoAttachment;
struct RetryOfferConfig;
class Text;

/// What a village level asks of the player, from the level's game mode.
enum class LevelGoal { ClearBubbles, RescueDroffles, BeatVorrask, BeatSkarn, Other };
[[nodiscard]] LevelGoal GoalOf(std::string_view gameMode);

/// The base of the village's two popups that start a level with boosters: before it, and after a loss. The booster
/// HUD shows the record's stocks as the popup comes, and keeps what was switched on across a purchase.
class VillageLevelPopup : public Framework::LevelInfoPopup {
public:
    static void Describe(Fields<VillageLevelPopup>& fields);

    [[nodiscard]] LevelInfoBoosterHud* BoosterHud() const;
    /// A current special sale is placed on the level popups.
    [[nodiscard]] static bool HasActiveOffer();
    /// Those of the three that a video may give on this level.
    [[nodiscard]] std::vector<BoosterType> RandomBoosterCandidates() const;
    /// One of the candidates, at random, through the level controller.
    void HandleRewardedVideoWatched(bool didCompleteVideo);

    /// In this showing the offers stay away, and the panel stands where it stands without them.
    void LeaveOffersOut();

    /// A random booster was given for a video in this showing.
    bool hasGrantedAdBooster = false;

protected:
    /// Shows the sale block with the current sales placed on level popups: each in turn (the last stays), or the first.
    void ShowLevelSales(bool everyOne);
    /// With an offer shown, the panel makes room: it rises, and the offers stand below it. Again when one is bought.
    void ShowOffers();

    Ref<ILevelSaleOffer> m_specialSaleOffer;
    Ref<Node> m_offers;
    /// What stands over the panel and rises with it.
    std::vector<Ref<Node>> m_risesWithPanel;
    float m_offerLift = 0;
    /// With two offers the panel rises further and shrinks, and the offers shrink a little, one above the other.
    float m_stackedOfferLift = 0;
    float m_stackedPanelScale = 1;
    float m_stackedOfferScale = 1;
    std::optional<Vec2> m_panelHome;
    std::vector<Vec2> m_risingHomes;

    /// The pre-level popup also asks the constant "AD_BOOSTER_POPUP_INGAME"; the lose popup does not.
    [[nodiscard]] virtual bool OffersVideoInLevel() const { return true; }

    void OnIntroStart() override;
    void OnIntroEnd() override;
    void OnOutroStart() override;
    void OnOutroEnd() override;
    void OnConfirmClicked() override;
    void OnCloseClicked() override;
    /// Not while a scene is loading.
    void OnBackButton() override;

private:
    void RefreshBoosterStocks() const;
    void OfferRandomBoosterVideo();

    Ref<Node> m_attachPoint;
    Ref<RewardedVideoAttachment> m_videoAttachment;
};

/// Before a village level: its goal, the character who supers in it, the mission chest, and the boosters.
class BlimkLevelInfoPopup : public VillageLevelPopup {
public:
    /// A level that the bot wins less often than this, in percent, is hard.
    static constexpr int HardWinRate = 21;

    static void Describe(Fields<BlimkLevelInfoPopup>& fields);

    void FillWithSampleData() override;
    void UpdateLevelInfoPopupData(const ILevelData& levelData, int streakLevel, bool isInfinityMode,
                                  bool isMinimapLevel, int targetWinRate);
    void OnFTUEClicked();
    /// Every current special sale placed on level popups, in turn; the last stays shown.
    void CheckSpecialOffer();
    /// The bundle of the first retry-offer rule that this run's wins and losses meet; hidden when none does.
    void CheckRetryOffer();
    /// Whether a rule holds for these counts of the run and the record's highest completed level.
    [[nodiscard]] static bool CheckRequeriment(const RetryOfferConfig& offer, int wins, int losses, int sameLevelLosses,
                                               bool lastWon, int highestLevelCompletedIndex);

    [[nodiscard]] bool IsMissionLevel() const { return m_isMissionLevel; }

    /// As it starts to come, and to go: a level's first tutorial is shown over it, and may switch its boosters on.
    static inline Event<BlimkLevelInfoPopup*> LevelInfoPopupOpened;
    static inline Event<BlimkLevelInfoPopup*> LevelInfoPopupClosed;

protected:
    [[nodiscard]] bool OffersVideoInLevel() const override;
    void OnIntroStart() override;
    void OnOutroStart() override;

private:
    void PickSuperBlimkImage(const ILevelData& levelData) const;
    void UpdateCharacterSprites() const;
    void ShowText(Text* text, std::string_view id) const;
    /// A minimap level: its picture, the levels left in the event and its blurb.
    void ShowMinimapHeader();

    Ref<Text> m_titleText;
    Ref<Text> m_subtitleText;
    Ref<Node> m_quilloImage;
    Ref<Node> m_tumbelImage;
    Ref<Node> m_velvinaImage;
    Ref<Node> m_bruskImage;
    /// Tovik stands at the top of a level that has no one to super in it, and no boss, so that it is never bare.
    Ref<Node> m_hostImage;
    Ref<Node> m_skarnImage;
    Ref<Node> m_vorraskImage;
    Ref<Node> m_clearAllPicture;
    Ref<Node> m_rescueIcon;
    Ref<Node> m_minimapPicture;
    Ref<Node> m_missionChest;
    Ref<Image> m_missionChestImage;
    Ref<Node> m_streakCrown;
    Ref<Image> m_streakCrownImage;
    Ref<Node> m_hardTutorialPanel;
    Ref<ILevelRetryOffer> m_retryOffer;

    bool m_isBossOnly = false;
    bool m_isBossSkarn = false;
    bool m_isDroffleLevel = false;
    bool m_isMissionLevel = false;
};

/// The level is lost: the heart that went, the hearts left, and a retry with boosters. Play raises `PlayEvent`,
/// close `CancelEvent`.
class BlimksLosePopup : public VillageLevelPopup {
public:
    static void Describe(Fields<BlimksLosePopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override;
    void UpdateLevelInfoPopupData(int streakLevel, bool isStreakEventActive, IHeartService* heartService);

    Event<> HeartCounterClickedEvent;
    /// The first current special sale placed on level popups.
    void CheckSpecialOffer();

protected:
    void OnIntroStart() override;
    void OnOutroEnd() override;
    void OnCloseClicked() override;

private:
    /// Asks for a booster only where one of the three is open to the player, as the booster HUD shows them.
    void ShowMessage() const;

    Ref<Text> m_lostHeartText;
    Ref<Text> m_message;
    Ref<Node> m_vorraskImage;
    Ref<Node> m_quilloImage;
    Ref<Node> m_streakCrown;
    Ref<Image> m_streakCrownImage;
    Ref<HeartCounter> m_heartCounter;
};

/// Out of shots: a continue for coins (its confirm), for free, or for a video, with what is still left to win.
class BlimkSecondChancePopup : public ConfirmCancelPopup, public IPopupSample {
public:
    static void Describe(Fields<BlimkSecondChancePopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override;

    /// `levelData` may be null; so may `boardCells` and `rescuesLeft`, which are what is left on the board.
    void Init(int coinsCost, int saleCoinCost, int secondChancesBought, int levelIndex, bool isAdsActive,
              const ILevelData* levelData, int boardCells, int rescuesLeft);
    void ShowFreebee() const;
    void HideFreebee() const;
    void ShowWatchAd() const;
    void HideWatchAd() const;
    void ShowNonQuestBlock(bool hideAll);

    [[nodiscard]] int SecondChancesBought() const { return m_secondChancesBought; }
    [[nodiscard]] int CoinsCost() const { return m_coinsCost; }

    Event<> FreebeeEvent;
    Event<> WatchAdEvent;

protected:
    void OnIntroStart() override;

private:
    void ChangeWinConditionImage(const ILevelData* levelData, int boardCells, int rescuesLeft) const;

    Ref<Text> m_coinsText;
    Ref<Text> m_priceText;
    Ref<Text> m_struckPriceText;
    Ref<Text> m_bottomText;
    Ref<Node> m_berriesAdvice;
    Ref<Button> m_freebeeButton;
    Ref<Button> m_watchAdButton;
    Ref<Node> m_quilloPicture;
    Ref<Node> m_velvinaPicture;
    Ref<Node> m_nonQuestParent;
    std::vector<Ref<Node>> m_nonQuestBlocks;
    Ref<Node> m_clearPicture;
    Ref<Node> m_rescuePicture;
    Ref<Node> m_vorraskPicture;
    Ref<Node> m_skarnPicture;
    Ref<Text> m_winConditionText;

    int m_coinsCost = 0;
    int m_secondChancesBought = 0;
    /// A test play shows it without an offer.
    bool m_isInitialized = false;
};

/// A won village level: the level, what was achieved, the berries counting up, and the rewards. Collect leads to the
/// village, Play to the next level.
class MissionTallyPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr float BerryCountSeconds = 1.2f;
    static constexpr float SecondsBeforeLoop = 2;
    static constexpr std::size_t RewardSlots = 3;
    /// The state of its animator once the intro is over.
    static constexpr std::string_view IdleState = "Shown";

    static void Describe(Fields<MissionTallyPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FillWithSampleData() override;
    void MakeParts() override;

    /// Fills it for one won level, and asks for the area challenge panel's standings anew.
    void Init(int levelNumber, bool isMissionLevel, int streakLevel, int levelBerryBonus, int shotsRemainingBerryBonus,
              bool isHighScore, bool isMinimapLevel, bool isBruskLevel, int targetWinRate, bool adActive,
              std::string_view gameMode);
    /// The rewards beside the berries, as paid: an icon and an amount each, up to `RewardSlots`.
    void SetRewards(const std::vector<std::pair<Sprite, int>>& rewards) const;
    /// A rescue level whose captive was a character says whom the player freed, where it would say droffles.
    void SetRescuedCharacter(std::string_view name) const;
    void OnRewardedAdFinished(bool videoWatched) const;
    [[nodiscard]] bool UsesCollectLayout() const { return m_usesCollectLayout; }
    [[nodiscard]] int BerryTarget() const { return m_berryTarget; }

    /// Level numbers after which the tutorial test's group B is led back to the village.
    std::vector<int> levelsToGoMap;

    Event<> GoToCollectionEvent;
    Event<> PlayButtonClickedEvent;
    Event<> WatchAdClickedEvent;

protected:
    void OnIntroStart() override;
    void OnIntroEnd() override;
    void OnCloseClicked() override;

private:
    void OnCollectClicked() const;
    void OnPlayClicked() const;
    void OnWatchAdClicked() const;
    Routine PlayLoopAfterDelay();

    Ref<Node> m_regularButtonsParent;
    Ref<Node> m_collectButtonParent;
    Ref<Image> m_playButtonStreakImage;
    Ref<Image> m_collectButtonStreakImage;
    Ref<Text> m_subHeaderText;
    Ref<Node> m_hardLevelElement;
    Ref<Text> m_goalText;
    Ref<Text> m_berryBonusText;
    Ref<Button> m_collectButton;
    Ref<Button> m_watchAdButton;
    Ref<Button> m_playButton;
    std::vector<Ref<Node>> m_rewardCells;
    Ref<Node> m_highScoreBanner;
    Ref<IAreaChallengePanel> m_areaChallengePanel;
    AudioClip m_openClip;
    AudioClip m_afterWinLoopClip;

    float m_buttonScaleDefault = 0.9f;
    float m_buttonScaleNoAds = 1.2f;
    bool m_isHighScore = false;
    bool m_usesCollectLayout = false;
    bool m_isRescueLevel = false;
    bool m_musicLoopEnable = false;
    int m_berryTarget = 0;
    float m_berryElapsed = -1;
};

} // namespace Vektal
