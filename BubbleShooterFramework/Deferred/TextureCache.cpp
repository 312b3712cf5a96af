/*
 * Reads picture files on behalf of waiting routines and shares the requests by path. Nothing is
 * read until a waiter polls KeepWaiting in a later frame, which calls Finish to store either a
 * picture or an error.
 */
#include "BubbleShooterFramework/Deferred/TextureCache.h"

#include "engine/Core/Time.h"
#include "engine/Storage/Files.h"

namespace Vektal {

TextureResourceRequest::TextureResourceRequest(std::string textureLocalPath, Finished onFinished)
    : m_localPath(std::move(textureLocalPath)), m_onFinished(std::move(onFinished)), m_startFrame(Time::Frame()) {
    // An empty path finishes here, so the callback runs before the constructor returns.
    if (m_localPath.empty()) {
        Finish();
    }
}

TextureResourceRequest::TextureResourceRequest(Sprite texture)
    : m_asset(std::move(texture)), m_error(m_asset ? "" : "Constructor received a null texture.") {}

bool TextureResourceRequest::KeepWaiting() {
    if (!m_localPath.empty() && Time::Frame() > m_startFrame) {
        Finish();
    }
    return !m_asset && m_error.empty();
}

void TextureResourceRequest::Finish() {
    constexpr std::string_view Scheme = "file://";
    if (m_localPath.empty()) {
        // A request that already has a result skips the read, so a failed one keeps its error and
        // just runs the callback again.
        m_error = "Missing textureLocalPath.";
    } else if (!m_asset && m_error.empty()) {
        const std::string file = m_localPath.substr(m_localPath.starts_with(Scheme) ? Scheme.size() : 0);
        m_asset = Sprite::FromImage(Files::Read(file).value_or(""), file);
        m_error = m_asset ? "" : "Cannot read a picture from " + file;
    }
    if (m_onFinished) {
        m_onFinished(*this);
    }
}

std::shared_ptr<TextureResourceRequest> TextureCache::LoadTextureAsync(const std::string& textureLocalPath) {
    if (textureLocalPath.empty()) {
        return std::make_shared<TextureResourceRequest>(textureLocalPath);
    }
    auto& request = m_requests[textureLocalPath];
    if (!request) {
        request = std::make_shared<TextureResourceRequest>(textureLocalPath);
    }
    // The new request holds the picture but no path, so its KeepWaiting is false at once.
    return request->Asset() ? std::make_shared<TextureResourceRequest>(request->Asset()) : request;
}

} // namespace Vektal
