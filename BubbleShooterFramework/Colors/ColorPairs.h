#pragma once

#include "BubbleShooterFramework/Colors/BubbleColorMask.h"
#include "engine/Data/Prefab.h"

// The rows of the tables that prefabs keep for each colour.
namespace Vektal {

struct ColorObjectPair {
    static void Describe(Fields<ColorObjectPair>& fields);

    BubbleColorMask color = BubbleColorMask::colorless;
    Prefab gameObject;
};

struct ColorObjectPlacement {
    static void Describe(Fields<ColorObjectPlacement>& fields);

    BubbleColorMask color = BubbleColorMask::colorless;
    Prefab gameObject;
    /// Left out, it is the bubble's own art placement.
    Ref<Node> placement;
};

struct ColorTintPair {
    static void Describe(Fields<ColorTintPair>& fields);

    BubbleColorMask color = BubbleColorMask::colorless;
    Color tint = Color::Black();
};

/// The row for exactly that mask, or null.
template <class Pair>
const Pair* FindForColor(const std::vector<Pair>& pairs, BubbleColorMask color) {
    const auto found = std::ranges::find(pairs, color, &Pair::color);
    return found != pairs.end() ? &*found : nullptr;
}

} // namespace Vektal
