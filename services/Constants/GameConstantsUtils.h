#pragma once

#include "engine/Util/JsonFwd.h"
#include "model/Rewards/RewardData.h"
#include "services/Constants/ConstantRecords.h"

namespace Vektal {

struct UserResource;

/// From the texts of live-ops attributes to goods, and from products to rewards. What makes no sense is skipped.
namespace GameConstantsUtils {

/// What the store puts before each SKU suffix: the package id of the setting "store.packageId", and a dot.
[[nodiscard]] std::string ProductIdPrefix();
inline constexpr const char* EmptyProductIdMessage = "Received null or empty productId";

/// "coinpack2" from its full id. An id without the prefix is logged and stands as it is. None for an empty id.
std::optional<std::string> TryGetProductIdSuffix(std::string_view productId);

/// Items parted by a comma with at most one blank on each side.
std::vector<std::string> SplitCommaList(std::string_view text);
/// In any letter case; `None` for an unknown name.
BoosterType GetBoosterTypeFromString(std::string_view text);
/// The attributes that are named after a booster and hold a number other than 0.
BoosterAmounts GetBoostersQuantityFromDictionary(const UserResource& pairs);
/// The same for an object whose members are numbers, not texts, under the boosters' exact names.
BoosterAmounts GetBoostersQuantityFromHashtable(const Json& table);
/// "BigAcorn(3), Lamp". Of two items with one id the first stays.
OrderedMap<std::string, int> GetDecorationQuantityFromString(std::string_view text);

/// Everything that the product gives but coins and berries, in the order in which it is shown.
std::vector<BoosterTouple> CreateBoosterToupleInIapResource(const IapResource& pack);
std::vector<BoosterTouple> CreateBoosterToupleInStoreItemData(const StoreItemData& item);

/// Sample items that cover every layout of a store button. The game sells none of them.
const std::vector<StoreItemData>& StubStoreItemData();

} // namespace GameConstantsUtils

} // namespace Vektal
