/*
 * Hands out the content folder under several addresses and takes uploads into it. Each handler
 * checks the method and the path first, then picks what to serve and asks a ContentFolder for a
 * listing or for bytes. Uploads and downloads share no state in memory: an upload is written below
 * an environment's writable root, and a later request finds it because the folder is read anew.
 * Whatever does not fit is thrown as a Refusal, which the server turns into an answer.
 */
#include "platform/Peers/ContentPeers.h"

#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/DateTime.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

constexpr std::array<std::string_view, 3> Environments{"prod", "staging", "test"};
/// The folders of the storage listing; "Sandbox" is not listed, but its objects are served to a test build.
constexpr std::array<std::string_view, 2> StorageFolders{"Production", "Staging"};
constexpr std::array<std::string_view, 3> StorageObjectFolders{"Production", "Staging", "Sandbox"};

/// The environment that a storage folder holds.
std::string_view EnvironmentOfFolder(std::string_view folder) {
    // Any other folder falls through to "prod", so the caller must have checked the name against
    // the known folders first.
    return folder == "Staging" ? "staging" : folder == "Sandbox" ? "test" : "prod";
}

/// The environment that an upload's "GameType" header names: none is production.
std::string_view EnvironmentOfGameType(std::string_view gameType) {
    // A missing header arrives here as an empty text, so both mean production. The views returned
    // are of literals and outlive the header's temporary string.
    if (gameType.empty()) {
        return "prod";
    }
    if (gameType == "blimks-sandbox") {
        return "test";
    }
    if (gameType == "blimks-staging") {
        return "staging";
    }
    throw Refusal(HttpStatus::BadRequest, "No such game type");
}

/// The steps of the path of a GET request, which must have that many.
std::vector<std::string> Steps(const PeerRequest& request, size_t count) {
    // The path is already unescaped, so a slash that was sent as %2F separates steps like any
    // other. "prod/TOC.json" gives two.
    auto steps = Strings::Split(request.path, '/');
    if (request.http.method != "GET" || steps.size() != count) {
        throw Refusal::NoSuchAddress();
    }
    return steps;
}

void RequireOneOf(std::span<const std::string_view> allowed, std::string_view step) {
    if (std::ranges::find(allowed, step) == allowed.end()) {
        throw Refusal::NoSuchAddress();
    }
}

/// The one file of a multipart form: its bare file name and its bytes. Refuses any other form.
std::pair<std::string, std::string> UploadedFile(const HttpRequest& request) {
    const std::string type = FindField(request.headers, "Content-Type").value_or("");
    const size_t equals = type.find("boundary=");
    if (!type.starts_with("multipart/form-data") || equals == std::string::npos) {
        throw Refusal(HttpStatus::BadRequest, "The upload is not a multipart form");
    }
    // The 9 is the length of "boundary=". A boundary of "x1", with or without its quotes, gives
    // the delimiter --x1.
    const std::string delimiter = "--" + Strings::Trim(type.substr(equals + 9), "\"");
    const std::string_view body = request.body;
    // Each search starts where the one before ended. A search from npos finds nothing, so a miss
    // carries through to the single check below.
    const size_t first = body.find(delimiter);
    const size_t headEnd = body.find("\r\n\r\n", first);
    const size_t next = body.find("\r\n" + delimiter, headEnd);
    if (first == std::string_view::npos || headEnd == std::string_view::npos || next == std::string_view::npos) {
        throw Refusal(HttpStatus::BadRequest, "The form holds no file");
    }
    // This is the head of the first part alone, so "uploadedfiles" has to be the first part of the
    // form.
    const std::string_view head = body.substr(first, headEnd - first);
    const size_t nameAt = head.find("filename=\"");
    const size_t nameEnd = nameAt == std::string_view::npos ? nameAt : head.find('"', nameAt + 10);
    if (!Strings::Contains(head, "name=\"uploadedfiles\"") || nameEnd == std::string_view::npos) {
        throw Refusal(HttpStatus::BadRequest, "The form holds no file named uploadedfiles");
    }
    // Only the base name is kept, whichever separator the sender used.
    std::string name = Strings::UnescapeUrl(head.substr(nameAt + 10, nameEnd - nameAt - 10));
    // Without a separator, npos + 1 wraps to 0 and the whole name stays. "maps/a.json" becomes
    // "a.json", while "maps/" becomes empty and is refused below. The name is unescaped before the
    // cut, so that an escaped separator is cut at as well.
    name = name.substr(std::min(name.size(), name.find_last_of("/\\") + 1));
    // The name becomes the last step of a path on disk, where "." and ".." would mean a folder.
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos) {
        throw Refusal(HttpStatus::BadRequest, "The file has no name");
    }
    // The 4 skips the blank line that ends the head. The line break before the next delimiter
    // belongs to the delimiter, not to the file, so it is left out of the bytes.
    return {name, std::string(body.substr(headEnd + 4, next - headEnd - 4))};
}

} // namespace

