#pragma once

#include "Blimks/Events/StreakEvents.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Render/Sprite.h"
#include "engine/Tween/Tween.h"

#include <functional>
#include <memory>

namespace Vektal {

class Animator;
class Button;
class IconDatabase;
class Image;
class PlayButtonHud;
class Skeleton;
class Text;

/// What the streak popup shows, and what its bottom button does.
class IStreakEventPopupViewModel {
public:
    virtual ~IStreakEventPopupViewModel() = default;

    [[nodiscard]] virtual bool IsFirstTime() const = 0;
    [[nodiscard]] virtual bool IsLoadedFromCollectionScene() const = 0;
    [[nodiscard]] virtual std::string TimeRemainingText() const = 0;
    [[nodiscard]] virtual std::string BottomButtonText() const = 0;
    [[nodiscard]] virtual int CurrentStreakProgress() const = 0;
    [[nodiscard]] virtual int UserViewedProgress() const = 0;
    [[nodiscard]] virtual int MaxStreakCount() const = 0;
    [[nodiscard]] virtual TimeSpan TimeRemaining() const = 0;
    virtual void UpdateUserViewedProgress(int progressViewed) = 0;
    virtual void HandleBottomButtonClick() = 0;
    [[nodiscard]] virtual Sprite FirstBoosterSprite() const = 0;
    [[nodiscard]] virtual Sprite SecondBoosterSprite() const = 0;
    [[nodiscard]] virtual Sprite ThirdBoosterSprite() const = 0;
};

/// The streak popup's data: the active event (taken when it is made) and the player's streak in the record.
class StreakEventPopupViewModel : public IStreakEventPopupViewModel {
public:
    StreakEventPopupViewModel(bool isFirstTime, bool isCollectionScene, const IconDatabase* iconDatabase,
                              std::function<void()> bottomButtonClickAction);

    [[nodiscard]] bool IsFirstTime() const override { return m_isFirstTime; }
    [[nodiscard]] bool IsLoadedFromCollectionScene() const override { return m_isCollectionScene; }
    [[nodiscard]] std::string TimeRemainingText() const override;
    [[nodiscard]] std::string BottomButtonText() const override { return m_bottomButtonText; }
    [[nodiscard]] int CurrentStreakProgress() const override;
    [[nodiscard]] int UserViewedProgress() const override;
    [[nodiscard]] int MaxStreakCount() const override { return StreakEventData::MaxStreakCount; }
    [[nodiscard]] TimeSpan TimeRemaining() const override;
    void UpdateUserViewedProgress(int progressViewed) override;
    void HandleBottomButtonClick() override { BottomButtonClickedEvent.Invoke(); }
    [[nodiscard]] Sprite FirstBoosterSprite() const override { return BoosterSprite(0); }
    [[nodiscard]] Sprite SecondBoosterSprite() const override { return BoosterSprite(1); }
    [[nodiscard]] Sprite ThirdBoosterSprite() const override { return BoosterSprite(2); }

    Event<> BottomButtonClickedEvent;

private:
    [[nodiscard]] Sprite BoosterSprite(int index) const;

    std::string m_bottomButtonText;
    std::optional<StreakEventData> m_streakEventData;
    const IconDatabase* m_iconDb = nullptr;
    bool m_isFirstTime = false;
    bool m_isCollectionScene = false;
};

/// The streak popup: the three rewards, the crown meter, the time left and its bottom button. Only the growth of the
/// streak since the player last saw it is animated.
class StreakEventPopupView : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "StreakEventPopup";
    static constexpr std::string_view EndedKey = "StreakEventEndedPopup";
    static constexpr std::string_view FirstTimeClip = "CrownToss";

    static void Describe(Fields<StreakEventPopupView>& fields);

    void SetViewModel(std::shared_ptr<IStreakEventPopupViewModel> viewModel);
    [[nodiscard]] IStreakEventPopupViewModel* ViewModel() const { return m_viewModel.get(); }
    void FillWithSampleData() override;
    void FixedUpdate() override;

    /// The crown highlight that a streak level lights: the first for 1, the second for 2, the third for 3 and above.
    [[nodiscard]] static bool IsCrownLit(int index, int streakLevel);

protected:
    void OnIntroStart() override;
    void OnIntroEnd() override;
    void OnOutroStart() override;

private:
    void Refresh();
    void SetCrownHighlights(int streakLevel);
    void HandleBottomButton();

    Ref<Button> m_bottomButton;
    Ref<Text> m_bottomButtonText;
    Ref<Text> m_timerText;
    Ref<Image> m_meterImage;
    Ref<Node> m_firstTimeCharacter;
    /// Shown in the character's place on later showings.
    Ref<Node> m_emblem;
    Ref<Animator> m_meterAnimator;
    AudioClip m_fillingSound;
    AudioClip m_filledSound;
    AudioClip m_introSound;
    std::vector<Ref<Image>> m_firstRewardImages;
    std::vector<Ref<Image>> m_secondRewardImages;
    std::vector<Ref<Image>> m_thirdRewardImages;
    std::vector<Ref<Node>> m_crownHighlights;

    bool m_runTimer = false;
    std::shared_ptr<IStreakEventPopupViewModel> m_viewModel;
    Tween m_fill;
};

/// The village's streak button, with the event's countdown.
class StreakEventHUD : public Component {
public:
    static void Describe(Fields<StreakEventHUD>& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    /// Shows the button for the event, with the play button's crown; hides it without one.
    void Init(const std::optional<StreakEventData>& event);
    [[nodiscard]] bool IsInited() const { return m_isInited; }

    Event<> ClickEvent;

private:
    void HandleClick();

    Ref<Text> m_timerText;
    Ref<Button> m_button;
    Ref<PlayButtonHud> m_playButtonHud;
    std::optional<StreakEventData> m_streakEventData;
    bool m_isInited = false;
};

} // namespace Vektal
