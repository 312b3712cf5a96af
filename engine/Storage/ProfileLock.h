#pragma once

#include "engine/Storage/FileDescriptor.h"

namespace Vektal {

/// Keeps a second copy of the game off a profile, where the two would overwrite each other's saves. Held for as long as
/// this object lives; the system lets go of it when the process dies.
class ProfileLock {
public:
    /// Throws std::runtime_error, with a sentence for the player, when the folder is in use or cannot be written.
    explicit ProfileLock(const std::filesystem::path& dataFolder);

private:
    FileDescriptor m_file;
};

} // namespace Vektal
