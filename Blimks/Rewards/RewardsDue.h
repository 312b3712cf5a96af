#pragma once

#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vektal {

class BlimksPlayerData;
class RewardSequencePopup;

/// The one way for a chest to be paid exactly once. The giver draws its reward and `Owe`s it: the reward goes into the
/// collection record as due, together with the giver's own mark that it has given it, in one save, before its popup
/// opens. The popup's `DoneEvent` then `Pay`s it: granted and no longer due, in one save. A kill between the two leaves
/// it due, and the village's entry (`PayRewardsDueAction`) shows it again and pays it then.
namespace RewardsDue {

/// A fresh id for a reward of `giver` (as "quest:id"), unlike any other due.
std::string NewId(std::string_view giver);

/// Makes `reward` due under `id` (its random amounts drawn and fixed) and saves with a sync; `mark` changes the record
/// in the same save. A reward already due under `id` stays as it is, and `mark` does not run.
/// `shownAs` gives its popup the look of another occasion.
void Owe(const std::string& id, const RewardData& reward, RewardSequenceType occasion, ChestType chest,
         const std::function<void(BlimksPlayerData&)>& mark = {},
         std::optional<RewardSequenceType> shownAs = std::nullopt);

/// Grants what is due under `id`, puts won characters and decorations into storage, drops it and saves with a sync.
/// False, and nothing granted, when nothing is due under `id`, as after it has been paid. `placed` names an item that
/// already stands on the grid: it is unlocked, not put into storage a second time.
bool Pay(const std::string& id, std::string_view placed = {});

/// The reward due under `id`, as it will be paid; empty when none is.
RewardData Reward(const std::string& id);

/// The id of the first reward due; empty when none is. Only the village's entry asks, before any giver of the run can
/// have made one due.
std::string First();

/// Opens the chest popup for what is due under `id`; null when it cannot be shown or nothing is due.
RewardSequencePopup* Show(const std::string& id);

} // namespace RewardsDue

} // namespace Vektal
