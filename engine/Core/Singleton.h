#pragma once

#include "engine/Core/Scenes.h"

namespace Vektal {

/// Gives a class `T` its static `Instance`, which is null until one is set and after that one is destroyed.
template <class T>
class Singleton {
public:
    [[nodiscard]] static T* Instance() { return s_instance.Get(); }

protected:
    static void SetInstance(T* instance) { s_instance = instance; }

    /// For the `Awake` of a component that scenes may hold twice: the first becomes the instance and survives scene
    /// changes; a later one destroys its node, and gets false.
    bool ClaimPersistentInstance() {
        T* self = static_cast<T*>(this);
        if (s_instance && s_instance != self) {
            DestroyImmediate(self->GetNode());
            return false;
        }
        s_instance = self;
        Scenes::KeepAcrossScenes(self->GetNode());
        return true;
    }

private:
    static inline Ref<T> s_instance;
};

} // namespace Vektal
