#pragma once

#include "engine/Core/Singleton.h"

namespace Vektal {

/// A host for routines that must outlive the object, or the scene, that starts them. It lasts for the run.
class CoroutineRunner : public Component, private Singleton<CoroutineRunner> {
public:
    /// Never null: one is made if there is none.
    static CoroutineRunner* Instance() {
        CoroutineRunner* runner = Singleton::Instance();
        return runner != nullptr ? runner : Scenes::CreatePersistent<CoroutineRunner>("CoroutineRunner");
    }

    void Awake() override {
        if (Singleton::Instance() != nullptr) {
            Destroy(this);
        } else {
            SetInstance(this);
        }
    }
};

} // namespace Vektal
