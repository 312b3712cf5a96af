/*
 * Collects the service factories below its node and keeps one service per type. Awake normally
 * creates them all at once, while GetService fills a gap on demand. The map shares ownership of
 * the services, and callers get plain pointers.
 */
#include "BubbleShooterFramework/Deferred/BaseServiceLoader.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void BaseServiceLoader::Describe(Fields<BaseServiceLoader>& fields) {
    fields.Add("m_autoCreate", &BaseServiceLoader::m_autoCreate);
}

void BaseServiceLoader::Awake() {
    // If the claim fails, no factories are gathered and no services are made.
    if (!ClaimPersistentInstance()) {
        return;
    }
    const auto factories = GetNode()->GetComponentsInChildren<IServiceFactory>();
    m_serviceFactories.assign(factories.begin(), factories.end());
    if (m_autoCreate) {
        CreateServices();
    }
}

void BaseServiceLoader::CreateServices() {
    // The flag is set before the loop, so a factory that calls back into CreateServices returns at
    // once.
    if (std::exchange(m_areServicesLoaded, true)) {
        return;
    }
    for (IServiceFactory* factory : m_serviceFactories) {
        // An earlier factory may already have had this service made through GetService.
        if (!m_createdServices.contains(factory->GetServiceType())) {
            AddService(factory->GetServiceType(), factory->CreateService(*this));
        }
    }
}

bool BaseServiceLoader::AddService(const std::type_info& key, std::shared_ptr<IService> service) {
    // The check compares service objects, not keys: a different service under an existing key
    // replaces the old one.
    if (std::ranges::any_of(m_createdServices, [&](const auto& entry) { return entry.second == service; })) {
        Log::Warning("Service already exists");
        return false;
    }
    m_createdServices[key] = std::move(service);
    return true;
}

IService* BaseServiceLoader::GetService(const std::type_info& type) {
    if (const auto created = m_createdServices.find(type); created != m_createdServices.end()) {
        return created->second.get();
    }
    const std::string name = Detail::ShortTypeName(type);
    Log::Warning("Cound not find service with type - {}", name);
    for (IServiceFactory* factory : m_serviceFactories) {
        if (factory->GetServiceType() == type) {
            Log::Warning("Creating Service for type - {}", name);
            const std::shared_ptr<IService> service = factory->CreateService(*this);
            AddService(type, service);
            return service.get();
        }
    }
    Log::Error("Service factory and service not found for type - {}", name);
    return nullptr;
}

} // namespace Vektal
