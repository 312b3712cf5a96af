#pragma once

#include "model/Currency/Effectors.h"
#include "model/Rewards/RewardTypes.h"
#include "publisher/Analytics/AnalyticsTypes.h"

/// What the catalogue's events call the sources of goods and the things bought. The unlisted are all "OTHER".
namespace Vektal::Halvex::AnalyticsNames {

[[nodiscard]] std::string GetSourceId(CoinEffector effector, std::string_view details);
[[nodiscard]] std::string GetSourceId(BerryEffector effector, std::string_view details);
[[nodiscard]] std::string GetSourceId(RewardSequenceType type, std::string_view details);

[[nodiscard]] std::string GetItemName(CoinEffector effector, std::string_view details);
[[nodiscard]] std::string GetItemName(BerryEffector effector, std::string_view details);
[[nodiscard]] std::string GetItemName(std::string_view boosterName);

[[nodiscard]] std::string GetSocialActionId(SocialActionType type);
[[nodiscard]] std::string WithoutProductPrefix(std::string_view productId);

} // namespace Vektal::Halvex::AnalyticsNames
