#pragma once

#include "BubbleShooterFramework/Meters/GlidingValue.h"

namespace Vektal {

class Text;

/// A number on screen that can count its way to a new amount.
class IUITextInteger {
public:
    virtual ~IUITextInteger() = default;

    [[nodiscard]] virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
    /// Shows it at once.
    virtual void SetInitialValue(int value) = 0;
    [[nodiscard]] virtual bool HasTransitionEffect() const = 0;
    virtual void SetHasTransitionEffect(bool glides) = 0;
    [[nodiscard]] virtual float TransitionDuration() const = 0;
    virtual void SetTransitionDuration(float seconds) = 0;
};

/// Counts in a text, in a numeric format such as "N0".
class UITextInteger : public GlidingValue, public IUITextInteger {
public:
    static void Describe(Fields<UITextInteger>& fields);

    [[nodiscard]] int Amount() const override { return static_cast<int>(Target()); }
    void SetAmount(int amount) override { GlideTo(amount); }
    void SetInitialValue(int value) override { JumpTo(value); }
    [[nodiscard]] bool HasTransitionEffect() const override { return GlidingValue::HasTransitionEffect(); }
    void SetHasTransitionEffect(bool glides) override { GlidingValue::SetHasTransitionEffect(glides); }
    [[nodiscard]] float TransitionDuration() const override { return GlidingValue::TransitionDuration(); }
    void SetTransitionDuration(float seconds) override { GlidingValue::SetTransitionDuration(seconds); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Display(double value) override;
    void DisplayAtOnce(double value) override;
    /// Writes the number shown again, in the grouping of a language just chosen.
    void Rewrite();

    Ref<Text> m_text;
    bool m_written = false;
    std::string m_format = "N0";
};

} // namespace Vektal
