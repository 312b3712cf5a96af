#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// How a level drives its hero, whatever the character is drawn with.
class BaseNpcAnimationController : public Component {
public:
    virtual void SetSkin(const std::string& skinName) = 0;
    virtual void Idle() = 0;
    virtual void Hit() = 0;
    virtual void Miss() = 0;
    virtual void Super() = 0;
    virtual void Win() = 0;
    virtual void Lose(std::function<void()> finishedCallback) = 0;
    virtual void LoopSuperBlimkAnim(const std::string& animClipName) = 0;
    /// Without such a clip it calls back at once.
    virtual void PlaySuperBlimkAnim(const std::string& animClipName, std::function<void()> finishedCallback) = 0;
};

} // namespace Vektal
