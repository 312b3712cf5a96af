#pragma once

#include "engine/Render/Sprite.h"

#include <functional>
#include <unordered_map>

namespace Vektal {

/// A picture file being read. A routine waits for it with `While([&] { return request->KeepWaiting(); })`.
class TextureResourceRequest {
public:
    using Finished = std::function<void(TextureResourceRequest&)>;

    /// The path may start with "file://". An empty one fails at once.
    explicit TextureResourceRequest(std::string textureLocalPath, Finished onFinished = {});
    /// Complete from the start.
    explicit TextureResourceRequest(Sprite texture);

    /// True until it has a picture or an error. The file is read at the first call in a later frame; that call and
    /// each one after it run the callback.
    bool KeepWaiting();
    [[nodiscard]] const Sprite& Asset() const { return m_asset; }
    [[nodiscard]] const std::string& Error() const { return m_error; }
    [[nodiscard]] const std::string& LocalPath() const { return m_localPath; }

private:
    void Finish();

    std::string m_localPath;
    Finished m_onFinished;
    std::int64_t m_startFrame = 0;
    Sprite m_asset;
    std::string m_error;
};

/// Reads each picture file once, for as long as its owner keeps it.
class TextureCache {
public:
    /// Calls for one path share a request until it has succeeded; after that each gets a complete one.
    std::shared_ptr<TextureResourceRequest> LoadTextureAsync(const std::string& textureLocalPath);

private:
    std::unordered_map<std::string, std::shared_ptr<TextureResourceRequest>> m_requests;
};

} // namespace Vektal
