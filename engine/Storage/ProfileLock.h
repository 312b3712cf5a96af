#pragma once

#include "engine/Storage/FileDescriptor.h"

#include <stdexcept>

namespace Vektal {

/// Why a profile cannot be had. Its message is a sentence for the player.
class ProfileError : public std::runtime_error {
public:
    enum class Reason { InUse, ReadOnly };

    ProfileError(Reason reason, std::filesystem::path folder);

    Reason reason;
    std::filesystem::path folder;
};

/// Keeps a second copy of the game off a profile, where the two would overwrite each other's saves. Held for as long as
/// this object lives; the system lets go of it when the process dies.
class ProfileLock {
public:
    /// Throws `ProfileError` when the folder is in use or cannot be written.
    explicit ProfileLock(const std::filesystem::path& dataFolder);

private:
    FileDescriptor m_file;
};

} // namespace Vektal
