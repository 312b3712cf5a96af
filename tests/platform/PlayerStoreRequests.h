#pragma once

#include "engine/Storage/Settings.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Json.h"
#include "platform/Http/HttpMessage.h"

namespace Vektal {

inline std::string Signature(const std::string& id, const std::string& time) {
    return Crypto::ToHex(Crypto::Md5(id + Settings::GetString("keys.playerStoreSigning") + time));
}

/// A request to the player store, signed over `signedId`, at `time` or else now, as the game writes it: in
/// milliseconds for a save, in seconds for the rest.
inline HttpRequest SignedRequest(const std::string& operation, const std::string& signedId, Json playerData,
                                 std::optional<DateTime> at = {}) {
    const DateTime when = at.value_or(Clock::UtcNow());
    const std::string time =
        std::to_string(operation == "SetPlayerData" ? when.ToUnixMilliseconds() : when.ToUnixSeconds());
    playerData["time"] = time;
    return HttpRequest::PostJson(Settings::GetString("services.playerStoreUrl") + operation,
                                 ToJsonText({{"signature", Signature(signedId, time)}, {"playerData", playerData}}));
}

} // namespace Vektal
