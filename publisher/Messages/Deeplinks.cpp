#include "publisher/Messages/Deeplinks.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Json.h"
#include "services/Encryption/Encryption.h"

#include <fmt/core.h>

namespace Vektal {

void Deeplinks::ClearRewardAmount(std::string_view productId) {
    try {
        // The saved reward is kept until here, so that a purchase cut short gives it when it is granted later.
        Preferences::DeleteKey(fmt::format("{}{}", RewardKeyPrefix, productId));
        const std::string stored = Preferences::GetString(PlayerPrefsRewardKey);
        if (stored.empty()) {
            return;
        }
        Json amounts = Json::parse(Encryption::Decrypt(stored), nullptr, false);
        if (!amounts.is_object() || !amounts.contains(productId)) {
            return;
        }
        amounts.erase(std::string(productId));
        Preferences::SetString(PlayerPrefsRewardKey, Encryption::Encrypt(amounts.dump()));
    } catch (const std::exception& error) {
        Log::Error("SaveRewardAmount got {}: {}", typeid(error).name(), error.what());
    }
}

} // namespace Vektal
