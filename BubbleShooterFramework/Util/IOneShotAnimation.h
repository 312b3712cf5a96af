#pragma once

#include "engine/Core/Event.h"

namespace Vektal {

/// An animation that plays through once each time it is asked to.
class IOneShotAnimation {
public:
    virtual ~IOneShotAnimation() = default;

    virtual void Play() = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;

    Event<IOneShotAnimation*> StartEvent;
    Event<IOneShotAnimation*> EndEvent;
};

} // namespace Vektal
