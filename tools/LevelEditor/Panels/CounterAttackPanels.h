#pragma once

#include "BubbleShooterFramework/Levels/BlimksLevelData.h"
#include "engine/Core/Node.h"

namespace Vektal {

class InputField;
class Toggle;

/// The fields of one of a boss's counter-attacks. They keep what was typed; what is no number counts as 0.
class CounterAttackPlaceable : public Component {
public:
    static void Describe(Fields<CounterAttackPlaceable>& fields);

    void Awake() override;
    /// Raises no event.
    void Display(const CounterAttackSetting& setting) const;

    Event<CounterAttackSetting> CounterAttackSettingChanged;

private:
    void Announce() const;

    Ref<Toggle> m_enabledToggle;
    /// Health, attacks, cover; red, blue, purple, yellow, green, teal; stone, spike, pod.
    std::vector<Ref<InputField>> m_fields;
};

/// Ties the counter-attack panels to the level of the editor on its node, the first panel to the first record.
class CounterAttackPresenter : public Component {
public:
    static void Describe(Fields<CounterAttackPresenter>& fields);

    void Awake() override;

private:
    std::vector<Ref<CounterAttackPlaceable>> m_placeables;
};

} // namespace Vektal
