#pragma once

#include "engine/Core/Singleton.h"

#include <typeindex>
#include <unordered_map>

namespace Vektal {

class BaseServiceLoader;

class IService {
public:
    virtual ~IService() = default;
};

/// A component that makes one type of service.
class IServiceFactory {
public:
    virtual ~IServiceFactory() = default;

    [[nodiscard]] virtual const std::type_info& GetServiceType() const = 0;
    /// It may ask the loader for the services that it needs.
    virtual std::shared_ptr<IService> CreateService(BaseServiceLoader& loader) = 0;
};

/// Makes and keeps a service for each factory below its node. There is one, kept across scenes.
class BaseServiceLoader : public Component, public Singleton<BaseServiceLoader> {
public:
    static void Describe(Fields<BaseServiceLoader>& fields);

    void Awake() override;

    /// Those that are still missing; only the first call does anything.
    virtual void CreateServices();
    /// False, with a warning, if that very service is there already.
    bool AddService(const std::type_info& key, std::shared_ptr<IService> service);
    /// One that is asked for too early is made now, with a warning. Null, with an error, if nothing can make it.
    template <std::derived_from<IService> T>
    T* GetService() {
        return dynamic_cast<T*>(GetService(typeid(T)));
    }

private:
    IService* GetService(const std::type_info& type);

    bool m_autoCreate = true;
    bool m_areServicesLoaded = false;
    std::vector<Ref<IServiceFactory>> m_serviceFactories;
    std::unordered_map<std::type_index, std::shared_ptr<IService>> m_createdServices;
};

} // namespace Vektal
