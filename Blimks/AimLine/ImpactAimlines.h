#pragma once

#include "Blimks/AimLine/BaseImpactAimline.h"
#include "Blimks/Bubbles/ImpactPatterns.h"

// The previews, one for each kind of shot. Those of the supers are named after the Blimk whose super it is.
namespace Vektal {

/// The landing cell, and a fixed pattern around it.
class PatternImpactAimline : public BaseImpactAimline {
public:
    /// The landing cell first.
    [[nodiscard]] std::vector<VectorHex> MarkedCells(const AimedImpact& impact) const override;

protected:
    [[nodiscard]] virtual ImpactPatterns::Pattern PatternAt(VectorHex cell) const = 0;

private:
    void DoDrawImpactAimline(const AimedImpact& impact) override;
};

class BruskSuperImpactAimline : public PatternImpactAimline {
    [[nodiscard]] ImpactPatterns::Pattern PatternAt(VectorHex cell) const override {
        return ImpactPatterns::Bomb(cell);
    }
};

class VelvinaSuperImpactAimline : public PatternImpactAimline {
    [[nodiscard]] ImpactPatterns::Pattern PatternAt(VectorHex cell) const override {
        return ImpactPatterns::North(cell);
    }
};

class QuilloSuperImpactAimline : public PatternImpactAimline {
    [[nodiscard]] ImpactPatterns::Pattern PatternAt(VectorHex cell) const override { return ImpactPatterns::Vee(cell); }
};

class HorizontalZapImpactAimline : public PatternImpactAimline {
    [[nodiscard]] ImpactPatterns::Pattern PatternAt(VectorHex cell) const override {
        return ImpactPatterns::HorizontalZap(cell);
    }
};

class VerticalZapImpactAimline : public PatternImpactAimline {
    [[nodiscard]] ImpactPatterns::Pattern PatternAt(VectorHex cell) const override {
        return ImpactPatterns::VerticalZap(cell);
    }
};

class RainbowImpactAimline : public PatternImpactAimline {
    [[nodiscard]] ImpactPatterns::Pattern PatternAt(VectorHex cell) const override {
        return ImpactPatterns::Neighbors(cell);
    }
};

/// The bounce super's, which also tells it what to pop.
class TumbelSuperImpactAimline : public BaseImpactAimline {
public:
    /// What it would pop, nearest first. Not the landing cell, since it never lands.
    [[nodiscard]] std::vector<VectorHex> MarkedCells(const AimedImpact& impact) const override;

private:
    void DoDrawImpactAimline(const AimedImpact& impact) override;
};

/// Just the landing cell, and only with the aim-line booster.
class SingleBubbleImpactAimline : public BaseImpactAimline {
public:
    [[nodiscard]] std::vector<VectorHex> MarkedCells(const AimedImpact& impact) const override;

private:
    void DoDrawImpactAimline(const AimedImpact& impact) override;
};

/// What the booster would clear, but for the bubbles under fog, whose colour must stay a secret.
class ColorClearBoosterImpactAimline : public BaseImpactAimline {
public:
    /// The landing cell first.
    [[nodiscard]] std::vector<VectorHex> MarkedCells(const AimedImpact& impact) const override;

private:
    void DoDrawImpactAimline(const AimedImpact& impact) override;
};

} // namespace Vektal
