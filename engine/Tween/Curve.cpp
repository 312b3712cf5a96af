/*
 * Reads curves and gradients from data. `ReadKeys` brings a single value, a list or a map into one
 * form, keys that point at their unread values, and `ReadKeyframes` then converts each value to
 * the type wanted. The data must outlive the raw keys.
 */
#include "engine/Tween/Curve.h"

#include "engine/Data/ReadValue.h"

#include <charconv>

namespace Vektal {

namespace {

using RawKey = Keyframes<const Data*>::Key;

/// From a map entry such as `0.3 OutBack: value`.
RawKey ReadTimedKey(const Data& entry, Ease ease) {
    RawKey key{0, &entry, ease};
    const std::string& label = entry.Key();
    // Parsing stops behind the number: in "0.3 OutBack" that is index 3, and the name is found at
    // index 4. A bare "0.3" keeps the `ease` passed in.
    const auto [afterTime, error] = std::from_chars(label.data(), label.data() + label.size(), key.time);
    if (error != std::errc{}) {
        entry.Fail(fmt::format("\"{}\" is not a time", label));
    }
    if (const auto nameAt = label.find_first_not_of(' ', afterTime - label.data()); nameAt != std::string::npos) {
        const auto named = ParseEnum<Ease>(label.substr(nameAt));
        if (!named) {
            entry.Fail(fmt::format("\"{}\" is not an easing", label.substr(nameAt)));
        }
        key.ease = *named;
    }
    return key;
}

template <class T>
Keyframes<T> ReadKeyframes(const Data& data) {
    std::vector<typename Keyframes<T>::Key> keys;
    for (const RawKey& key : ReadKeys(data)) {
        keys.push_back({key.time, ReadAs<T>(*key.value), key.ease});
    }
    return Keyframes<T>(std::move(keys));
}

} // namespace

std::vector<RawKey> ReadKeys(const Data& data, float listSeconds, Ease ease) {
    std::vector<RawKey> keys;
    if (data.IsScalar()) {
        keys.push_back({0, &data, ease});
    } else if (data.IsList()) {
        // Three items land at 0, 0.5 and 1 times `listSeconds`. The lower limit of 1 keeps a
        // single item from dividing by zero; it lands at 0.
        const float gaps = std::max(1.0f, static_cast<float>(data.Items().size()) - 1);
        for (const Data& item : data.Items()) {
            keys.push_back({static_cast<float>(keys.size()) / gaps * listSeconds, &item, ease});
        }
    } else {
        for (const Data& entry : data.Entries()) {
            const RawKey key = ReadTimedKey(entry, ease);
            // `Evaluate` searches by halves and needs sorted keys. Equal times pass and make a
            // jump, where the later key wins.
            if (!keys.empty() && key.time < keys.back().time) {
                entry.Fail("keys must be in order of time");
            }
            keys.push_back(key);
        }
    }
    return keys;
}

void ReadValue(const Data& data, Curve& curve, const LoadContext& /*context*/) {
    // A number is a constant curve; other scalars must name an easing.
    const bool isEasingName = data.IsScalar() && !data.IsNumber();
    curve = isEasingName ? Curve::Between(0, 1, ReadAs<Ease>(data)) : ReadKeyframes<float>(data);
}

void ReadValue(const Data& data, Gradient& gradient, const LoadContext& /*context*/) {
    gradient = ReadKeyframes<Color>(data);
}

} // namespace Vektal
