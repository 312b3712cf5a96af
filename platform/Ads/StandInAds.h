#pragma once

#include "platform/Ads/IAds.h"

namespace Vektal {

/// Plays a placeholder of our own for the setting "standIns.adSeconds". Lives for a run.
class StandInAds : public IAds {
public:
    std::shared_ptr<IAdClient> Connect(std::string_view appKey) override;
};

} // namespace Vektal
