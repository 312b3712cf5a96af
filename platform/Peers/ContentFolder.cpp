#include "platform/Peers/ContentFolder.h"

#include "engine/Util/Clock.h"
#include "platform/Peers/DatedContent.h"

#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Json.h"

#include <sys/stat.h>

namespace Vektal {
namespace {

constexpr size_t TableKeySize = 32;

int64_t ModifiedAt(const std::filesystem::path& file) {
    struct stat status{};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mtime : 0;
}

/// The files of one section of a root. A link that leads out of the root is passed over, so that nothing outside it can
/// be served.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& root, std::string_view section) {
    std::error_code error;
    const auto within = std::filesystem::canonical(root, error);
    std::vector<std::filesystem::path> files = Files::List(root / section, Files::Depth::Recursive);
    std::erase_if(files, [&](const std::filesystem::path& file) {
        const auto target = std::filesystem::canonical(file, error);
        return error || std::ranges::mismatch(within, target).in1 != within.end();
    });
    return files;
}

std::string EncryptTable(std::string_view plain) {
    const std::string key = Crypto::FromBase64(Settings::GetString("keys.encryption")).value_or("");
    return Crypto::ToBase64(Crypto::AesSeal(plain, key.substr(0, TableKeySize)));
}

} // namespace

ContentFolder ContentFolder::Standard(const std::filesystem::path& dataFolder) {
    const std::string configured = Settings::GetString("standIns.contentFolder");
    return ContentFolder(
        {configured.empty() ? Resources::ShareFolder() / "content" : Files::Path(configured), dataFolder / "content"});
}

std::map<std::string, ContentFolder::Published> ContentFolder::Downloads() const {
    std::map<std::string, Published> downloads;
    for (const auto& root : m_roots) {
        for (const bool encrypted : {false, true}) {
            for (const auto& path : FilesIn(root, encrypted ? "tables" : "files")) {
                downloads[path.filename().string()] = {path, encrypted, ModifiedAt(path)};
            }
        }
    }
    return downloads;
}

std::optional<std::string> ContentFolder::ReadDownload(const std::string& name) const {
    // The name is only ever looked up, never joined to a folder, so it cannot lead anywhere else.
    const auto downloads = Downloads();
    const auto found = downloads.find(name);
    if (found == downloads.end()) {
        return std::nullopt;
    }
    const auto bytes = Files::Read(found->second.path);
    if (bytes && found->second.encrypted) {
        return EncryptTable(*bytes);
    }
    return bytes ? std::optional(DatedContent::Expand(*bytes, Clock::UtcNow())) : bytes;
}

std::map<std::string, std::filesystem::path> ContentFolder::List(std::string_view section) const {
    std::map<std::string, std::filesystem::path> files;
    for (const auto& root : m_roots) {
        for (const auto& path : FilesIn(root, section)) {
            files[path.lexically_relative(root / section).generic_string()] = path;
        }
    }
    return files;
}

Json ContentFolder::Joined(std::string_view section) const {
    Json joined = Json::object();
    for (const auto& root : m_roots) {
        for (const auto& path : FilesIn(root, section)) {
            if (path.extension() != ".json") {
                continue;
            }
            if (const auto json = ParseJson(Files::Read(path).value_or("")); json && json->is_object()) {
                joined.update(*json, true);
            } else {
                Log::Error("{} does not hold a JSON object", path.string());
            }
        }
    }
    return joined;
}

} // namespace Vektal
