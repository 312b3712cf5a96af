#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vektal {

class Data;
struct LoadContext;

/// A handle to one of the built sounds, good until the engine stops. It is cheap to copy and can be a map key.
/// It holds no samples: those are read only when a device plays it.
class AudioClip {
public:
    AudioClip() = default;
    /// By id ("Common/Button"). Tests false if there is no such sound.
    static AudioClip Load(std::string_view id);

    explicit operator bool() const { return m_entry != nullptr; }
    /// Empty for no clip.
    [[nodiscard]] const std::string& Id() const;
    /// The last part of the id.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] float Length() const { return m_entry != nullptr ? m_entry->second : 0; }

    bool operator==(const AudioClip&) const = default;
    [[nodiscard]] std::size_t Hash() const { return std::hash<const Entry*>{}(m_entry); }

private:
    /// Its id and its seconds.
    using Entry = std::pair<const std::string, float>;

    const Entry* m_entry = nullptr;
};

/// A sound's id, which must exist, or `~` for none.
void ReadValue(const Data& data, AudioClip& clip, const LoadContext& context);

} // namespace Vektal

template <>
struct std::hash<Vektal::AudioClip> {
    std::size_t operator()(const Vektal::AudioClip& clip) const noexcept { return clip.Hash(); }
};
