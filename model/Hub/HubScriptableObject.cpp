/*
 * Keeps one table object per name for the whole run, shared by both forms of `Get` in the header.
 * The plain form registers the resource itself, the remote form registers a changed copy, and
 * later lookups find whichever entry came first in `byName`.
 */
#include "model/Hub/HubScriptableObject.h"

#include "engine/Core/PerRun.h"
#include "platform/Cloud/IRemoteConfig.h"

#include <map>

namespace Vektal {

namespace {

struct Tables {
    std::map<std::string, HubScriptableObject*> byName;
    // Owns what `byName` points to for copied tables. Each copy keeps its address when this vector
    // grows, because only the `unique_ptr` moves.
    std::vector<std::unique_ptr<HubScriptableObject>> copies;
};
PerRun<Tables> tables;

} // namespace

HubScriptableObject& HubScriptableObject::LoadBuiltIn(const std::string& name) {
    auto* table = Resources::Load<HubScriptableObject>("Tables/" + name);
    if (table == nullptr) {
        throw DataError(fmt::format("there is no table 'Tables/{}'", name));
    }
    return *table;
}

HubScriptableObject* HubScriptableObject::FindRegistered(const std::string& name) {
    const auto found = tables->byName.find(name);
    return found != tables->byName.end() ? found->second : nullptr;
}

HubScriptableObject& HubScriptableObject::RegisterBuiltIn(const std::string& name) {
    HubScriptableObject& table = LoadBuiltIn(name);
    tables->byName[name] = &table;
    return table;
}

void HubScriptableObject::RegisterCopy(const std::string& name, std::unique_ptr<HubScriptableObject> copy) {
    // The pointer must be taken before the move below empties `copy`.
    tables->byName[name] = copy.get();
    tables->copies.push_back(std::move(copy));
}

std::optional<std::string> HubScriptableObject::RemoteJson(const IRemoteConfig& remote, const std::string& name) {
    return remote.GetJson(name);
}

} // namespace Vektal
