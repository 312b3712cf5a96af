#pragma once

namespace Vektal {

/// The coins for linking an account, once per record: the popup "FacebookLoginRewardPopup" shows how many, and its
/// button grants them and syncs. Nothing opens once the reward has been earned, while its amount is not known (no
/// coins: the live-ops constants have not come), or without a popup service.
namespace ConnectReward {

void Offer();
/// From `Offer` until its button has been pressed.
[[nodiscard]] bool IsOpen();

} // namespace ConnectReward
} // namespace Vektal
