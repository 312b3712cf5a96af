/*
 * Writes the pieces of a body to a temporary file through a buffer of the caller's size, and
 * renames that file once the stream has closed without error. Completion, a failed write and
 * destruction all end the handler through m_hasEnded, after which further data is refused.
 */
#include "services/Downloads/DownloadHandlerFile.h"

#include "engine/Core/Log.h"

namespace Vektal {

DownloadHandlerFile::DownloadHandlerFile(Files::Path file, std::size_t bufferSize)
    : m_fileName(std::move(file)), m_tempFileName(m_fileName.string() + ".tmp"), m_buffer(bufferSize) {
    Files::CreateFolder(m_fileName.parent_path());
    // The buffer is set before the file is opened, since some standard libraries ignore it
    // afterwards. m_buffer is declared ahead of m_stream, so it is destroyed later and is still
    // there when the stream flushes.
    m_stream.rdbuf()->pubsetbuf(m_buffer.data(), std::ssize(m_buffer));
    m_stream.open(m_tempFileName, std::ios::binary);
}

bool DownloadHandlerFile::ReceiveData(std::string_view piece) {
    if (piece.empty() || m_hasEnded) {
        return false;
    }
    m_received += std::ssize(piece);
    if (Files::TakeInjectedFailure() || !m_stream.write(piece.data(), std::ssize(piece))) {
        Fail();
    }
    return !m_isDiskAccessError;
}

void DownloadHandlerFile::CompleteContent() {
    if (m_hasEnded) {
        return;
    }
    // Closing writes what is still buffered, so it can fail too.
    m_stream.close();
    if (m_stream.fail() || !Files::Rename(m_tempFileName, m_fileName)) {
        Fail();
    }
    // Set only after Fail has had its turn: Discard does nothing once the flag is true, and the
    // temporary file would stay behind.
    m_hasEnded = true;
}

float DownloadHandlerFile::GetProgress() const {
    // With 300 bytes received, an announced 1000 gives 0.3, while an unknown length (-1) gives 300
    // / 300 = 1. A body longer than announced stays at 1.
    const int64_t total = std::max(m_contentLength, m_received);
    return total > 0 ? static_cast<float>(m_received) / static_cast<float>(total) : 0;
}

void DownloadHandlerFile::Fail() {
    m_isDiskAccessError = true;
    Log::Error("ERROR: Disk is full or inaccessible!");
    Discard();
}

void DownloadHandlerFile::Discard() {
    if (!std::exchange(m_hasEnded, true)) {
        m_stream.close();
        Files::Delete(m_tempFileName);
    }
}

} // namespace Vektal
