#pragma once

#include "engine/Core/OrderedMap.h"
#include "model/Player/AdRecords.h"

namespace Vektal {

using StringIntDictionary = OrderedMap<std::string, int>;
using StringStringDictionary = OrderedMap<std::string, std::string>;
using StringAdDataDictionary = OrderedMap<std::string, RemoteAdData>;

} // namespace Vektal
