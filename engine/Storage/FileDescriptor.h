#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace Vektal {

/// An open file of the operating system, closed with this object. New files are private to the user.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : m_number(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) {
            ::close(m_number);
        }
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

} // namespace Vektal
