/*
 * Binds an animation track's target to a node property or a component field, and reads and writes
 * it as a Vec4. The constructor splits the target into path, name and optional channel, and
 * settles the kind that GetWhole and SetWhole later switch on. Get and Set add the channel
 * handling on top of those two. Relative kinds also remember their base and their last written
 * result, so that repeated writes do not pile up. Values without a numeric form go through
 * SetFromData instead.
 */
#include "engine/Animation/AnimatedProperty.h"

namespace Vektal {

namespace {

constexpr int AlphaChannel = 3;

/// Takes a trailing ".x" or ".a" off the name.
std::optional<int> TakeChannel(std::string_view& name) {
    constexpr std::string_view letters = "xyzwrgba";
    // A suffix counts only as a dot and one known letter, so "Image.color" keeps its whole name.
    if (name.size() < 2 || name[name.size() - 2] != '.' || letters.find(name.back()) == std::string_view::npos) {
        return std::nullopt;
    }
    // The letters are two sets of four, so the remainder maps both onto the same channels: 'g' is
    // at 5 and gives 1, as 'y' does.
    const int channel = static_cast<int>(letters.find(name.back())) % Vec4::length();
    name.remove_suffix(2);
    return channel;
}

/// The parts before and after the last `separator`; without one, everything is after it.
std::pair<std::string_view, std::string_view> SplitLast(std::string_view text, char separator) {
    const auto at = text.rfind(separator);
    // Without a separator `at` is npos, and adding 1 wraps to 0, so the second part is the whole
    // text.
    return {at == std::string_view::npos ? std::string_view() : text.substr(0, at), text.substr(at + 1)};
}

} // namespace

AnimatedProperty::AnimatedProperty(Node& root, const AnimationTrack& track) {
    static constexpr std::array<std::pair<std::string_view, Kind>, 8> nodeProperties{{
        {"at", Kind::At},
        {"scale", Kind::Scale},
        {"rotation", Kind::Rotation},
        {"size", Kind::Size},
        {"active", Kind::Active},
        {"offset", Kind::Offset},
        {"grow", Kind::Grow},
        {"turn", Kind::Turn},
    }};

    // "Body/Arm:at.x" gives the path "Body/Arm" and the name "at.x". A target without a colon has
    // an empty path and means the root itself.
    auto [path, name] = SplitLast(track.target, ':');
    m_node = path.empty() ? &root : root.Find(path);
    if (!m_node) {
        track.source->Fail(fmt::format("{} has no node \"{}\"", root.Path(), path));
    }
    // Must come before the lookups, which know only the bare name: "at.x" becomes "at" with
    // channel 0.
    m_channel = TakeChannel(name);
    // The node's own properties win over a component field of the same name.
    if (const auto* own = std::ranges::find(nodeProperties, name, [](const auto& entry) { return entry.first; });
        own != nodeProperties.end()) {
        m_kind = own->second;
    } else {
        FindField(name, *track.source);
    }
    // Needs the kind settled above. An opaque field may have keys without numbers, as it is set
    // from data.
    if (IsNumeric() && track.numbers.IsEmpty()) {
        track.source->Fail("the keys must be numbers, pairs, colours or true and false");
    }
    m_relative = Neutral();
}

void AnimatedProperty::FindField(std::string_view name, const Data& source) {
    const auto [className, fieldName] = SplitLast(name, '.');
    const auto find = [&](std::string_view owner, std::string_view wanted) {
        for (const auto& component : m_node->Components()) {
            const TypeInfo& type = component->GetTypeInfo();
            // An empty owner matches any component, so a bare field name takes the first component
            // that has it.
            if ((owner.empty() || type.name == owner) && type.FindField(wanted) != nullptr) {
                m_component = component.get();
                m_field = type.FindField(wanted);
                return true;
            }
        }
        return false;
    };
    // A bare "alpha" fades the whole group, if there is one, rather than the node's own picture.
    const bool isGroupAlpha = name == "alpha" && find("CanvasGroup", name);
    if (!isGroupAlpha && !find(className, fieldName)) {
        // "Image.alpha" falls back to channel 3 of that component's colour when it has no field
        // "alpha" of its own.
        if (fieldName != "alpha" || !find(className, "color")) {
            source.Fail(fmt::format("{} has nothing called \"{}\" to animate", m_node->Path(), name));
        }
        m_channel = AlphaChannel;
    }
    // A field that gives no numbers now is treated as opaque from here on, and Set then leaves it
    // untouched.
    m_kind = m_field->GetNumbers(*m_component) ? Kind::Field : Kind::Opaque;
}

bool AnimatedProperty::IsRelative() const {
    return m_kind == Kind::Offset || m_kind == Kind::Grow || m_kind == Kind::Turn;
}

Vec4 AnimatedProperty::Get() const {
    if (!m_node) {
        return Vec4(0);
    }
    // A single channel is spread over all four numbers, and Set takes it back from x.
    return m_channel ? Vec4(GetWhole()[*m_channel]) : GetWhole();
}

void AnimatedProperty::Set(Vec4 value) {
    if (!m_node) {
        return;
    }
    Vec4 whole = value;
    if (m_channel) {
        // The other channels are read first so that they survive: with "at.x" the node keeps its
        // present y.
        whole = GetWhole();
        whole[*m_channel] = value.x;
    }
    SetWhole(whole);
}

void AnimatedProperty::SetFromData(const Data& value, Node& root) const {
    // Only component fields can be set this way; for the node's own properties this does nothing.
    if (m_component) {
        m_field->Apply(*m_component, value, {m_node, &root});
    }
}

Vec4 AnimatedProperty::GetWhole() const {
    switch (m_kind) {
    case Kind::At:
        return {m_node->AnchoredPosition(), 0, 0};
    case Kind::Scale:
        return {m_node->LocalScale(), 0, 0};
    case Kind::Rotation:
        return Vec4(m_node->LocalRotation());
    case Kind::Size:
        return {m_node->SizeDelta(), 0, 0};
    case Kind::Active:
        return Vec4(m_node->IsActiveSelf() ? 1.0f : 0.0f);
    case Kind::Field:
        return m_component ? m_field->GetNumbers(*m_component).value_or(Vec4(0)) : Vec4(0);
    default:
        // A relative property reads back the last value set, or the neutral one before that, not
        // the node's resulting position, scale or rotation.
        return m_relative;
    }
}

void AnimatedProperty::SetWhole(Vec4 value) {
    Node& node = *m_node;
    const Vec2 pair(value);
    m_relative = value;
    switch (m_kind) {
    case Kind::At:
        node.SetAnchoredPosition(pair);
        break;
    case Kind::Scale:
        node.SetLocalScale(pair);
        break;
    case Kind::Rotation:
        node.SetLocalRotation(value.x);
        break;
    case Kind::Size:
        node.SetSizeDelta(pair);
        break;
    case Kind::Active:
        // A node has no half-active state, so a blended value switches at one half.
        node.SetActive(value.x >= 0.5f);
        break;
    case Kind::Offset:
        // At x 10, an offset of 5 gives 15. A following offset of 7 gives 17 and not 22, because
        // BaseOf still returns 10.
        node.SetAnchoredPosition(BaseOf(node.AnchoredPosition()) + pair);
        // Read back from the node rather than computed, since BaseOf compares for exact equality
        // with what the node reports.
        m_written = node.AnchoredPosition();
        break;
    case Kind::Grow:
        node.SetLocalScale(BaseOf(node.LocalScale()) * pair);
        m_written = node.LocalScale();
        break;
    case Kind::Turn:
        // The one angle fills both axes of the Vec2, and only x is used.
        node.SetLocalRotation(BaseOf(Vec2(node.LocalRotation())).x + value.x);
        m_written = Vec2(node.LocalRotation());
        break;
    case Kind::Field:
        if (m_component) {
            m_field->SetNumbers(*m_component, value);
        }
        break;
    case Kind::Opaque:
        break;
    }
}

Vec2 AnimatedProperty::BaseOf(Vec2 current) {
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        // A value that differs from the last one written was set by someone else and becomes the
        // new base. Each axis is judged alone, so a change of x leaves the base of y as it was.
        if (!m_written || (*m_written)[axis] != current[axis]) {
            m_base[axis] = current[axis];
        }
    }
    return m_base;
}

} // namespace Vektal
