#pragma once

#include "engine/Data/Resources.h"

namespace Vektal {

class IRemoteConfig;

/// The base of the map hub's tables. Each is the resource "Tables/<class name>", and one object for the whole run.
class HubScriptableObject : public DataAsset {
public:
    /// Never null: a missing table throws `DataError`.
    template <std::derived_from<HubScriptableObject> T>
    static T* Get() {
        const std::string& name = TypeOf<T>().name;
        HubScriptableObject* known = FindRegistered(name);
        return &dynamic_cast<T&>(known != nullptr ? *known : RegisterBuiltIn(name));
    }

    /// The table with the remote configuration's values laid over it by `T::OverwriteFromJson(text)`.
    /// The first `Get` of a type, of either form, decides for the run.
    template <std::derived_from<HubScriptableObject> T>
    static T* Get(const IRemoteConfig& remote) {
        const std::string& name = TypeOf<T>().name;
        if (FindRegistered(name) == nullptr) {
            auto copy = std::make_unique<T>(dynamic_cast<T&>(LoadBuiltIn(name)));
            if (const auto json = RemoteJson(remote, name)) {
                copy->OverwriteFromJson(*json);
            }
            RegisterCopy(name, std::move(copy));
        }
        return Get<T>();
    }

protected:
    static HubScriptableObject& LoadBuiltIn(const std::string& name);

private:
    static HubScriptableObject* FindRegistered(const std::string& name);
    static HubScriptableObject& RegisterBuiltIn(const std::string& name);
    static void RegisterCopy(const std::string& name, std::unique_ptr<HubScriptableObject> copy);
    static std::optional<std::string> RemoteJson(const IRemoteConfig& remote, const std::string& name);
};

} // namespace Vektal
