/*
 * Keeps requests in a list that is mirrored in the preferences and posts them to the gateway.
 * Adding an entry saves it before it is sent, and posting removes it only after a successful
 * reply, so a failure or a restart leaves it waiting. The event store goes through its whole list
 * on a timer, while the sweepstakes queue posts on adding and at Init.
 */
#include "publisher/PersonalData/EventQueues.h"

#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Strings.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"

namespace Vektal::Halvex {
namespace {

constexpr std::string_view Separator = "|?";

} // namespace

bool PostQueue::IsLoggingEnabled() {
    return Settings::GetBool("publisher.logPersonalDataEvents");
}

std::string PostQueue::GatewayUrl(std::string_view operation) {
    return fmt::format("{}/prod/{}", Settings::GetString("services.gatewayUrl"), operation);
}

void PostQueue::Add(const std::string& json) {
    m_entries.push_back(json);
    Save();
}

void PostQueue::Remove(const std::string& json) {
    if (const auto found = std::ranges::find(m_entries, json); found != m_entries.end()) {
        m_entries.erase(found);
        Save();
    }
}

void PostQueue::Load(std::string prefsKey) {
    m_prefsKey = std::move(prefsKey);
    m_entries = Strings::Split(Preferences::GetString(m_prefsKey), Separator, Strings::EmptyParts::Remove);
}

void PostQueue::Save() const {
    std::string text;
    for (const std::string& entry : m_entries) {
        // A separator follows the last entry too: a and b are saved as a|?b|?, and Load drops the
        // empty part at the end. An entry must not hold the separator itself, or it would come
        // back as two.
        text.append(entry).append(Separator);
    }
    Preferences::SetString(m_prefsKey, text);
    Preferences::Save();
}

// `entry` is a copy, because the list can change while the reply is awaited and Remove needs the
// same text afterwards.
Task<> PostQueue::Post(std::string entry) {
    if (IsLoggingEnabled()) {
        Log::Info("{} sent. A receipt log should follow this message.\nEvent Body: ({} bytes)", m_texts.request,
                  entry.size());
    }
    const HttpResponse response = co_await Platform::Http().Send(HttpRequest::PostJson(m_endpoint, entry));
    if (!response.Ok()) {
        Log::Info("{} error: {}", m_texts.request, response.error);
        co_return;
    }
    if (IsLoggingEnabled()) {
        Log::Write(LogLevel::Info, m_texts.received);
    }
    Remove(entry);
}

void PostQueue::PostAll() {
    for (const std::string& entry : m_entries) {
        Post(entry);
    }
}

void EventStore::Init(std::string prefsKey, std::string endpoint) {
    m_endpoint = std::move(endpoint);
    Load(std::move(prefsKey));
    // Stops the loop of an earlier Init, so that two never run side by side.
    m_sending.Stop();
    m_sending = StartRoutine(SendForever());
}

Routine EventStore::SendForever() {
    while (true) {
        PostAll();
        co_await RealSeconds(BatchSendDelaySeconds);
    }
}

void SweepsEntrySender::Init(bool isSandboxEnvironment) {
    m_endpoint = GatewayUrl(isSandboxEnvironment ? "sweepstakes-test" : "sweepstakes");
    PostAll();
}

void SweepsEntrySender::Add(const std::string& json) {
    PostQueue::Add(json);
    // Before Init there is no endpoint; the entry is only saved, and Init posts it.
    if (!m_endpoint.empty()) {
        Post(json);
    }
}

} // namespace Vektal::Halvex
