/*
 * Defines the tools that lay a bubble over the one already in a cell. The common base supplies the
 * two rules they share: what may be covered, and that the newcomer replaces what its own layer
 * held. A tool overrides CanPlace to change the first, SetCell to change the second, and Configure
 * to pass its setting on to the bubble.
 */
#pragma once

#include "Blimks/Bubbles/Moving/BubbleSpawner.h"
#include "tools/LevelEditor/Paint/BasePaintable.h"

namespace Vektal {

/// Lays its bubble over a coloured one, in place of whatever lay over that.
class OverlayPaintable : public BubblePaintable {
protected:
    [[nodiscard]] bool CanPlace(const IBoard& board, VectorHex cell) const override;
    // Limited to the bubble's own layer, so the coloured bubble underneath stays.
    void SetCell(IBoard& board, VectorHex cell, IBubble& bubble) const override {
        ReplaceInOwnLayer(board, cell, bubble);
    }
};

// This tool and the next keep the base rules as they are; they exist as types of their own so that
// each can be registered.
class FogBubblePaintable : public OverlayPaintable {};
class BlimksMagicMirrorPaintable : public OverlayPaintable {};

/// Only over a plain bubble.
class CoverBubblePaintable : public OverlayPaintable {
protected:
    [[nodiscard]] bool CanPlace(const IBoard& board, VectorHex cell) const override;
};

class FreezeBallPaintable : public OverlayPaintable {
protected:
    void SetCell(IBoard& board, VectorHex cell, IBubble& bubble) const override;
};

class ButterflyBubblePaintable : public OverlayPaintable {
public:
    static void Describe(Fields<ButterflyBubblePaintable>& fields);

protected:
    void Configure(IBubble& bubble) const override { bubble.SetBubbleColorMask(m_color); }

private:
    BubbleColorMask m_color = BubbleColorMask::red;
};

/// Over a bubble of any kind. A colourless dragonfly is the white one.
class DragonflyBubblePaintable : public OverlayPaintable {
public:
    static void Describe(Fields<DragonflyBubblePaintable>& fields);

protected:
    // Being occupied is enough, so bubbles that are not a ColoredBubble qualify here, unlike under
    // the base rule.
    [[nodiscard]] bool CanPlace(const IBoard& board, VectorHex cell) const override {
        return board.GetCell(cell, 0) != nullptr;
    }
    void Configure(IBubble& bubble) const override { bubble.SetBubbleColorMask(m_color); }

private:
    BubbleColorMask m_color = BubbleColorMask::colorless;
};

/// Only over a random bubble, whose randomizer the spawner draws from.
class BubbleSpawnerPaintable : public OverlayPaintable {
public:
    static void Describe(Fields<BubbleSpawnerPaintable>& fields);

protected:
    // The bubble below must be a ColoredBubble that also reports itself as randomizable; one with
    // a fixed colour is refused.
    [[nodiscard]] bool CanPlace(const IBoard& board, VectorHex cell) const override;
    void Configure(IBubble& bubble) const override;

private:
    SpawnDirection m_direction = SpawnDirection::Left;
};

class GhostBubblePaintable : public OverlayPaintable {
public:
    static void Describe(Fields<GhostBubblePaintable>& fields);

protected:
    void Configure(IBubble& bubble) const override;

private:
    bool m_startInvisible = false;
};

class SuperFillBubblePaintable : public OverlayPaintable {
public:
    static void Describe(Fields<SuperFillBubblePaintable>& fields);

protected:
    void Configure(IBubble& bubble) const override;

private:
    int m_fillAmount = 1;
};

} // namespace Vektal
