#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Node.h"

namespace Vektal {

enum class Axis { Horizontal, Vertical };
DESCRIBE_ENUM(Axis, Horizontal, Vertical);

/// The part of `vector` along `axis`.
inline float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
void SetSizeAlong(Node& node, Axis axis, float size);

/// The base of whatever sizes or places nodes by rule. The enabled ones run together, late in any frame in which a
/// rectangle or a text has changed: all widths first, because a text's height depends on its width.
class LayoutController : public Component {
public:
    /// Brings every layout up to date now, for code that reads sizes right after changing them.
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Sizes its own node. Children go before their parents.
    virtual void Fit(Axis /*axis*/) {}
    /// Sizes and places its children. Parents go before their children.
    virtual void Arrange(Axis /*axis*/) {}
    /// Once everything is in its place.
    virtual void AfterLayout() {}
};

} // namespace Vektal
