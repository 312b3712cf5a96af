#pragma once

#include "engine/Core/Component.h"
#include "model/Hub/BundleData.h"
#include "presenter/Offers/Offer.h"

namespace Vektal {

class RewardController;
class RewardItem;

/// Counts an offer down in the label beside it. At the end it hides the offer, and the popup that it sits in.
class TimeLeftHandler : public Component {
public:
    static void Describe(Fields<TimeLeftHandler>& fields);

    void Update() override;

private:
    OfferType m_timeToCheck = OfferType::Welcome;
};

/// Shows what a bundle holds in an offer's popup.
class OfferContents : public Component {
public:
    static void Describe(Fields<OfferContents>& fields);

    void Awake() override;

private:
    Ref<BundleData> m_bundle;
    Ref<RewardItem> m_coins;
    Ref<RewardController> m_boosters;
};

} // namespace Vektal
