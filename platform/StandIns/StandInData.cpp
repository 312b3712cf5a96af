#include "platform/StandIns/StandInData.h"

#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Files.h"
#include "engine/System/Device.h"
#include "engine/Util/JsonRecord.h"

namespace Vektal::StandInData {
namespace {

struct State {
    // The `database` member is open by the time this body runs, so the table exists before the
    // first query through `Tables`.
    State() { database.Run("CREATE TABLE IF NOT EXISTS notes (key TEXT PRIMARY KEY, value TEXT)"); }

    Database database{Folder() / "Device.db"};
};
PerRun<State> s_state;

} // namespace

std::filesystem::path Folder() {
    return Files::DataFolder() / "StandIns";
}

ContentFolder Content() {
    return ContentFolder::Standard(Folder());
}

Database& Tables() {
    return s_state->database;
}

std::optional<std::string> Recall(const std::string& key) {
    const auto rows = Tables().Run("SELECT value FROM notes WHERE key = ?", {key});
    return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

void Remember(const std::string& key, const std::string& value) {
    Tables().Run("REPLACE INTO notes VALUES (?, ?)", {key, value});
}

void Forget(const std::string& key) {
    Tables().Run("DELETE FROM notes WHERE key = ?", {key});
}

bool Keep(const std::string& key, const std::optional<std::string>& value) {
    try {
        // An injected failure is thrown as a real one would be, so both end in the same warning
        // and result.
        if (Files::TakeInjectedFailure(Files::Changer::StandIn)) {
            throw DatabaseError("the disk is full");
        }
        if (value) {
            Remember(key, *value);
        } else {
            Forget(key);
        }
        return true;
    } catch (const DatabaseError& error) {
        Log::Warning("A service cannot keep {} on the device: {}", key, error.what());
        return false;
    }
}

std::string InDevicesLanguage(const Json& text, const std::string& fallback) {
    if (!text.is_object()) {
        return text.is_string() ? text.get<std::string>() : fallback;
    }
    // With texts for "en" and "de", a device set to "fr" gets the "en" one, and the fallback if
    // that is missing too.
    return MemberOr(text, Device::Language(), MemberOr(text, "en", fallback));
}

} // namespace Vektal::StandInData
