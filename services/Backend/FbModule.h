#pragma once

#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"

#include <typeinfo>

namespace Vektal {

/// A family of classes that each have one object, made on first use and kept for the run. A subclass does not
/// stand in for its base.
template <class Family>
class OnePerType : public Object {
public:
    template <std::derived_from<Family> T>
    static T& Get() {
        for (const auto& entry : Modules()) {
            if (Family& module = *entry; typeid(module) == typeid(T)) {
                return static_cast<T&>(module);
            }
        }
        auto made = std::make_unique<T>();
        static_cast<OnePerType&>(*made).Init();
        return static_cast<T&>(*Modules().emplace_back(std::move(made)));
    }

protected:
    virtual void Init() {}

    static std::vector<std::unique_ptr<Family>>& Modules() {
        static PerRun<std::vector<std::unique_ptr<Family>>> modules;
        return *modules;
    }
};

/// One feature of the cloud backend, as the game sees it.
class FbModule : public OnePerType<FbModule> {
public:
    static void LogoutProcess() {
        // By index, because a module may ask for another as it logs out.
        for (size_t index = 0; index < Modules().size(); ++index) { // NOLINT(modernize-loop-convert)
            Modules()[index]->OnLogout();
        }
    }

protected:
    virtual void OnLogout() {}
};

/// Makes the backend's calls on behalf of a module.
class FireExecuter : public OnePerType<FireExecuter> {};

/// Authored data of a module.
class FbScriptable : public DataAsset {
public:
    /// The asset at `T`'s path, or a `T` with its defaults when there is none.
    template <std::derived_from<FbScriptable> T>
    static T& Get() {
        static PerRun<T> defaults;
        T* asset = defaults->template Load<T>();
        return asset != nullptr ? *asset : *defaults;
    }

    [[nodiscard]] virtual std::string ResourcePath() const = 0;

    template <std::derived_from<FbScriptable> T>
    [[nodiscard]] T* Load() const {
        return Resources::Load<T>(ResourcePath());
    }
};

} // namespace Vektal
