#pragma once

#include "engine/Core/Node.h"

#include <set>

namespace Vektal {

class Button;

/// Lets several owners lock one button, each under an id of its own. An empty id is ignored.
class ButtonLocker : public Component {
public:
    static void Describe(Fields<ButtonLocker>& fields);

    void Start() override { UpdateButtonInteractable(); }

    [[nodiscard]] Button* GetButton() const;
    void AddLock(const std::string& lockId);
    void RemoveLock(const std::string& lockId);
    [[nodiscard]] bool HasLock(const std::string& lockId) const { return m_lockers.contains(lockId); }
    [[nodiscard]] bool IsLocked() const { return !m_lockers.empty(); }
    void UpdateButtonInteractable();

private:
    Ref<Button> m_button;
    std::set<std::string> m_lockers;
};

} // namespace Vektal
