#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's files. Nothing here throws: a failure is logged as a warning and reported in the result.
namespace Vektal::Files {

using Path = std::filesystem::path;

/// Where saves and downloads go.
Path DataFolder();

/// Whether a plain file is there.
bool Exists(const Path& file);
bool FolderExists(const Path& folder);
/// Whether anything at all is there: a file, a folder or a link.
bool Present(const Path& path);
/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const Path& file);

enum class Depth { Direct, Recursive };
/// The files in a folder, sorted, without the leftovers of interrupted writes.
std::vector<Path> List(const Path& folder, Depth depth = Depth::Direct);

/// Replaces the file whole, making its folder if need be. After a failure or a crash it holds the old or the new bytes.
bool Write(const Path& file, std::string_view bytes);
/// Both replace the target.
bool Copy(const Path& from, const Path& to);
bool Rename(const Path& from, const Path& to);
/// True when the file is gone afterwards, also if it never was there.
bool Delete(const Path& file);
bool DeleteFolder(const Path& folder);
bool CreateFolder(const Path& folder);

/// Moves a file, or whatever else is in a file's place, that cannot be understood to "<name>.unreadable", or
/// "<name>.unreadable-2" and so on, so that the next save does not destroy it. Gives the new path.
std::optional<Path> SetAside(const Path& file);

/// `folder / name` for a name that comes from outside. None when it is empty, absolute, or could lead out of the
/// folder.
std::optional<Path> Inside(const Path& folder, std::string_view name);

/// Who makes a change to the disk: the game, or one of the stand-ins of outside services, which keep their data on the
/// same disk.
enum class Changer { Game, StandIn };
/// For tests of full and failing disks: `count` changes fail, beginning with the nth from now (1 is the next). With
/// `gameOnly`, only the game's own changes count and fail, and the stand-ins, which stand for other machines, write on.
void FailOperation(int nth, int count = 1, bool gameOnly = false);
/// Counts one change, and tells whether `FailOperation` wants it to fail. For stores that write by other means.
bool TakeInjectedFailure(Changer changer = Changer::Game);

} // namespace Vektal::Files
