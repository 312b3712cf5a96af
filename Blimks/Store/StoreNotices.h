#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "BubbleShooterFramework/Views/ViewModel.h"
#include "model/Rewards/RewardData.h"

namespace Vektal {

class Animator;
class IconDatabase;
class Image;
class Text;

/// What the multi-purchase view shows.
class IMultiPurchaseSuccessPopupViewModel {
public:
    virtual ~IMultiPurchaseSuccessPopupViewModel() = default;
    [[nodiscard]] virtual const RewardData& GetRewardData() const = 0;
};

/// Several goods of one purchase at once.
class MultiPurchaseSuccessPopupViewModel : public BaseViewModel, public IMultiPurchaseSuccessPopupViewModel {
public:
    explicit MultiPurchaseSuccessPopupViewModel(RewardData rewardData) : m_rewardData(std::move(rewardData)) {}
    [[nodiscard]] const RewardData& GetRewardData() const override { return m_rewardData; }

private:
    RewardData m_rewardData;
};

/// The coins, berries and boosters of a purchase, in as many booster slots as it has. It only shows them: the caller
/// grants the same reward afterwards, so the reward is left whole.
class MultiPurchaseSuccessPopupView : public ClosePopup, public IPopupSample {
public:
    struct BoosterSlot {
        static void Describe(Fields<BoosterSlot>& fields);
        Ref<Node> boosterParentObject;
        Ref<Image> boosterImage;
        Ref<Text> boosterQty;
    };

    static void Describe(Fields<MultiPurchaseSuccessPopupView>& fields);

    void FillWithSampleData() override;

    /// Not owned; it must outlive the popup's showing.
    void SetViewModel(const IMultiPurchaseSuccessPopupViewModel* viewModel);
    /// The boosters other than coins and berries.
    [[nodiscard]] int BoosterCount() const { return m_boosterCount; }

protected:
    void OnIntroStart() override;

private:
    void Refresh();

    Ref<const IconDatabase> m_iconDb;
    Ref<Node> m_coinsParentObject;
    Ref<Text> m_coinsText;
    Ref<Node> m_blimkberryParentObject;
    Ref<Text> m_blimkberryAmoutText;
    std::vector<BoosterSlot> m_boosterObjects;
    Ref<Animator> m_boosterAnimator;
    const IMultiPurchaseSuccessPopupViewModel* m_viewModel = nullptr;
    std::unique_ptr<MultiPurchaseSuccessPopupViewModel> m_sample;
    int m_boosterCount = 0;
};

/// Coins from an offer wall, claimed with its button.
class OfferWallRewardPopup : public ClosePopup, public IPopupSample {
public:
    static void Describe(Fields<OfferWallRewardPopup>& fields);

    static void Show(int rewardValue);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override { SetRewardValue(250); }

    void SetRewardValue(int rewardValue);

private:
    void Claim();

    Ref<Button> m_claimButton;
    Ref<Text> m_amountText;
    int rewardValue = 0;
};

/// Opens the notice that purchases are switched off.
namespace OpenDisableIapPopup {
void OpenPopup();
}

} // namespace Vektal
