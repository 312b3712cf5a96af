#pragma once

#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Json.h"
#include "platform/Http/HttpMessage.h"

namespace Vektal {

inline std::string Signature(const std::string& id, const std::string& time) {
    return Crypto::ToHex(Crypto::Md5(id + Settings::GetString("keys.playerStoreSigning") + time));
}

/// A request to the player store, signed over `signedId`.
inline HttpRequest SignedRequest(const std::string& operation, const std::string& signedId, Json playerData) {
    const std::string time = "1800000000";
    playerData["time"] = time;
    return HttpRequest::PostJson(Settings::GetString("services.playerStoreUrl") + operation,
                                 ToJsonText({{"signature", Signature(signedId, time)}, {"playerData", playerData}}));
}

} // namespace Vektal
