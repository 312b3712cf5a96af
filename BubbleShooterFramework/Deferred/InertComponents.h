#pragma once

#include "engine/Core/Component.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Resources.h"

// Names that scene data may use, and that do nothing in this game.
namespace Vektal {

class FrameLimiter : public Component {};
class MemoryUsageDisplay : public Component {};
class IncrementRenderQueue : public Component {};
class GameConstantsCheatButton : public Component {};
class ClearPlayerDataOnClick : public Component {};
/// The renderer has no reflections to switch off.
class DisableReflectionProbeUsage : public Component {};
class UiSettings : public DataAsset {};

/// Takes two events that a queue's clips may send.
class BubbleQueueAnimator : public Component {
public:
    static void Describe(Fields<BubbleQueueAnimator>& fields) {
        fields.Method("AddThirdBubble", &BubbleQueueAnimator::Ignore);
        fields.Method("AddFourthBubble", &BubbleQueueAnimator::Ignore);
    }

private:
    void Ignore() {}
};

} // namespace Vektal
