/*
 * Shows the player's streak as a meter with crowns and a countdown in a popup, and as a timed
 * button on the HUD. The view model reads the event and the save data, and the view draws from it
 * in two stages: `Refresh` puts the meter at the level last seen, then `OnIntroEnd` moves it to
 * the current level and stores that as seen. `FixedUpdate` keeps the countdown going until no time
 * is left. The HUD button works apart from the popup, with event data handed to its `Init`, and
 * stays hidden until it gets some.
 */
#include "Blimks/Events/StreakEventPopup.h"

#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Rewards/IconDatabase.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

// The fill takes this long however far the meter has to go.
constexpr float FillSeconds = 1;
constexpr std::string_view StreakExpiredKey = "Expired";
// Serves as the popup's text when there is no event, and as the exact text by which the HUD
// recognises a finished countdown, so a change here affects both.
constexpr std::string_view StreakNoTimeText = "00:00:00";

// Accepts an unset clip or a missing audio manager and then plays nothing, so callers need no
// checks of their own.
void PlaySound(const AudioClip& clip) {
    if (clip) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySoundEffect(clip);
        }
    }
}

void SetSprites(const std::vector<Ref<Image>>& images, const Sprite& sprite) {
    // An empty sprite means there is nothing to show, as without an event or an icon database; the
    // images then keep the picture they have.
    if (!sprite) {
        return;
    }
    for (const Ref<Image>& image : images) {
        if (image) {
            image->SetSprite(sprite);
        }
    }
}

} // namespace

// The view model

StreakEventPopupViewModel::StreakEventPopupViewModel(bool isFirstTime, bool isCollectionScene,
                                                     const IconDatabase* iconDatabase,
                                                     std::function<void()> bottomButtonClickAction)
    : m_bottomButtonText(Localization::GetText(isCollectionScene ? "Play" : "Continue")),
      m_streakEventData(StreakEventsManager::GetActiveEvent()),
      m_iconDb(iconDatabase),
      m_isFirstTime(isFirstTime),
      m_isCollectionScene(isCollectionScene) {
    // The event is fetched once, at construction, so one that becomes active later needs a new
    // view model. An empty action, such as the null that the sample data passes, adds no handler.
    if (bottomButtonClickAction) {
        BottomButtonClickedEvent.Add(std::move(bottomButtonClickAction));
    }
}

std::string StreakEventPopupViewModel::TimeRemainingText() const {
    return m_streakEventData ? m_streakEventData->TimeRemainingText() : std::string(StreakNoTimeText);
}

TimeSpan StreakEventPopupViewModel::TimeRemaining() const {
    // No event and an event without a remaining time both become zero, which the popup's
    // `FixedUpdate` takes as run out.
    return m_streakEventData ? m_streakEventData->TimeRemaining().value_or(TimeSpan()) : TimeSpan();
}

// Reads the save data on each call, so the value can change while the popup is open. Without a
// save service the streak counts as 0.
int StreakEventPopupViewModel::CurrentStreakProgress() const {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    return saves != nullptr ? saves->GetPlayerData().currentStreakProgress : 0;
}

int StreakEventPopupViewModel::UserViewedProgress() const {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    return saves != nullptr ? saves->GetPlayerData().userViewedStreakProgress : 0;
}

// Without a save service nothing is stored, and `UserViewedProgress` goes on giving 0.
void StreakEventPopupViewModel::UpdateUserViewedProgress(int progressViewed) {
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->GetPlayerData().userViewedStreakProgress = progressViewed;
        saves->Save(false);
    }
}

Sprite StreakEventPopupViewModel::BoosterSprite(int index) const {
    if (!m_streakEventData || m_iconDb == nullptr) {
        return {};
    }
    return m_iconDb->GetIcon(m_streakEventData->Boosters()[index]);
}

// The popup

void StreakEventPopupView::Describe(Fields<StreakEventPopupView>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_bottomButton", &StreakEventPopupView::m_bottomButton);
    fields.Add("m_bottomButtonText", &StreakEventPopupView::m_bottomButtonText);
    fields.Add("m_timerText", &StreakEventPopupView::m_timerText);
    fields.Add("m_meterImage", &StreakEventPopupView::m_meterImage);
    fields.Add("m_firstTimeCharacter", &StreakEventPopupView::m_firstTimeCharacter);
    fields.Add("m_emblem", &StreakEventPopupView::m_emblem);
    fields.Add("m_meterAnimator", &StreakEventPopupView::m_meterAnimator);
    fields.Add("m_fillingSound", &StreakEventPopupView::m_fillingSound);
    fields.Add("m_filledSound", &StreakEventPopupView::m_filledSound);
    fields.Add("m_introSound", &StreakEventPopupView::m_introSound);
    fields.Add("m_firstRewardImages", &StreakEventPopupView::m_firstRewardImages);
    fields.Add("m_secondRewardImages", &StreakEventPopupView::m_secondRewardImages);
    fields.Add("m_thirdRewardImages", &StreakEventPopupView::m_thirdRewardImages);
    fields.Add("m_crownHighlights", &StreakEventPopupView::m_crownHighlights);
}

