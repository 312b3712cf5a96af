#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/Pointer/PointerHandlers.h"

namespace Vektal {

struct UnlockData;

/// Shows the container on its node once the player has reached a level, and hides it until then.
class UnlockByLevel : public Component {
public:
    static void Describe(Fields<UnlockByLevel>& fields);

    [[nodiscard]] static bool IsUnlocked(std::string_view unlockName);

    void Start() override;

private:
    Ref<UnlockData> m_unlockData;
};

/// Keeps the tab on its node from being chosen until the player has reached a level. Until then it shows its lock, and
/// a tap on it says which level opens it.
class UnlockTabByLevel : public Component, public IPointerClickHandler {
public:
    static void Describe(Fields<UnlockTabByLevel>& fields);

    void Start() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    int m_unlockLevel = 0;
    /// Shown until then.
    Ref<Node> m_lock;
};

} // namespace Vektal
