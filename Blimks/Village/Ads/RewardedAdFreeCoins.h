#pragma once

#include "engine/Core/Component.h"
#include "model/Rewards/RewardData.h"

namespace Vektal {

class Button;

/// What a free video gives.
enum class VideoAdsRewardType { coins = 0, blimkberries = 1 };

/// The watch-a-video button for free coins (or berries), and its twin in the coin store. A video at the village's
/// coins placement gives a random amount within the constants' bounds; the button shows only while one can be offered.
class RewardedAdFreeCoinsBase : public Component {
public:
    /// Granted when the drawn amount is below 1: the popup shows it and the purse gets it.
    static constexpr int DEFAULT_COIN_AMOUNT = 35;

    [[nodiscard]] VideoAdsRewardType RewardType() const { return m_rewardType; }
    [[nodiscard]] bool IsVideoAdClicked() const { return m_isVideoAdClicked; }
    /// The reward of the current video, with its amount drawn.
    [[nodiscard]] const RewardData& Reward() const { return m_rewardData; }

    void ShowAd();
    void Update() override;

protected:
    void Arm();
    /// The last video is over: a press may start another.
    void Rearm() { m_isVideoAdClicked = false; }
    void Setup();
    /// Shows the button exactly while a video can be offered.
    virtual void CheckToShowAdButton() = 0;
    virtual void OnSetup() {}
    virtual void OnPressed() {}
    /// Raises the class's one-shot event.
    virtual void RaiseFinished() = 0;

    Ref<Button> m_videoButton;

private:
    void OnVideoFinished(bool watched);
    void OpenRewardScreen();
    void OnRewardScreenDone();

    int m_minCoinsReward = 0;
    int m_maxCoinsReward = 0;
    int m_minBlimkberryReward = 0;
    int m_maxBlimkberryReward = 0;
    VideoAdsRewardType m_rewardType = VideoAdsRewardType::coins;
    bool m_isVideoAdClicked = false;
    bool m_isSetUp = false;
    double m_secondsToCheck = 0;
    RewardData m_rewardData;
    Ref<Component> m_popup;
};

/// The village's button, with the tutorial group that points at it once.
class RewardedAdFreeCoins : public RewardedAdFreeCoinsBase {
public:
    static void Describe(Fields<RewardedAdFreeCoins>& fields);
    /// Raised when a video attempt ends without a reward screen, or when the screen closes; then it forgets everyone.
    static inline Event<> RewardedVideoFinished;

    void Awake() override;
    void OnDestroy() override;
    /// Shows the tutorial group now if the button is up, else as soon as it is.
    void ShowAdFTUE();

protected:
    void CheckToShowAdButton() override;
    void OnSetup() override;
    void OnPressed() override;
    void RaiseFinished() override;

private:
    void ShowButton(bool shown);

    Ref<Node> m_coinArt;
    Ref<Node> m_berryArt;
    Ref<Node> m_coinArtTutorial;
    Ref<Node> m_berryArtTutorial;
    Ref<Node> m_tutorialGroup;
    Ref<Button> m_tutorialVideoButton;
    Ref<Node> m_glimmer;
    Ref<Node> m_glimmerTutorial;
    // The constant asks for the shine; it shows only while the button that it lights does.
    bool m_glimmerWanted = false;
    bool m_shouldShowFtue = false;
};

/// The coin store's button, with the overlay that says to come back later while no video can be offered.
class RewardedAdFreeCoinsShop : public RewardedAdFreeCoinsBase {
public:
    static void Describe(Fields<RewardedAdFreeCoinsShop>& fields);
    static inline Event<> RewardedVideoFinished;

    void Init();

protected:
    void CheckToShowAdButton() override;
    void RaiseFinished() override;

private:
    Ref<Node> m_lockedOverlay;
};

} // namespace Vektal
