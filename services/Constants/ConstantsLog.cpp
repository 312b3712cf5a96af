/*
 * Sends a message either to the handlers of `MessageEvent` or, when there are none, straight to
 * `Log`, so it does not take both ways.
 */
#include "services/Constants/ConstantsLog.h"

namespace Vektal {

void ConstantsLog::Info(const std::string& text) {
    if (MessageEvent.HasHandlers()) {
        MessageEvent.InvokeSafely(LogLevel::Info, text);
    } else {
        Log::Write(LogLevel::Info, text);
    }
}

void ConstantsLog::Error(const std::string& text) {
    if (MessageEvent.HasHandlers()) {
        MessageEvent.InvokeSafely(LogLevel::Error, text);
    } else {
        Log::Write(LogLevel::Warning, text);
    }
}

} // namespace Vektal
