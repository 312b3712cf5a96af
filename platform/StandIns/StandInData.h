#pragma once

#include "engine/Storage/Database.h"
#include "platform/Peers/ContentFolder.h"

/// What the stand-ins inside the game share for a run.
namespace Vektal::StandInData {

/// "StandIns" in the profile's data folder.
std::filesystem::path Folder();
ContentFolder Content();
Database& Tables();

/// Single texts that outlast the run. They are kept apart from the game's preferences, which the game may wipe.
std::optional<std::string> Recall(const std::string& key);
void Remember(const std::string& key, const std::string& value);
void Forget(const std::string& key);
/// `Remember`, or with no value `Forget`, for a service's own state on the device: false, with a warning, where the
/// disk cannot keep it (as on a full disk), and the state then lasts only for the run.
bool Keep(const std::string& key, const std::optional<std::string>& value);

/// A text that a service serves in the device's language: one text, or an object with one for each language code, of
/// which English stands in for a language that has none. The fallback when there is neither.
std::string InDevicesLanguage(const Json& text, const std::string& fallback);

} // namespace Vektal::StandInData
