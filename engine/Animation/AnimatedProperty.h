#pragma once

#include "engine/Animation/AnimationClip.h"
#include "engine/Core/Node.h"

namespace Vektal {

/// A track's target, found in one node tree: reads and writes it as four numbers. It does nothing once the node or
/// component is gone.
class AnimatedProperty {
public:
    /// Throws `DataError` if `root` has no such node or property.
    AnimatedProperty(Node& root, const AnimationTrack& track);

    /// False for a value that can only be set from data, such as a sprite.
    [[nodiscard]] bool IsNumeric() const { return m_kind != Kind::Opaque; }
    /// True for `offset`, `turn` and `grow`, which act on top of what the node has.
    [[nodiscard]] bool IsRelative() const;
    /// For a relative property, the value that changes nothing.
    [[nodiscard]] Vec4 Neutral() const { return Vec4(m_kind == Kind::Grow ? 1.0f : 0.0f); }

    [[nodiscard]] Vec4 Get() const;
    void Set(Vec4 value);
    void SetFromData(const Data& value, Node& root) const;

private:
    enum class Kind { At, Scale, Rotation, Size, Active, Offset, Grow, Turn, Field, Opaque };

    void FindField(std::string_view name, const Data& source);
    [[nodiscard]] Vec4 GetWhole() const;
    void SetWhole(Vec4 value);
    /// What a relative property acts on. If someone else has set it since, it acts on the new value.
    Vec2 BaseOf(Vec2 current);

    Ref<Node> m_node;
    Ref<Component> m_component;
    const Field<Object>* m_field = nullptr;
    Kind m_kind = Kind::Field;
    /// The one number that "at.x" or "color.a" picks.
    std::optional<int> m_channel;
    Vec4 m_relative{0};
    Vec2 m_base{0};
    std::optional<Vec2> m_written;
};

} // namespace Vektal
