/*
 * Talks to the consent service over HTTP: the public coroutines each describe a request and pass
 * it to one shared sender, which adds the address, the API key and the subject's id. Creating a
 * subject goes on to set that subject's default preferences, but only once the service has
 * accepted the first request. Address, key, purposes and preference centre are read from the
 * settings at the time of the call.
 */
#include "publisher/PersonalData/ConsentManager.h"

#include "engine/Storage/Settings.h"
#include "engine/Util/Json.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"

namespace Vektal {
namespace {

// Gives a whole JSON string, quotes and escapes included, so the templates below put no quotes
// round it: O"Neil becomes "O\"Neil".
std::string Quoted(const std::string& text) {
    return ToJsonText(Json(text), JsonStyle::Ascii);
}

struct ConsentCall {
    /// For the log.
    std::string_view name;
    std::string method;
    std::string path;
    std::string idHeader = "identifier";
    std::string body = {};
};

Task<bool> Send(ConsentCall call, std::string id) {
    const std::string subject = fmt::format("[HLVXG Consent]\nConsent {} request", call.name);
    // The id becomes a header value, which a line break would end early. The letter is taken as
    // unsigned because std::iscntrl is undefined for negative characters.
    if (std::ranges::any_of(id, [](unsigned char letter) { return std::iscntrl(letter) != 0; })) {
        Log::Warning("{} error: The identifier holds control characters.", subject);
        co_return false;
    }
    Log::Info("{} sent.", subject);
    const HttpResponse response = co_await Platform::Http().Send(
        {.method = call.method,
         .url = Settings::GetString("services.consentUrl") + "/api/consentmanager/v1/" + call.path,
         .headers = {{"Content-Type", "application/json"},
                     {call.idHeader, id},
                     {"APIKey", Settings::GetString("keys.consentApi")}},
         .body = call.body});
    if (response.Ok()) {
        Log::Info("{} received.\n{}", subject, response.status);
    } else {
        Log::Info("{} error: {}", subject, response.error);
    }
    co_return response.Ok();
}

} // namespace

Task<> ConsentManager::CreateDataSubject(std::string id, std::string firstname, std::string lastname) {
    const ConsentCall call{
        .name = "POST",
        .method = "POST",
        .path = "datasubjects/dataelements",
        .idHeader = "dataSubjectIdentifier",
        .body =
            fmt::format(R"({{"dataElements": [{{"name":"FirstName","value":{}}},{{"name":"LastName","value":{}}}]}})",
                        Quoted(firstname), Quoted(lastname))};
    if (co_await Send(call, id)) {
        co_await SetPrefCenterDefaults(id);
    }
}

Task<> ConsentManager::SetPrefCenterDefaults(std::string id) {
    std::string purposes;
    for (const std::string& purpose : Settings::GetList("consent.purposeIds")) {
        // The comma goes before each purpose but the first: a and b give {"Id": "a"},{"Id": "b"}.
        // Doubled braces in the pattern come out single.
        purposes += fmt::format(R"({}{{"Id": {}}})", purposes.empty() ? "" : ",", Quoted(purpose));
    }
    co_await Send({.name = "Pref Center PUT",
                   .method = "PUT",
                   .path = fmt::format("preferencecenters/{}/datasubjects/preferences",
                                       Settings::GetString("consent.preferenceCenterId")),
                   .body = fmt::format(R"({{"Purposes": [{}]}})", purposes)},
                  id);
}

Task<> ConsentManager::GetDataSubject(std::string id) {
    co_await Send({.name = "GET", .method = "GET", .path = "datasubjects/profiles?properties=linkTokens"}, id);
}

} // namespace Vektal
