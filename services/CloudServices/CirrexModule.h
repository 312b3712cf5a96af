#pragma once

#include "engine/Core/Object.h"

#include <memory>
#include <typeinfo>

namespace Vektal {

/// The base of the modules through which the game reaches the cloud game services, and the registry that holds one of
/// each kind for the run.
class CirrexModule : public Object {
public:
    /// The module of exactly that class, made on first use.
    template <std::derived_from<CirrexModule> T>
    static T& Get() {
        CirrexModule* found = Find(typeid(T));
        return static_cast<T&>(found != nullptr ? *found : Add(std::make_unique<T>()));
    }

    void Bind() {}
    /// Tells every module, oldest first.
    static void LogoutProcess();

protected:
    /// When the registry has made it.
    virtual void Init() {}
    virtual void OnLogout() {}

private:
    static CirrexModule* Find(const std::type_info& type);
    static CirrexModule& Add(std::unique_ptr<CirrexModule> module);
};

} // namespace Vektal
