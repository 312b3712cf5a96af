/*
 * Storage calls go over HTTP to the storage peer, and both pass through `FetchFromStorage`, which
 * builds the address and turns a bad answer into a ServiceError. The backend's own calls send
 * nothing: they answer from the service switch and the device's identifier.
 */
#include "platform/Cloud/StandInBackend.h"

#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Device.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Guid.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"
#include "platform/StandIns/ServiceSwitch.h"

namespace Vektal {
namespace {

Task<HttpResponse> FetchFromStorage(std::string what, std::string objectPath) {
    // "/Production/Localization.csv" loses its first slash, is escaped to
    // "Production%2FLocalization.csv", and gets its inner slash back, since the peer is addressed
    // by a path with real slashes.
    const std::string path = Strings::Replace(Strings::EscapeUrl(Strings::TrimStart(objectPath, "/")), "%2F", "/");
    const std::string url = Settings::GetString("services.storageUrl") + what + "/" + path;
    HttpResponse response = co_await Platform::Http().Send(HttpRequest::Get(url));
    // Comes before the general check, which would give the response's own error instead of the
    // message that `ICloudStorage` promises.
    if (response.status == HttpStatus::NotFound) {
        throw ServiceError(std::string(ICloudStorage::MissingObjectMessage), response.status);
    }
    if (!response.Ok()) {
        throw ServiceError(response.error, response.status);
    }
    co_return response;
}

} // namespace

Task<DependencyStatus> StandInBackend::CheckAndFixDependencies() {
    // A question about the device, so it needs no network.
    co_await NextFrame();
    // In other modes that keep the service from working, the dependencies still count as
    // available, and the failure comes at the sign-in.
    const bool broken = ServiceSwitch::ModeOf(Service::Backend) == ServiceMode::Garbage;
    co_return broken ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
}

Task<std::string> StandInBackend::SignInAnonymously() {
    co_await ServiceSwitch::Require(Service::Backend);
    // The id is derived from the device's identifier, so nothing needs storing. The prefix sets it
    // apart from the player's id, which is made from the same identifier.
    co_return Guid::FromName("backend " + Device::UniqueIdentifier());
}

Task<> StandInStorage::DownloadToFile(std::string objectPath, std::filesystem::path file) {
    const HttpResponse response = co_await FetchFromStorage("objects", std::move(objectPath));
    // A download is kept as current until the next version, so damage must not get that far.
    if (response.Header("Content-MD5") != Crypto::ToBase64(Crypto::Md5(response.body))) {
        throw ServiceError("The download does not match its checksum");
    }
    // The local file is first touched here, so a failed fetch or a wrong checksum leaves it as it
    // was.
    if (!Files::Write(file, response.body)) {
        throw ServiceError("The download cannot be written to " + file.string());
    }
}

Task<StorageMetadata> StandInStorage::GetMetadata(std::string objectPath) {
    const auto json = ParseJson((co_await FetchFromStorage("metadata", std::move(objectPath))).body);
    if (!json) {
        throw ServiceError("The metadata cannot be read");
    }
    // A missing member counts as 0: generation 0, or an update time at the start of 1970.
    co_return StorageMetadata{MemberOr<int64_t>(*json, "generation", 0),
                              DateTime::FromUnixMilliseconds(MemberOr<int64_t>(*json, "updated", 0))};
}

} // namespace Vektal
