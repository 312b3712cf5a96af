#pragma once

#include "BubbleShooterFramework/SpecialBubbles/IngredientBubble.h"
#include "tools/LevelEditor/Paint/BasePaintable.h"

namespace Vektal {

/// Turns a coloured bubble into another kind, which keeps its colour or its randomizer.
class ColorKeepingPaintable : public BubblePaintable {
public:
    void OnClick(LevelEditor& editor, VectorHex cell) override;

protected:
    /// Only plain bubbles, unless a subclass says more.
    [[nodiscard]] virtual bool CanConvert(const ColoredBubble& bubble) const {
        return bubble.GetBubbleType() == NormalBubbleType;
    }
    /// Replaces `old` with a bubble of the tool's type; null if there is none.
    ColoredBubble* Convert(LevelEditor& editor, ColoredBubble& old) const;
};

class IngredientBubblePaintable : public ColorKeepingPaintable {
public:
    static void Describe(Fields<IngredientBubblePaintable>& fields);

protected:
    void Configure(IBubble& bubble) const override;

private:
    /// An `IngredientType`, from 0.
    int m_ingredientType = 0;
};

class RetractableSpikeBubblePaintable : public ColorKeepingPaintable {
public:
    static void Describe(Fields<RetractableSpikeBubblePaintable>& fields);

protected:
    void Configure(IBubble& bubble) const override;

private:
    bool m_isOn = true;
};

/// Takes any coloured bubble, and leaves what lies over it.
class FreeFloatingBubblePaintable : public ColorKeepingPaintable {
protected:
    [[nodiscard]] bool CanConvert(const ColoredBubble& /*bubble*/) const override { return true; }
    void SetCell(IBoard& board, VectorHex cell, IBubble& bubble) const override {
        ReplaceInOwnLayer(board, cell, bubble);
    }
};

/// Strips a cell of its overlays, and turns an ingredient, spikes or a flower back into a plain bubble.
class RemoveBubbleLayerPaintable : public ColorKeepingPaintable {
public:
    void OnClick(LevelEditor& editor, VectorHex cell) override;
};

class RemoveBubblePaintable : public BasePaintable {
public:
    void OnClick(LevelEditor& editor, VectorHex cell) override;
};

class ItemBubblePaintable : public BubblePaintable {
public:
    static void Describe(Fields<ItemBubblePaintable>& fields);

    [[nodiscard]] const std::string& IconKey() const override { return m_itemId; }

protected:
    void Configure(IBubble& bubble) const override;

private:
    std::string m_itemId;
};

class MagicCauldronBubblePaintable : public BubblePaintable {
public:
    static void Describe(Fields<MagicCauldronBubblePaintable>& fields);

protected:
    void Configure(IBubble& bubble) const override;

private:
    bool m_isActive = false;
    int m_cauldronRadius = 1;
};

class PrimeExplodeBubblePaintable : public BubblePaintable {
public:
    static void Describe(Fields<PrimeExplodeBubblePaintable>& fields);

protected:
    void Configure(IBubble& bubble) const override;

private:
    bool m_primed = false;
};

class ThreeWayBlastBubblePaintable : public BubblePaintable {
public:
    static void Describe(Fields<ThreeWayBlastBubblePaintable>& fields);

    void SetClockwise(bool isClockwise) { m_rotationDirection = isClockwise ? 1 : -1; }

protected:
    void Configure(IBubble& bubble) const override;

private:
    int m_blastIndex = 0;
    int m_rotationDirection = 1;
};

/// Leaves the duplicator alone in its cell, in the upper layer, where shots fly through it.
class BlimksDuplicatorBubblePaintable : public BubblePaintable {
protected:
    void SetCell(IBoard& board, VectorHex cell, IBubble& bubble) const override;
};

} // namespace Vektal
