#pragma once

#include "engine/Core/Enum.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Addresses, keys and switches that are fixed for a run. The defaults are all of the resources' Settings/*.yaml; the
/// user's settings.yaml in the configuration folder overrides them, and the command line overrides both. Nested maps
/// give dotted keys such as "application.version".
///
/// Every setting has a default, so asking for an unknown key throws std::out_of_range. A value of the wrong type is
/// reported and the default used.
namespace Vektal::Settings {

std::string GetString(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
bool GetBool(std::string_view key);
std::vector<std::string> GetList(std::string_view key);

/// The longest that a duration setting can make anything wait: a day.
inline constexpr float LongestSeconds = 24 * 60 * 60;
/// A duration in seconds, held to between none and `LongestSeconds`, so that no wait can overflow a clock.
float GetSeconds(std::string_view key);

/// The bytes of a setting in Base64, of at least that many; a value that is not is refused as one of the wrong type
/// is, and its default used.
std::string GetBase64(std::string_view key, size_t minimumBytes);

/// Overrides a setting for the rest of this run. A list is given with commas.
void Override(std::string_view key, std::string_view value);

/// Why none of the user's settings.yaml is used, if that is so: "<file>:<line>: <what is wrong>". A file that cannot be
/// read is refused whole, and so is one whose aliases would repeat too much (`Data::MostCopiedValues`). Else, the first
/// value read so far that was refused for its default, and why.
std::optional<std::string> UserFileProblem();
/// Whether `UserFileProblem` is that the whole file was refused, rather than one of its values.
bool UserFileRefusedWhole();

/// `UserFileProblem` in parts, for telling the player in their own language.
struct Refusal {
    enum class Why {
        /// The whole file, with its file and line: not written as YAML is, or broken in one of the ways below.
        FileUnreadable,
        FileNestedTooDeeply,
        FileUndefinedAnchor,
        /// Its aliases would repeat more than `Data::MostCopiedValues` values.
        FileTooManyCopies,
        /// The key written twice is `key`.
        FileWrittenTwice,
        FileWrongKind,
        /// One value, the setting `key`, for its default.
        ValueWrongKind,
        /// Not Base64 of `bytes` bytes or more.
        ValueNotBase64,
    };
    friend DESCRIBE_ENUM(Why, FileUnreadable, FileNestedTooDeeply, FileUndefinedAnchor, FileTooManyCopies,
                         FileWrittenTwice, FileWrongKind, ValueWrongKind, ValueNotBase64);

    Why why = Why::FileUnreadable;
    std::string file;
    int line = 0;
    std::string key;
    size_t bytes = 0;
};
std::optional<Refusal> UserFileRefusal();

using Values = std::map<std::string, std::string, std::less<>>;
/// What a settings file holds, by dotted keys, lists joined with commas. Throws `DataError` when it cannot be used.
Values Parse(std::string_view yaml, const std::string& fileName);

} // namespace Vektal::Settings