HttpResponse UploadPeer::Handle(const PeerRequest& request) {
    // The route hides its whole prefix, so the exact address leaves an empty path.
    if (request.http.method != "POST" || !request.path.empty()) {
        throw Refusal::NoSuchAddress();
    }
    const std::string credential =
        Settings::GetString("eventsEditor.uploadUser") + ":" + Settings::GetString("eventsEditor.uploadPassword");
    const std::string expected = "Basic " + Crypto::ToBase64(credential);
    // The credential is checked before the game type and the form are looked at. A missing header
    // compares as an empty text, which cannot match because the expected value starts with "Basic
    // ".
    if (!Crypto::SecretsEqual(FindField(request.http.headers, "Authorization").value_or(""), expected)) {
        throw Refusal(HttpStatus::Unauthorized, "Not authorised");
    }
    const std::string_view environment =
        EnvironmentOfGameType(FindField(request.http.headers, "GameType").value_or(""));
    const auto [name, bytes] = UploadedFile(request.http);
    // "files" is one of the sections that Downloads lists, so the upload shows up in the table of
    // contents and in the storage listing under its bare name.
    if (!Files::Write(m_content.Environment(environment).WritableRoot() / "files" / name, bytes)) {
        throw Refusal(HttpStatus::ServerError, "The file could not be kept");
    }
    return JsonAnswer({{"uploaded", name}});
}

HttpResponse ContentPeer::Download(const ContentFolder& content, const std::string& name) {
    auto bytes = content.ReadDownload(name);
    if (!bytes) {
        throw Refusal::NoSuchAddress();
    }
    // The headers are built in a statement of their own because the digest must be taken before
    // the bytes are moved into the answer. It covers the bytes as sent, which for a table are the
    // encrypted ones.
    HttpFields headers{{"Content-Type", "application/octet-stream"},
                       {"Content-MD5", Crypto::ToBase64(Crypto::Md5(*bytes))}};
    return HttpResponse::Answer(HttpStatus::Ok, std::move(*bytes), std::move(headers));
}

HttpResponse ContentNetworkPeer::Handle(const PeerRequest& request) {
    const auto steps = Steps(request, 2);
    RequireOneOf(Environments, steps[0]);
    const ContentFolder content = m_content.Environment(steps[0]);
    // This name is taken by the listing, so a content file called TOC.json cannot be fetched here.
    if (steps[1] != "TOC.json") {
        return Download(content, steps[1]);
    }
    Json table = Json::array();
    for (const auto& [name, file] : content.Downloads()) {
        // The link starts with the origin of the request, so it leads back to the address that the
        // client used. It carries the full prefix even when the table was asked for by the short
        // route. The stamp in the query makes the link differ once the file's stamp does; Download
        // itself pays no heed to it.
        const std::string url =
            fmt::format("{}{}{}/{}?v={}", request.origin, Prefix, steps[0], Strings::EscapeUrl(name), file.stamp);
        table.push_back({{"fileName", name}, {"lastModifiedOn", file.stamp}, {"VersionedCDNURL", url}});
    }
    return JsonAnswer({{"TOC", table}});
}

HttpResponse StoragePeer::Handle(const PeerRequest& request) {
    if (request.Is("GET", "list")) {
        return Listing();
    }
    const auto steps = Steps(request, 3);
    // Checked before the folder is mapped to an environment, since an unknown one would be served
    // as production.
    RequireOneOf(StorageObjectFolders, steps[1]);
    const ContentFolder content = m_content.Environment(EnvironmentOfFolder(steps[1]));
    if (steps[0] == "objects") {
        return Download(content, steps[2]);
    }
    const auto downloads = content.Downloads();
    const auto found = downloads.find(steps[2]);
    if (steps[0] != "metadata" || found == downloads.end()) {
        throw Refusal::NoSuchAddress();
    }
    const int64_t stamp = found->second.stamp;
    // Both members come from the one stamp, in different units: 1700 seconds give generation 1700
    // and updated 1700000.
    return JsonAnswer({{"generation", stamp}, {"updated", DateTime::FromUnixSeconds(stamp).ToUnixMilliseconds()}});
}

HttpResponse StoragePeer::Listing() const {
    Json listing{{"prefixes", Json::array()}, {"items", Json::array()}};
    for (const std::string_view folder : StorageFolders) {
        listing["prefixes"].push_back(Json::object({{"prefix", fmt::format("{}/", folder)}}));
        // The temporary environment is gone once the loop begins, but Downloads returns its map by
        // value and the loop keeps that alive.
        for (const auto& [name, file] : m_content.Environment(EnvironmentOfFolder(folder)).Downloads()) {
            listing["items"].push_back({{"name", fmt::format("{}/{}", folder, name)}, {"bucket", "blimks"}});
        }
    }
    return JsonAnswer(listing);
}

HttpResponse PagesPeer::Handle(const PeerRequest& request) {
    const auto pages = m_content.List("pages");
    const std::string name = Strings::TrimEnd(request.path, "/");
    // "privacy", "privacy/" and "privacy.html" all find the same page. The name is looked up among
    // the listed files and never joined to a path.
    const auto found = pages.find(name.ends_with(".html") ? name : name + ".html");
    if (request.http.method != "GET" || found == pages.end()) {
        throw Refusal::NoSuchAddress();
    }
    return Page(found->second);
}

HttpResponse PagesPeer::Page(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    return HttpResponse::Answer(text ? HttpStatus::Ok : HttpStatus::ServerError, text.value_or(""),
                                {{"Content-Type", "text/html; charset=utf-8"}});
}

} // namespace Vektal
