/*
 * Reads, lists, replaces and moves files, turning failures into a logged warning or an empty
 * result. Write, Rename, Delete, DeleteFolder and CreateFolder hand their work to Change, which
 * first asks TakeInjectedFailure whether this change is to fail; Copy and SetAside build on Write
 * and Rename, so each counts as one change. New content goes to a partial file, is synced, and
 * only then renamed over the target by MoveDurably. FailOperation sets the shared counters in
 * s_failures that TakeInjectedFailure runs down.
 */
#include "engine/Storage/Files.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/FileDescriptor.h"
#include "engine/Util/Strings.h"

#include <algorithm>
#include <array>

namespace Vektal::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PartialExtension = ".partial";
constexpr size_t ReadChunkSize = 65536;

struct InjectedFailures {
    int successesFirst = 0;
    int count = 0;
    bool gameOnly = false;
};
PerRun<InjectedFailures> s_failures;

// Reads errno, so it must be called before any other system call can overwrite it.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Runs one change to the disk, which reports through the error code that it is given.
template <class Operation>
bool Change(std::string_view verb, const Path& path, Operation operation) {
    std::error_code error;
    // An injected failure skips the operation altogether: the disk stays as it was, and the caller
    // sees what a full disk would give.
    if (TakeInjectedFailure()) {
        error = std::make_error_code(std::errc::no_space_on_device);
    } else {
        operation(error);
    }
    if (error) {
        Log::Warning("Cannot {} {}: {}", verb, path.string(), error.message());
    }
    return !error;
}

/// Simulated runs have no power cuts to survive, and thousands of saves to make.
bool Sync(const FileDescriptor& file) {
    return Engine::Options().simulated || ::fsync(file.Number()) == 0;
}

void MakeFolderFor(const Path& file) {
    // The error is dropped because a folder that could not be made lets the following open or
    // rename fail, and that one is reported.
    std::error_code reportedByTheWrite;
    fs::create_directories(file.parent_path(), reportedByTheWrite);
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (file.IsOpen() && !bytes.empty()) {
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // A write may take only part of the bytes, so the rest goes round again. An interrupted
        // one gives -1, which counts as 0 bytes and is simply retried.
        bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
    // With no bytes to write, an open file is already success; a file that never opened fails here
    // with errno still set by open.
    return file.IsOpen();
}

void MoveDurably(const Path& from, const Path& to, std::error_code& error) {
    MakeFolderFor(to);
    fs::rename(from, to, error);
    // The new name lives in the folder, so the folder must be synced too for the rename to survive
    // a power cut. `error` carries only the outcome of the rename.
    Sync(FileDescriptor(to.parent_path(), O_RDONLY | O_DIRECTORY));
}

} // namespace

Path DataFolder() {
    return Engine::Options().dataFolder;
}

bool Exists(const Path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool FolderExists(const Path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

bool Present(const Path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // present.
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<std::string> Read(const Path& file) {
    if (!Exists(file)) {
        return std::nullopt;
    }
    const FileDescriptor source(file, O_RDONLY);
    std::string bytes;
    std::array<char, ReadChunkSize> chunk;
    while (source.IsOpen()) {
        const ssize_t count = ::read(source.Number(), chunk.data(), chunk.size());
        if (count == 0) {
            // Zero bytes mark the end of the file, the one way to succeed. A failed open skips the
            // loop and falls through to the warning.
            return bytes;
        }
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    Log::Warning("Cannot read {}: {}", file.string(), LastError().message());
    return std::nullopt;
}

std::vector<Path> List(const Path& folder, Depth depth) {
    std::vector<Path> files;
    std::error_code error;
    // A folder that is missing or cannot be read gives an empty list; an error on the way ends the
    // walk and keeps what was found so far.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (depth == Depth::Direct) {
            entry.disable_recursion_pending();
        }
        if (Exists(entry->path()) && entry->path().extension() != PartialExtension) {
            files.push_back(entry->path());
        }
    }
    std::ranges::sort(files);
    return files;
}

bool Write(const Path& file, std::string_view bytes) {
    return Change("write", file, [&](std::error_code& error) {
        // The partial file lies beside its target, hence on the same file system, where a rename
        // can replace the target in one step.
        const Path partial = Path(file) += PartialExtension;
        MakeFolderFor(file);
        if (const FileDescriptor target(partial, O_WRONLY | O_CREAT | O_TRUNC);
            WriteAll(target, bytes) && Sync(target)) {
            MoveDurably(partial, file, error);
        } else {
            // `target` is still in scope in this branch, so its close has not yet had a chance to
            // change errno.
            error = LastError();
        }
        if (error) {
            ::unlink(partial.c_str());
        }
    });
}

bool Copy(const Path& from, const Path& to) {
    const auto bytes = Read(from);
    return bytes && Write(to, *bytes);
}

bool Rename(const Path& from, const Path& to) {
    return Change("rename", from, [&](std::error_code& error) { MoveDurably(from, to, error); });
}

bool Delete(const Path& file) {
    return Change("delete", file, [&](std::error_code& error) { fs::remove(file, error); });
}

bool DeleteFolder(const Path& folder) {
    return Change("delete", folder, [&](std::error_code& error) { fs::remove_all(folder, error); });
}

bool CreateFolder(const Path& folder) {
    return Change("create", folder, [&](std::error_code& error) { fs::create_directories(folder, error); });
}

std::optional<Path> SetAside(const Path& file) {
    const std::string stem = file.string() + ".unreadable";
    Path target = stem;
    // Present rather than Exists, so that a folder or a dangling link of that name is passed over
    // too. If "a.db.unreadable" is taken, "a.db.unreadable-2" is tried next.
    for (int number = 2; Present(target); ++number) {
        target = stem + "-" + std::to_string(number);
    }
    if (!Rename(file, target)) {
        return std::nullopt;
    }
    Log::Warning("{} cannot be read and was kept as {}", file.string(), target.filename().string());
    return target;
}

std::optional<Path> Inside(const Path& folder, std::string_view name) {
    // Dots are refused only as a whole part: "a/../b" fails, "a..b" passes. Taking the characters
    // as unsigned keeps the bytes of UTF-8 letters, negative in a signed char, from passing for
    // control characters.
    const auto isPlain = [](const std::string& part) {
        return !part.empty() && part != "." && part != ".." &&
               std::ranges::none_of(part, [](unsigned char c) { return c < ' ' || c == '\\'; });
    };
    if (!std::ranges::all_of(Strings::Split(name, '/'), isPlain)) {
        return std::nullopt;
    }
    return folder / name;
}

// FailOperation(3, 2) stores 2 successes and a count of 2: changes 1 and 2 go through, 3 and 4
// fail, 5 goes through again.
void FailOperation(int nth, int count, bool gameOnly) {
    *s_failures = {nth - 1, count, gameOnly};
}

bool TakeInjectedFailure(Changer changer) {
    if (s_failures->count <= 0 || (s_failures->gameOnly && changer != Changer::Game) ||
        s_failures->successesFirst-- > 0) {
        return false;
    }
    --s_failures->count;
    return true;
}

} // namespace Vektal::Files
