/*
 * Binds the configuration's fields to their names once and uses that list twice: to describe the
 * built-in table and to lay remote JSON over an object. Remote values are applied field by field,
 * so one that does not convert is logged and the others still count. Readers go through Current,
 * which picks the remote controller's object once that is ready and the built-in table before
 * then.
 */
#include "services/CloudServices/ConfigData.h"

#include "engine/Data/Fields.h"
#include "engine/Util/JsonRecord.h"
#include "services/CloudServices/RemoteConfigController.h"

namespace Vektal {
namespace {

/// The one list of fields, for the built-in table and for the remote entry.
template <class Visit>
void ForEachField(Visit visit) {
    // The visitor receives a pointer to member and not a value, so the same list works without an
    // object in Describe and with `this` in OverwriteFromJson. A field missing here is neither
    // described nor overwritten.
    visit("simulateFirstTimeUser", &ConfigData::simulateFirstTimeUser);
    visit("simulatePlayerData", &ConfigData::simulatePlayerData);
    visit("currentPlayerLevel", &ConfigData::currentPlayerLevel);
    visit("currentPlaceId", &ConfigData::currentPlaceId);
    visit("ftueStep", &ConfigData::ftueStep);
    visit("unlockAllLevels", &ConfigData::unlockAllLevels);
    visit("unlockAllCharacters", &ConfigData::unlockAllCharacters);
    visit("enableAnalytics", &ConfigData::enableAnalytics);
    visit("enableAds", &ConfigData::enableAds);
    visit("enableIAP", &ConfigData::enableIAP);
    visit("enableLeaderboard", &ConfigData::enableLeaderboard);
    visit("enableEvents", &ConfigData::enableEvents);
    visit("enableEconomy", &ConfigData::enableEconomy);
    visit("enableAchievements", &ConfigData::enableAchievements);
    visit("enableCloudSave", &ConfigData::enableCloudSave);
    visit("enableSocial", &ConfigData::enableSocial);
    visit("enablePushNotifications", &ConfigData::enablePushNotifications);
    visit("testOffers", &ConfigData::testOffers);
    visit("RandomizeDragonFlyColors", &ConfigData::RandomizeDragonFlyColors);
    visit("Constants", &ConfigData::Constants);
    visit("ConstantsString", &ConfigData::ConstantsString);
    visit("ignoreAdRequirements", &ConfigData::ignoreAdRequirements);
    visit("AdData", &ConfigData::AdData);
}

template <class Value>
bool Overwrite(const Json& json, Value& value) {
    return FromJson(json, value);
}

/// All or nothing, since a gap in one list would pair the rest wrongly.
template <class Value>
bool Overwrite(const Json& json, OrderedMap<std::string, Value>& dictionary) {
    // The lists pair up by position: keys ["a", "b"] with values [5, 8] give a = 5 and b = 8. Both
    // are read into locals first, so a refusal leaves the dictionary untouched.
    std::vector<std::string> keys;
    std::vector<Value> values;
    const Json& keyData = Member(json, "keyData");
    JsonReader reader;
    if (!keyData.is_array() || !reader.Read(keyData, keys) || !reader.Read(Member(json, "valueData"), values) ||
        !reader.Skipped().empty() || keys.size() != values.size()) {
        return false;
    }
    // The remote entry replaces the whole dictionary, so built-in keys that it does not repeat are
    // gone. For a repeated key the last value stays.
    dictionary.clear();
    for (size_t index = 0; index < keys.size(); ++index) {
        dictionary[keys[index]] = values[index];
    }
    return true;
}

} // namespace

void ConfigData::Describe(Fields<ConfigData>& fields) {
    ForEachField([&](const char* name, auto field) { fields.Add(name, field); });
}

const ConfigData& ConfigData::Current() {
    // The answer can change from one call to the next, once the controller becomes ready.
    if (RemoteConfigController::IsReady()) {
        return *RemoteConfigController::Instance()->GetConfigData();
    }
    return dynamic_cast<const ConfigData&>(LoadBuiltIn(TypeOf<ConfigData>().name));
}

void ConfigData::OverwriteFromJson(std::string_view text) {
    const auto json = ParseJson(text);
    if (!json || !json->is_object()) {
        Log::Warning("The remote ConfigData is no JSON object, and is ignored");
        return;
    }
    ForEachField([&](const char* name, auto field) {
        // A field that is absent or null keeps its present value.
        if (const Json& value = Member(*json, name); !value.is_null() && !Overwrite(value, this->*field)) {
            Log::Warning("The remote ConfigData's '{}' does not convert, and is ignored", name);
        }
    });
}

} // namespace Vektal
