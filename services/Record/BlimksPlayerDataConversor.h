#pragma once

#include "services/Record/BlimksPlayerData.h"

/// The way in for every stored record: reads the current layout, and the one of versions before 2.14.5001.
namespace Vektal::BlimksPlayerDataConversor {

/// A record by itself, as in the local save. None when the text is no JSON object, or its version is unreadable and its
/// keys are not those of the current layout.
std::optional<BlimksPlayerData> ConvertToBlimksPlayerData(std::string_view playerDataJson);

/// The record in a cloud entry, {"playerdata": record}. None when the text is no JSON object.
std::optional<BlimksPlayerData> GetPlayerDataContainer(std::string_view dynamoPlayerDataString);

} // namespace Vektal::BlimksPlayerDataConversor
