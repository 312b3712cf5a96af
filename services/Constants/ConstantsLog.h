#pragma once

#include "engine/Core/Event.h"

namespace Vektal {

/// What the constants have to say. The publisher's log, which lies above, takes the messages and applies its level and
/// switches; until it does they go to the game's log, errors as warnings.
namespace ConstantsLog {

/// The level is `Info` or `Error`. The source is `GameConstants::Instance()`.
inline Event<LogLevel, std::string> MessageEvent;

void Info(const std::string& text);
void Error(const std::string& text);

} // namespace ConstantsLog

} // namespace Vektal
