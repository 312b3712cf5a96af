#include "platform/Peers/ContentFolder.h"

#include "engine/Util/Clock.h"
#include "platform/Peers/DatedContent.h"

#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"

#include <functional>
#include <regex>

#include <sys/stat.h>

namespace Vektal {
namespace {

constexpr size_t TableKeySize = 32;

int64_t ModifiedAt(const std::filesystem::path& file) {
    struct stat status{};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mtime : 0;
}

/// Whether the file, followed to where it leads, lies outside the root (as `canonical` gives it).
bool LeadsOut(const std::filesystem::path& within, const std::filesystem::path& file) {
    std::error_code error;
    const auto target = std::filesystem::canonical(file, error);
    return error || std::ranges::mismatch(within, target).in1 != within.end();
}

std::filesystem::path CanonicalRoot(const std::filesystem::path& root) {
    std::error_code error;
    return std::filesystem::canonical(root, error);
}

/// The files of one section of a root. A link that leads out of the root is passed over, so that nothing outside it can
/// be served.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& root, std::string_view section) {
    const auto within = CanonicalRoot(root);
    std::vector<std::filesystem::path> files = Files::List(root / section, Files::Depth::Recursive);
    std::erase_if(files, [&](const std::filesystem::path& file) { return LeadsOut(within, file); });
    return files;
}

/// Timed tables say "{{now+36h}}" or "{{now-2h}}" where a date is meant, so that whoever starts the stand-ins meets
/// their events: the wall-clock time that many hours from now, in the form that the tables write dates.
std::string DateRelativeToNow(std::string_view text) {
    static const std::regex token(R"(\{\{now([+-]\d+)h\}\})");
    std::string dated;
    std::size_t copied = 0;
    const std::string source(text);
    for (auto match = std::sregex_iterator(source.begin(), source.end(), token); match != std::sregex_iterator();
         ++match) {
        const int hours = std::stoi((*match)[1].str());
        dated.append(source, copied, static_cast<std::size_t>(match->position()) - copied);
        dated += Clock::Now().AddHours(hours).ToString(DateTime::DefaultPattern);
        copied = static_cast<std::size_t>(match->position() + match->length());
    }
    dated.append(source, copied);
    return dated;
}

std::string EncryptTable(std::string_view plain) {
    const std::string key = Settings::GetBase64("keys.encryption", TableKeySize);
    return Crypto::ToBase64(Crypto::AesSeal(plain, key.substr(0, TableKeySize)));
}

/// Timed tables name their dates from the day they are served, so that a new player meets every kind of event soon:
/// "{today+2}" is the local date two days on ("12/31/2026"), "{minute-30}" the local time half an hour ago, to the
/// minute ("12/29/2026 06:30:00").
std::string WithServedDates(std::string text) {
    const DateTime now = Clock::Now();
    std::size_t open = 0;
    while ((open = text.find('{', open)) != std::string::npos) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        const std::string_view token = std::string_view(text).substr(open + 1, close - open - 1);
        const bool days = token.starts_with("today");
        const bool minutes = token.starts_with("minute");
        const std::string_view rest = token.substr(days ? 5 : minutes ? 6 : 0);
        const auto offset =
            rest.empty() ? std::optional(0) : Strings::ParseInt(rest.starts_with('+') ? rest.substr(1) : rest);
        if ((!days && !minutes) || !offset) {
            ++open;
            continue;
        }
        const std::string date =
            days ? now.Date().AddDays(*offset).ToString("MM/dd/yyyy")
                 : (now - TimeSpan::FromSeconds(now.Second()) - TimeSpan::FromMilliseconds(now.Millisecond()))
                       .AddMinutes(*offset)
                       .ToString("MM/dd/yyyy HH:mm:ss");
        text.replace(open, close - open + 1, date);
        open += date.size();
    }
    return text;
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
    // As `Downloads` would find it, the last file of that name that stays inside its root; but only the files of that
    // name are followed to where they lead, which for every file takes longer than reading one.
    std::map<std::string, Published> found;
    for (const auto& root : m_roots) {
        const auto within = CanonicalRoot(root);
        for (const bool encrypted : {false, true}) {
            for (const auto& path : Files::List(root / (encrypted ? "tables" : "files"), Files::Depth::Recursive)) {
                if (path.filename() == name && !LeadsOut(within, path)) {
                    found[name] = {path, encrypted, 0};
                }
            }
        }
    }
    return ReadDownload(name, found);
}

std::optional<std::string> ContentFolder::ReadDownload(const std::string& name,
                                                       const std::map<std::string, Published>& downloads) const {
    // The name is only ever looked up, never joined to a folder, so it cannot lead anywhere else.
    const auto found = downloads.find(name);
    if (found == downloads.end()) {
        return std::nullopt;
    }
    const auto bytes = Files::Read(found->second.path);
    if (bytes && found->second.encrypted) {
        return EncryptTable(WithServedDates(DateRelativeToNow(*bytes)));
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

std::string ContentFolder::Stamp(std::initializer_list<std::string_view> sections) const {
    std::string stamp;
    for (const auto& root : m_roots) {
        for (const std::string_view section : sections) {
            std::error_code error;
            const std::filesystem::recursive_directory_iterator end;
            for (auto entry = std::filesystem::recursive_directory_iterator(root / section, error);
                 !error && entry != end; entry.increment(error)) {
                // By what the file holds: a rewrite within the file clock's tick keeps its time, and may keep its
                // size too. The files are few and small beside the parsing that the stamp saves.
                if (!entry->is_regular_file(error)) {
                    continue;
                }
                const std::string bytes = Files::Read(entry->path()).value_or("");
                stamp += fmt::format("{}|{}|{:x}\n", entry->path().string(), bytes.size(),
                                     std::hash<std::string_view>{}(bytes));
            }
        }
    }
    return stamp;
}

ContentFolder ContentFolder::Environment(std::string_view environment) const {
    std::vector<std::filesystem::path> roots = m_roots;
    roots.push_back(WritableRoot() / "environments" / environment);
    return ContentFolder(std::move(roots));
}

} // namespace Vektal
