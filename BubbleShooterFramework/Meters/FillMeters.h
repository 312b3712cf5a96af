#pragma once

#include "BubbleShooterFramework/Meters/GlidingValue.h"

namespace Vektal {

class Image;

/// A gliding amount from 0 to 1.
class FillMeter : public GlidingValue {
public:
    /// The target, which the display may not have reached yet.
    [[nodiscard]] float FillAmount() const { return static_cast<float>(Target()); }
    void SetFillAmount(float amount) { GlideTo(amount); }
};

/// Glides the fill of one image.
class UIImageFillMeter : public FillMeter {
public:
    static void Describe(Fields<UIImageFillMeter>& fields);

    /// Shows it at once.
    void SetInitialValue(float value) { JumpTo(value); }

protected:
    void Display(double value) override;

    Ref<Image> m_image;
};

/// A fill meter that says when it has arrived, and whose image can be switched off.
class ImageFillMeter : public UIImageFillMeter {
public:
    void Begin();
    void Finish();

    /// With the amount, at the end of a glide only.
    Event<float> TransitionDoneEvent;

private:
    void OnArrived() override { TransitionDoneEvent.Invoke(FillAmount()); }
};

/// Fills its images one after the other.
class UIMultipleImagerFillMeter : public FillMeter {
public:
    static void Describe(Fields<UIMultipleImagerFillMeter>& fields);

    /// Moves the display, never past the target, which stays as it is.
    void SetInitialValue(int value) { StepTo(value); }

private:
    void Display(double value) override;

    std::vector<Ref<Image>> m_images;
};

} // namespace Vektal