// Lights a single crown, the one for the level reached, and not those below it. The last crown
// also stands for any level beyond the maximum. With a maximum of 3, level 2 lights index 1, level
// 5 lights index 2, and level 0 lights none.
bool StreakEventPopupView::IsCrownLit(int index, int streakLevel) {
    return streakLevel == index + 1 || (index == StreakEventData::MaxStreakCount - 1 && streakLevel > index + 1);
}

// May be called again to show other data. A null view model leaves the last drawn content in
// place, because `Refresh` returns at once, and the countdown stops updating.
void StreakEventPopupView::SetViewModel(std::shared_ptr<IStreakEventPopupViewModel> viewModel) {
    m_viewModel = std::move(viewModel);
    Refresh();
}

void StreakEventPopupView::FillWithSampleData() {
    SetViewModel(std::make_shared<StreakEventPopupViewModel>(true, true, IconDatabase::Instance(), nullptr));
}

void StreakEventPopupView::Refresh() {
    if (!m_viewModel) {
        return;
    }
    if (m_bottomButton) {
        // Needed when the popup is filled again, since an expired countdown may have disabled the
        // button.
        m_bottomButton->SetInteractable(true);
        // Drops this view's earlier handler first; otherwise each further `Refresh` would make one
        // click count once more.
        m_bottomButton->ClickEvent.RemoveAll(this);
        m_bottomButton->ClickEvent.Add(this, &StreakEventPopupView::HandleBottomButton);
    }
    if (m_bottomButtonText) {
        m_bottomButtonText->SetText(m_viewModel->BottomButtonText());
    }
    // The meter grows from the level last seen; a streak that has dropped since shows as it now stands, never as a
    // level that is gone.
    const int shown = std::min(m_viewModel->UserViewedProgress(), m_viewModel->CurrentStreakProgress());
    // With a maximum of 4, a seen level of 1 and a current level of 3, the meter starts at 0.25
    // and `OnIntroEnd` takes it to 0.75. Both sides are cast to float because an integer division
    // would give 0 for any level below the maximum.
    if (m_meterImage) {
        m_meterImage->SetFillAmount(static_cast<float>(shown) / static_cast<float>(m_viewModel->MaxStreakCount()));
    }
    SetCrownHighlights(shown);
    // Starts the countdown again, even if an earlier one has run out.
    m_runTimer = true;
    if (m_timerText) {
        m_timerText->SetText(m_viewModel->TimeRemainingText());
    }
    SetSprites(m_firstRewardImages, m_viewModel->FirstBoosterSprite());
    SetSprites(m_secondRewardImages, m_viewModel->SecondBoosterSprite());
    SetSprites(m_thirdRewardImages, m_viewModel->ThirdBoosterSprite());
}

void StreakEventPopupView::HandleBottomButton() {
    if (m_viewModel) {
        m_viewModel->HandleBottomButtonClick();
    }
}

void StreakEventPopupView::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // Without a view model the popup opens in its ordinary form, not the first-time one.
    const bool firstTime = m_viewModel && m_viewModel->IsFirstTime();
    // The character and the emblem take turns: the first showing has the character and its clip,
    // and later ones have the emblem.
    if (m_firstTimeCharacter) {
        m_firstTimeCharacter->SetActive(firstTime);
        if (auto* skeleton = firstTime ? m_firstTimeCharacter->GetComponentInChildren<Skeleton>() : nullptr) {
            skeleton->PlayOnce(std::string(FirstTimeClip));
        }
    }
    if (m_emblem) {
        m_emblem->SetActive(!firstTime);
    }
    if (m_meterAnimator) {
        m_meterAnimator->SetBool("FirstTime", firstTime);
    }
    if (firstTime) {
        PlaySound(m_introSound);
    }
}

