#include "engine/Storage/ProfileLock.h"

#include <sys/file.h>

#include <stdexcept>

namespace Vektal {
namespace {

std::filesystem::path PrepareLockFile(const std::filesystem::path& folder) {
    std::error_code reportedByTheOpen;
    std::filesystem::create_directories(folder, reportedByTheOpen);
    return folder / ".lock";
}

} // namespace

ProfileLock::ProfileLock(const std::filesystem::path& dataFolder)
    : m_file(PrepareLockFile(dataFolder), O_RDWR | O_CREAT) {
    if (!m_file.IsOpen()) {
        throw std::runtime_error("The folder " + dataFolder.string() + " cannot be written to.");
    }
    if (::flock(m_file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy is already running on " + dataFolder.string() + ".");
    }
}

} // namespace Vektal
