#pragma once

#include "engine/Core/Node.h"
#include "engine/Core/OrderedMap.h"

namespace Vektal {

/// Finds the nodes of its animations by name.
class SpriteAnimationController : public Component {
public:
    static void Describe(Fields<SpriteAnimationController>& fields);

    /// Throws `std::out_of_range` for a name that is not listed.
    [[nodiscard]] Node* GetAnimation(const std::string& animationName) const {
        return m_animationList.at(animationName);
    }

private:
    OrderedMap<std::string, Ref<Node>> m_animationList;
};

/// Passes a clip's event on to whatever a scene has wired to it.
class AnimationCallBack : public Component {
public:
    static void Describe(Fields<AnimationCallBack>& fields);

    void InvokeCallback() { m_callback.Invoke(); }

private:
    Event<> m_callback;
};

} // namespace Vektal