void StreakEventPopupView::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    if (!m_viewModel) {
        return;
    }
    // Read once, so the meter's target, the crowns and the stored level all agree even if the save
    // data changes during the fill.
    const int current = m_viewModel->CurrentStreakProgress();
    const float target = static_cast<float>(current) / static_cast<float>(m_viewModel->MaxStreakCount());
    // Animates only upwards, from the fill that `Refresh` left. A meter already at the target, or
    // a popup without a meter image, goes to the other branch, which sets the final state at once
    // and plays no sound.
    if (m_meterImage && m_meterImage->FillAmount() < target) {
        if (m_meterAnimator) {
            m_meterAnimator->SetBool("Filling", true);
            m_meterAnimator->SetFloat("FillAmount", target);
        }
        PlaySound(m_fillingSound);
        const float from = m_meterImage->FillAmount();
        // Stops a fill still running from an earlier intro, so that two tweens do not write the
        // same meter.
        m_fill.Kill();
        m_fill = Tweens::Value(this, from, target, FillSeconds,
                               [this](float fill) {
                                   m_meterImage->SetFillAmount(fill);
                                   if (m_meterAnimator) {
                                       m_meterAnimator->SetFloat("FillAmount", fill);
                                   }
                               })
                     .SetEase(Ease::InOutCubic)
                     .OnComplete(this, [this, current] {
                         // The crown for the new level lights only when the meter arrives; until
                         // then the one for the level last seen stays lit.
                         if (m_meterAnimator) {
                             m_meterAnimator->SetBool("Filling", false);
                         }
                         PlaySound(m_filledSound);
                         SetCrownHighlights(current);
                     });
    } else {
        if (m_meterImage) {
            m_meterImage->SetFillAmount(target);
        }
        SetCrownHighlights(current);
    }
    // Stored when the fill starts, not when it ends, so closing the popup halfway does not replay
    // it next time. It also lowers the stored level after a lost streak: seen 3 and current 0
    // stores 0, and the next climb is shown from the bottom.
    m_viewModel->UpdateUserViewedProgress(current);
}

void StreakEventPopupView::OnOutroStart() {
    ClosePopup::OnOutroStart();
    // Clears the flag that `OnIntroStart` set, so the animator does not keep its first-time state
    // after the popup closes.
    if (m_meterAnimator) {
        m_meterAnimator->SetBool("FirstTime", false);
    }
}

void StreakEventPopupView::SetCrownHighlights(int streakLevel) {
    for (int index = 0; index < static_cast<int>(m_crownHighlights.size()); ++index) {
        if (m_crownHighlights[index]) {
            // Sets each highlight on or off, so the crown of the previous level goes out when the
            // new one lights.
            m_crownHighlights[index]->SetActive(IsCrownLit(index, streakLevel));
        }
    }
}

void StreakEventPopupView::FixedUpdate() {
    ClosePopup::FixedUpdate();
    if (!m_runTimer || !m_viewModel) {
        return;
    }
    // The text is written before the check below, so the last one shown is that of the finished
    // countdown.
    if (m_timerText) {
        m_timerText->SetText(m_viewModel->TimeRemainingText());
    }
    if (m_viewModel->TimeRemaining() <= TimeSpan()) {
        // Ends the updates until the next `Refresh`. Only a popup opened from the collection scene
        // loses its button; elsewhere the player can still press it to go on.
        m_runTimer = false;
        if (m_viewModel->IsLoadedFromCollectionScene() && m_bottomButton) {
            m_bottomButton->SetInteractable(false);
        }
    }
}

// The HUD's button

void StreakEventHUD::Describe(Fields<StreakEventHUD>& fields) {
    fields.Add("m_timerText", &StreakEventHUD::m_timerText);
    fields.Add("m_button", &StreakEventHUD::m_button);
    fields.Add("m_playButtonHud", &StreakEventHUD::m_playButtonHud);
}

// Hides the button from the start; `Init` has to be called from outside with an event to bring it
// up.
void StreakEventHUD::Awake() {
    GetNode()->SetActive(false);
}

void StreakEventHUD::OnEnable() {
    if (m_button) {
        m_button->ClickEvent.Add(this, &StreakEventHUD::HandleClick);
    }
}

// Undoes `OnEnable`, so hiding and showing the node again does not make one click fire twice.
void StreakEventHUD::OnDisable() {
    if (m_button) {
        m_button->ClickEvent.Remove(this, &StreakEventHUD::HandleClick);
    }
}

void StreakEventHUD::Init(const std::optional<StreakEventData>& event) {
    if (!event) {
        GetNode()->SetActive(false);
        return;
    }
    m_streakEventData = event;
    m_isInited = true;
    if (m_playButtonHud) {
        BlimksSaveService* saves = BlimksSaveService::Instance();
        // The streak level is passed on only here, so a change of streak needs another `Init` to
        // show. Without a save service it is 0.
        m_playButtonHud->UpdateStreakLevel(saves != nullptr ? saves->GetPlayerData().currentStreakProgress : 0);
    }
    GetNode()->SetActive(true);
    // Writes the time at once, so the button does not appear with an old text until the next fixed
    // step.
    FixedUpdate();
}

void StreakEventHUD::FixedUpdate() {
    if (!m_isInited || !m_timerText || !m_streakEventData) {
        return;
    }
    const std::string text = m_streakEventData->TimeRemainingText();
    // An empty text or "00:00:00" becomes the localized expired text, while "00:00:01" is still
    // shown as it is.
    m_timerText->SetText(text.empty() || text == StreakNoTimeText ? Localization::GetText(StreakExpiredKey) : text);
}

void StreakEventHUD::HandleClick() {
    // Clicks are passed on only once an event has been set.
    if (m_isInited) {
        ClickEvent.Invoke();
    }
}

} // namespace Vektal
