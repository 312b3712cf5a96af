/*
 * Creates the profile's folder, opens a lock file in it and takes an exclusive lock. A failure is
 * thrown as a ProfileError that carries its reason and folder next to the sentence.
 */
#include "engine/Storage/ProfileLock.h"

#include <sys/file.h>

namespace Vektal {
namespace {

std::filesystem::path PrepareLockFile(const std::filesystem::path& folder) {
    // Dropped on purpose: if the folder could not be made, opening the file in it fails too, and
    // the constructor throws ReadOnly.
    std::error_code reportedByTheOpen;
    std::filesystem::create_directories(folder, reportedByTheOpen);
    return folder / ".lock";
}

std::string Sentence(ProfileError::Reason reason, const std::filesystem::path& folder) {
    return reason == ProfileError::Reason::InUse ? "Another copy is already running on " + folder.string() + "."
                                                 : "The folder " + folder.string() + " cannot be written to.";
}

} // namespace

ProfileError::ProfileError(Reason reason, std::filesystem::path folder)
    : std::runtime_error(Sentence(reason, folder)), reason(reason), folder(std::move(folder)) {}

ProfileLock::ProfileLock(const std::filesystem::path& dataFolder)
    : m_file(PrepareLockFile(dataFolder), O_RDWR | O_CREAT) {
    if (!m_file.IsOpen()) {
        throw ProfileError(ProfileError::Reason::ReadOnly, dataFolder);
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK, where flock would
    // otherwise wait for the other copy to end.
    if (::flock(m_file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw ProfileError(ProfileError::Reason::InUse, dataFolder);
    }
}

} // namespace Vektal
