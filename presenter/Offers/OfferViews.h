#pragma once

#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Component.h"
#include "model/Hub/BundleData.h"
#include "presenter/Offers/Offer.h"

namespace Vektal {

class RewardController;
class RewardItem;

/// Counts an offer down in the label beside it. At the end it hides the offer, and the popup that it sits in.
class TimeLeftHandler : public Component, public IPopupSample {
public:
    static void Describe(Fields<TimeLeftHandler>& fields);

    void Update() override;
    void FillWithSampleData() override;

private:
    OfferType m_timeToCheck = OfferType::Welcome;
};

/// Shows what a bundle holds in an offer's popup.
class OfferContents : public Component, public IPopupSample {
public:
    static void Describe(Fields<OfferContents>& fields);

    void Awake() override;
    void FillWithSampleData() override;

private:
    Ref<BundleData> m_bundle;
    Ref<RewardItem> m_coins;
    Ref<RewardController> m_boosters;
};

} // namespace Vektal
