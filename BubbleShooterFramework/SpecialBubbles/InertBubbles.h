#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// Stands in for a type that the game does not have.
class UnsupportedBubble : public SingleArtBubble {
public:
    static void Describe(Fields<UnsupportedBubble>& fields);
};

/// Cannot be popped, only cut loose.
class CatMatBubble : public SingleArtBubble {
public:
    static void Describe(Fields<CatMatBubble>& fields);

    void OnSpawn() override;
};

} // namespace Vektal
