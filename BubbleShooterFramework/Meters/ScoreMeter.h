#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Animator;
class ImageFillMeter;

/// A bar with three star marks. All amounts run from 0 to 1.
class IScoreMeter {
public:
    static constexpr int StarCount = 3;

    virtual ~IScoreMeter() = default;

    [[nodiscard]] virtual float FillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
    /// The amount that earns star 1, 2 or 3.
    [[nodiscard]] virtual float StarFill(int star) const = 0;
    virtual void SetStarFill(int star, float threshold) = 0;
};

/// A mark on the score meter, which lights once and stays lit.
class ScoreMeterStar : public Component {
public:
    static void Describe(Fields<ScoreMeterStar>& fields);

    void Activate();
    [[nodiscard]] bool IsActive() const { return m_isActive; }

private:
    Ref<Animator> m_animator;
    std::string m_activeParameter;
    bool m_isActive = false;
};

/// Stands its stars along the bar at their thresholds, and lights them as soon as the target amount reaches them.
class ScoreMeter : public Component, public IScoreMeter {
public:
    static void Describe(Fields<ScoreMeter>& fields);

    [[nodiscard]] float FillAmount() const override { return m_fillAmount; }
    void SetFillAmount(float amount) override;
    [[nodiscard]] float StarFill(int star) const override { return m_starFills.at(star - 1); }
    void SetStarFill(int star, float threshold) override;

private:
    [[nodiscard]] ScoreMeterStar* Star(int star) const;

    Ref<ImageFillMeter> m_imageFillMeter;
    Ref<ScoreMeterStar> m_star1;
    Ref<ScoreMeterStar> m_star2;
    Ref<ScoreMeterStar> m_star3;
    Ref<Node> m_startPosition;
    Ref<Node> m_endPosition;
    float m_fillAmount = 0;
    std::array<float, StarCount> m_starFills{};
};

} // namespace Vektal
