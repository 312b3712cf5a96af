#pragma once

#include "engine/Core/Enum.h"

namespace Vektal {

/// Which of the player's inputs are allowed now. Tutorials narrow it, and every button and gesture asks it first.
/// Locks are not counted: the last writer wins.
class InputLocker {
public:
    enum class Inputs {
        NONE = 0,
        BOOST = 1,
        PAUSE = 2,
        SHOOT = 4,
        SUPER = 8,
        SWAP = 16,
        PLAY_LEVEL = 32,
        OTHER = 64,
        RAINBOWINGAME = 128,
        HORIZONTALZAPINGAME = 256,
        VERTICALZAPINGAME = 512,
        COLORCLEARINGAME = 1024,
        STARSHOWERPREGAME = 2048,
        SUPERFILLPREGAME = 4096,
        MOREBUBBLESPREGAME = 8192,
        DECORATIONPURCHASE = 16384,
    };
    friend DESCRIBE_ENUM(Inputs, NONE, BOOST, PAUSE, SHOOT, SUPER, SWAP, PLAY_LEVEL, OTHER, RAINBOWINGAME,
                         HORIZONTALZAPINGAME, VERTICALZAPINGAME, COLORCLEARINGAME, STARSHOWERPREGAME, SUPERFILLPREGAME,
                         MOREBUBBLESPREGAME, DECORATIONPURCHASE);
    static constexpr auto AllInputs = static_cast<Inputs>(0x7FFF);

    friend constexpr Inputs operator|(Inputs a, Inputs b) {
        return static_cast<Inputs>(static_cast<int>(a) | static_cast<int>(b));
    }
    friend constexpr Inputs operator&(Inputs a, Inputs b) {
        return static_cast<Inputs>(static_cast<int>(a) & static_cast<int>(b));
    }
    friend constexpr Inputs operator~(Inputs inputs) { return static_cast<Inputs>(~static_cast<int>(inputs)); }

    [[nodiscard]] static Inputs AllowedInputs();
    static void SetAllowedInputs(Inputs inputs);
    /// True when none of `inputs` is allowed.
    [[nodiscard]] static bool IsLocked(Inputs inputs) { return (inputs & AllowedInputs()) == Inputs::NONE; }
    [[nodiscard]] static bool AllInputAllowed() { return AllowedInputs() == AllInputs; }
    static void Reset() { SetAllowedInputs(AllInputs); }
};

} // namespace Vektal
