#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/OrderedMap.h"

namespace Vektal {

enum class InfinityLevelDifficulty { Easy, Medium, Hard };
DESCRIBE_ENUM(InfinityLevelDifficulty, Easy, Medium, Hard);

/// The endless-mode levels played since each list was last cleared.
using InfinityLevelsPlayed = OrderedMap<InfinityLevelDifficulty, std::vector<int>>;

} // namespace Vektal
