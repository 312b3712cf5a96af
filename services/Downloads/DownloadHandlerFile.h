#pragma once

#include "engine/Storage/Files.h"
#include "platform/Http/HttpMessage.h"

#include <fstream>

namespace Vektal {

/// Streams one HTTP body into "<file>.tmp", which replaces the file once it is whole. After a failed write, or if the
/// handler goes first, the file stays as it was.
class DownloadHandlerFile : public IDownloadHandler {
public:
    DownloadHandlerFile(Files::Path file, std::size_t bufferSize);
    ~DownloadHandlerFile() override { Discard(); }

    void ReceiveContentLength(int64_t length) override { m_contentLength = length; }
    bool ReceiveData(std::string_view piece) override;
    void CompleteContent() override;

    /// From 0 to 1. Without an announced length it is 1 from the first byte on.
    [[nodiscard]] float GetProgress() const;
    [[nodiscard]] bool IsDiskAccessError() const { return m_isDiskAccessError; }

private:
    void Fail();
    void Discard();

    Files::Path m_fileName;
    Files::Path m_tempFileName;
    std::vector<char> m_buffer;
    std::ofstream m_stream;
    int64_t m_contentLength = -1;
    int64_t m_received = 0;
    bool m_isDiskAccessError = false;
    bool m_hasEnded = false;
};

} // namespace Vektal
