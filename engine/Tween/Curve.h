#pragma once

#include "engine/Core/Math.h"
#include "engine/Tween/Ease.h"

#include <vector>

namespace Vektal {

class Data;
struct LoadContext;

/// A value that changes over time, holding still before its first key and after its last. In data it is one value,
/// a list of values spread evenly from 0 to 1, or a map from times to values: `{0: 0.5, 0.3 OutBack: 1}`.
template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
        /// How this key is reached from the one before.
        Ease ease = Ease::Linear;
    };

    Keyframes() = default;
    /// The keys must be in order of time.
    explicit Keyframes(std::vector<Key> keys) : m_keys(std::move(keys)) {}
    static Keyframes Constant(T value) { return Keyframes({Key{0, value}}); }
    static Keyframes Between(T from, T to, Ease ease = Ease::Linear) {
        return Keyframes({Key{0, from}, Key{1, to, ease}});
    }

    /// Without keys: zero, or white.
    [[nodiscard]] T Evaluate(float time) const {
        if (m_keys.empty()) {
            return T{};
        }
        const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
        if (next == m_keys.begin()) {
            return next->value;
        }
        const Key& last = *(next - 1);
        if (next == m_keys.end()) {
            return last.value;
        }
        const float progress = Eased(next->ease, InverseLerp(last.time, next->time, time));
        if constexpr (std::same_as<T, Color>) {
            return Lerp(last.value, next->value, progress);
        } else {
            return last.value + (next->value - last.value) * progress;
        }
    }

    [[nodiscard]] bool IsEmpty() const { return m_keys.empty(); }
    [[nodiscard]] float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }
    [[nodiscard]] const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

/// In data it may also be just the name of an easing, which goes from 0 to 1.
using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

void ReadValue(const Data& data, Curve& curve, const LoadContext& context);
void ReadValue(const Data& data, Gradient& gradient, const LoadContext& context);

/// Reads the timing of keys written in any of the three forms, for those who have their own kind of value.
/// A list is spread over `listSeconds`; `ease` serves where a key names none. The values point into `data`.
std::vector<Keyframes<const Data*>::Key> ReadKeys(const Data& data, float listSeconds = 1, Ease ease = Ease::Linear);

} // namespace Vektal
