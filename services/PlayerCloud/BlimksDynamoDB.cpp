/*
 * Signs request bodies and posts them to the player store's servers, whose addresses come from a
 * downloaded config. `Init` waits for the download manager, `FetchConfig` then uses the cached
 * config or requests one, and `ReadConfig` replaces the server list. `Post` looks its addresses up
 * in that list through `GetEndpointUrl` and `FindServer`. Until a config has been read, the
 * lookups use what `m_servers` already holds.
 */
#include "services/PlayerCloud/BlimksDynamoDB.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/JsonRecord.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"
#include "services/Encryption/Encryption.h"

namespace Vektal {
namespace {

constexpr float TimeoutSeconds = 10;
constexpr size_t ShortestSignedTime = 5;

std::string SigningValue() {
    return Settings::GetString("keys.playerStoreSigning");
}

} // namespace

void BlimksDynamoDBEndpointData::Describe(Fields<BlimksDynamoDBEndpointData>& fields) {
    fields.Add("endpoint", &BlimksDynamoDBEndpointData::endpoint);
    fields.Add("url", &BlimksDynamoDBEndpointData::url);
    fields.Add("enabled", &BlimksDynamoDBEndpointData::enabled);
}

void BlimksDynamoDBServerData::Describe(Fields<BlimksDynamoDBServerData>& fields) {
    fields.Add("server", &BlimksDynamoDBServerData::server);
    fields.Add("mode", &BlimksDynamoDBServerData::mode);
    fields.Add("enabled", &BlimksDynamoDBServerData::enabled);
    fields.Add("url", &BlimksDynamoDBServerData::url);
    fields.Add("gameCode", &BlimksDynamoDBServerData::gameCode);
    fields.Add("endpoints", &BlimksDynamoDBServerData::endpoints);
}

void BlimksDynamoDB::Describe(Fields<BlimksDynamoDB>& fields) {
    fields.Add("servers", &BlimksDynamoDB::m_servers);
}

std::string BlimksDynamoDB::GenerateSignature(std::string_view playerId, std::string_view time) {
    // The parts are joined without separators, so their order and exact text decide the digest: a
    // time of "10" and one of "010" sign differently.
    return Crypto::ToHex(Crypto::Md5(fmt::format("{}{}{}", playerId, SigningValue(), time)));
}

std::string BlimksDynamoDB::GenerateSignature2(std::string_view playerId, std::string_view time, std::string_view units,
                                               int quantity) {
    // The signing value comes first here and the player last, unlike in `GenerateSignature`, so
    // the two orders are not interchangeable.
    return Crypto::ToHex(Crypto::Md5(fmt::format("{}{}{}{}{}", SigningValue(), time, units, quantity, playerId)));
}

bool BlimksDynamoDB::VerifySignature(std::string_view time, std::string_view playerId,
                                     std::string_view receivedSignature) {
    // The time comes before the player in this method's parameters but after it in
    // `GenerateSignature`. Both are string views, so the compiler would not notice a swap.
    return time.size() >= ShortestSignedTime &&
           Crypto::SecretsEqual(GenerateSignature(playerId, time), receivedSignature);
}

std::string BlimksDynamoDB::SignedBody(std::string_view signedId, const Json& members, int64_t time) {
    const std::string timeText = std::to_string(time);
    Json playerData = Json::object({{"time", timeText}});
    // `update` overwrites equal names, so the members must not bring a "time" of their own: it
    // would replace the one that was signed. The signed id is not added here, and goes out only if
    // the members contain it.
    playerData.update(members);
    return ToJsonText({{"signature", GenerateSignature(signedId, timeText)}, {"playerData", std::move(playerData)}},
                      JsonStyle::Ascii);
}

void BlimksDynamoDB::Awake() {
    // The first object to wake stays the instance, and a later one does not replace it.
    if (Instance() == nullptr) {
        SetInstance(this);
    }
}

void BlimksDynamoDB::Init(IDownloadManager& downloadManager) {
    m_downloadManager = &downloadManager;
    // A manager that is already initialized is used at once instead of waiting for its event.
    if (downloadManager.IsInitialized()) {
        FetchConfig();
    } else {
        downloadManager.InitializedEvent.Add(this, &BlimksDynamoDB::FetchConfig);
    }
}

void BlimksDynamoDB::FetchConfig() {
    // Ends the wait begun in `Init`, so a repeated event does not fetch the config again.
    m_downloadManager->InitializedEvent.RemoveAll(this);
    if (m_downloadManager->IsDownloadedAndUpToDate(ServersConfigName)) {
        ReadConfig();
    } else {
        // Subscribing comes before the request, so a result that arrives at once is not missed.
        m_downloadManager->DownloadResultEvent.Add(this, &BlimksDynamoDB::OnDownloadResult);
        m_downloadManager->RequestDownload(ServersConfigName, DownloadPriority::Blocker);
    }
}

void BlimksDynamoDB::OnDownloadResult(const std::string& fileName, bool succeeded) {
    // A failure, or a result for another file, leaves the subscription in place, so a later
    // success is still picked up.
    if (succeeded && fileName == ServersConfigName && m_downloadManager->IsDownloaded(fileName)) {
        m_downloadManager->DownloadResultEvent.RemoveAll(this);
        ReadConfig();
    }
}

void BlimksDynamoDB::ReadConfig() {
    const auto path = m_downloadManager->GetDownloadedFilePath(ServersConfigName);
    const auto text = path ? Files::Read(*path) : std::nullopt;
    // The config may be encrypted or plain: when decryption gives nothing, the text is parsed as
    // it stands.
    const auto config = text ? ParseJson(Encryption::TryDecrypt(*text).value_or(*text)) : std::nullopt;
    if (!config) {
        return;
    }
    // A missing or empty list keeps the servers known so far, as does a config that cannot be read
    // or parsed.
    if (auto servers = MemberOr(*config, "servers", std::vector<BlimksDynamoDBServerData>()); !servers.empty()) {
        m_servers = std::move(servers);
    }
}

// The pointer leads into `m_servers` and goes stale when `ReadConfig` replaces the list, so it
// must not be kept across a `co_await`.
const BlimksDynamoDBServerData* BlimksDynamoDB::FindServer(Server server) const {
    const auto found = std::ranges::find_if(m_servers, [server](const BlimksDynamoDBServerData& entry) {
        return entry.enabled && entry.mode == ServerMode::Production && entry.server == server;
    });
    return found != m_servers.end() ? &*found : nullptr;
}

std::optional<std::string> BlimksDynamoDB::GetEndpointUrl(Endpoint endpoint, Server server,
                                                          ServerMode serverMode) const {
    // `FindServer` returns only Production entries, so asking for another mode ends in the warning
    // and no address.
    if (const auto* host = FindServer(server); host != nullptr && host->mode == serverMode) {
        const auto path = std::ranges::find_if(host->endpoints, [endpoint](const BlimksDynamoDBEndpointData& entry) {
            return entry.enabled && entry.endpoint == endpoint;
        });
        if (path != host->endpoints.end() && !path->url.empty()) {
            // The two parts are joined as they are, so the slash between them has to come from one
            // of them. A server without an address of its own uses the one in the settings.
            return (host->url.empty() ? Settings::GetString("services.playerStoreUrl") : host->url) + path->url;
        }
    }
    Log::Warning("[BlimksDynamoDB] Unable to get endpoint url ({}.{}.{}).", EnumName(server), EnumName(serverMode),
                 EnumName(endpoint));
    return std::nullopt;
}

std::string BlimksDynamoDB::GetGameCode(Server server) const {
    const auto* host = FindServer(server);
    // A server that is not found and one with an empty code share the same default.
    return host != nullptr && !host->gameCode.empty() ? host->gameCode : "Blimks";
}

Task<HttpResponse> BlimksDynamoDB::Post(Endpoint endpoint, std::string body) {
    // Both addresses are worked out before the first wait, so a config that arrives during a
    // request does not change where this call goes.
    const std::array urls{GetEndpointUrl(endpoint, Server::Halvex), GetEndpointUrl(endpoint, Server::Lumbra)};
    HttpResponse response = HttpResponse::Failure("No server is configured");
    for (const auto& url : urls) {
        if (url) {
            // The body is not moved, because the second server needs it too.
            HttpRequest request = HttpRequest::PostJson(*url, body);
            request.timeoutSeconds = TimeoutSeconds;
            // The servers are asked one after the other, and the caller gets the response of the
            // last one asked. Each has its own timeout of 10 seconds, so two can take about 20.
            // With no address at all, the failure prepared above is returned.
            response = co_await Platform::Http().Send(std::move(request));
        }
    }
    co_return response;
}

} // namespace Vektal
