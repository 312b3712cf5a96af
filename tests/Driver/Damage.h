#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Vektal {

/// What a save file may suffer while the game is not running.
enum class Harm { FlipAByte, Truncate, Empty, Folder, Delete };

/// "flip", "truncate", "empty", "folder" or "delete".
std::optional<Harm> HarmNamed(std::string_view name);
/// Flips the middle byte, cuts the file in half, empties it, puts a folder in its place, or deletes it.
void Inflict(Harm harm, const std::filesystem::path& file);
/// That file of the profile's data folder.
std::filesystem::path DataFile(std::string_view name);

} // namespace Vektal
