/*
 * Wraps the platform's account sign-in in static functions and keeps the last credential in a JSON
 * file. A successful login or quick login writes the file, a state check reads the user id back
 * from it, and a revocation deletes it and raises an event. The file is the only record of who is
 * signed in: nothing is cached between calls. The initialised flag and the revocation event are
 * shared through s_state, and the calls that reach the platform for a login or a state run Init
 * first.
 */
#include "publisher/Accounts/SignInWithApple.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Json.h"
#include "platform/Platform.h"
#include "publisher/Sdk/HalvexLog.h"

namespace Vektal {
namespace {

struct WrapperState {
    bool initialized = false;
    Event<std::string> revoked;
};
PerRun<WrapperState> s_state;

/// Written in this order; the token and the code never reach the disk.
constexpr const char* TextKeys[] = {"user",       "state",      "email",      "namePrefix", "givenName",
                                    "middleName", "familyName", "nameSuffix", "nickname"};

// FromJson dereferences the result unchecked, so every entry of TextKeys needs a branch here. A
// new text field has to be added to TextKeys, to this function and to ToJson, or it won't survive
// a reload.
std::optional<std::string>* TextField(SignInWithAppleData& record, std::string_view key) {
    if (key == "user") {
        return &record.user;
    }
    if (key == "state") {
        return &record.state;
    }
    if (key == "email") {
        return &record.email;
    }
    if (key == "namePrefix") {
        return &record.namePrefix;
    }
    if (key == "givenName") {
        return &record.givenName;
    }
    if (key == "middleName") {
        return &record.middleName;
    }
    if (key == "familyName") {
        return &record.familyName;
    }
    if (key == "nameSuffix") {
        return &record.nameSuffix;
    }
    if (key == "nickname") {
        return &record.nickname;
    }
    return nullptr;
}

Json ToJson(const SignInWithAppleData& record) {
    Json json = Json::object();
    // An absent value is written as null, not left out, so the file has the same keys whatever the
    // credential held.
    auto put = [&](const char* key, const std::optional<std::string>& value) {
        json[key] = value ? Json(*value) : Json(nullptr);
    };
    put("user", record.user);
    put("state", record.state);
    json["authorizedScopes"] = record.authorizedScopes ? Json(*record.authorizedScopes) : Json(nullptr);
    put("email", record.email);
    put("namePrefix", record.namePrefix);
    put("givenName", record.givenName);
    put("middleName", record.middleName);
    put("familyName", record.familyName);
    put("nameSuffix", record.nameSuffix);
    put("nickname", record.nickname);
    return json;
}

std::optional<SignInWithAppleData> FromJson(const Json& json) {
    // The user is the one required field, which is why callers dereference it without a check. For
    // example, {"user":"abc","email":null} loads with no email, {"user":null} is refused here, and
    // {"user":"abc","email":5} is refused in the loop below, as one field of a wrong type discards
    // the whole record.
    if (!json.is_object() || !Member(json, "user").is_string()) {
        return std::nullopt;
    }
    SignInWithAppleData record;
    for (const char* key : TextKeys) {
        const Json& value = Member(json, key);
        if (value.is_string()) {
            *TextField(record, key) = value.get<std::string>();
        } else if (!value.is_null()) {
            return std::nullopt;
        }
    }
    // Looser than the text fields: anything but an array just leaves the scopes unset, while an
    // array with a non-string entry refuses the record. The emplace keeps an empty list distinct
    // from no list.
    if (const Json& scopes = Member(json, "authorizedScopes"); scopes.is_array()) {
        record.authorizedScopes.emplace();
        for (const Json& scope : scopes) {
            if (!scope.is_string()) {
                return std::nullopt;
            }
            record.authorizedScopes->push_back(scope.get<std::string>());
        }
    }
    return record;
}

} // namespace

SignInWithAppleData::SignInWithAppleData(const PlatformCredential& credential)
    : user(credential.user),
      identityToken(credential.identityToken),
      authorizationCode(credential.authorizationCode),
      state(credential.state),
      authorizedScopes(credential.authorizedScopes),
      email(credential.email) {
    // Without a full name the six name parts stay unset and are stored as null.
    if (credential.fullName) {
        namePrefix = credential.fullName->namePrefix;
        givenName = credential.fullName->givenName;
        middleName = credential.fullName->middleName;
        familyName = credential.fullName->familyName;
        nameSuffix = credential.fullName->nameSuffix;
        nickname = credential.fullName->nickname;
    }
}

std::filesystem::path SignInWithApple::PersistedSignWithAppleDataFolder() {
    return Engine::Options().dataFolder / "SignInWithAppleInfo";
}

std::filesystem::path SignInWithApple::PersistedSignWithAppleDataPath() {
    return PersistedSignWithAppleDataFolder() / "SignInWithAppleInfo.json";
}

bool SignInWithApple::HasPersistedSignWithAppleData() {
    return Files::FolderExists(PersistedSignWithAppleDataFolder()) && Files::Exists(PersistedSignWithAppleDataPath());
}

std::optional<SignInWithAppleData> SignInWithApple::LoadPersistentLocalDataFromJSON() {
    if (!HasPersistedSignWithAppleData()) {
        return std::nullopt;
    }
    const auto text = Files::Read(PersistedSignWithAppleDataPath());
    // An unreadable file, malformed JSON and a refused record all end as nullopt here, so the
    // single log entry below covers the three cases.
    const auto json = text ? ParseJson(*text) : std::nullopt;
    auto record = json ? FromJson(*json) : std::nullopt;
    if (!record) {
        Halvex::HalvexLog::Error(nullptr, "Can't load parse json from persistent json.");
    }
    return record;
}

// Reads and parses the file on each call, so the answer follows a login or revocation at once, but
// it is costly to ask every frame.
std::optional<SignInWithAppleData> SignInWithApple::SignInData() {
    return LoadPersistentLocalDataFromJSON();
}

bool SignInWithApple::IsPlatformSupported() {
    return Platform::PlatformAccount().IsSupported();
}

bool SignInWithApple::Initilized() {
    return s_state->initialized;
}

void SignInWithApple::Init(const std::function<void()>& onInitComplete) {
    if (s_state->initialized) {
        return;
    }
    Platform::PlatformAccount().SetRevokedCallback([](const std::string& message) { RevokeCredentials(message); });
    // Set before the callback runs, because the callback may call GetCredentialState, which calls
    // Init again. With the flag still false, that inner call would register the revocation handler
    // a second time.
    s_state->initialized = true;
    if (onInitComplete) {
        onInitComplete();
    }
}

Event<std::string>& SignInWithApple::OnCredentialsRevoked() {
    return s_state->revoked;
}

void SignInWithApple::RevokeCredentials(const std::string& message) {
    // The file goes first, so a listener that asks SignInData during the event already sees the
    // player as signed out. The event is raised even when there was no file to delete.
    if (Files::Exists(PersistedSignWithAppleDataPath())) {
        Files::Delete(PersistedSignWithAppleDataPath());
    }
    s_state->revoked.Invoke(message);
}

void SignInWithApple::GetCredentialState(std::function<void(CredentialState)> onSuccess,
                                         std::function<void(PlatformAccountError)> onError,
                                         std::function<void()> onNeverLoggedIn) {
    // If this is the first use, it spends the one initialisation without a callback, and a later
    // Init that passes one returns without calling it. The same holds for both logins.
    Init();
    const auto stored = SignInData();
    if (!stored) {
        // Called before this function returns, unlike the other two callbacks, which wait for the
        // platform's answer.
        onNeverLoggedIn();
        return;
    }
    Platform::PlatformAccount().GetCredentialState(
        *stored->user, [onSuccess = std::move(onSuccess), onError = std::move(onError)](auto state, auto error) {
            if (state) {
                onSuccess(*state);
            } else {
                // The platform may give neither a state nor an error; a default error then stands
                // in, so that the caller still gets an answer.
                onError(error.value_or(PlatformAccountError{}));
            }
        });
}

void SignInWithApple::LoginWithAppleID(int options, std::function<void(PlatformCredential)> onSuccess,
                                       std::function<void(PlatformAccountError)> onError) {
    Init();
    Platform::PlatformAccount().Login(
        options, [onSuccess = std::move(onSuccess), onError = std::move(onError)](auto credential, auto error) {
            if (credential) {
                // Stored before onSuccess, because AppleSignInService checks the credential state
                // from inside that callback. In the other order the check would find no file, or
                // the previous user's.
                WriteJson(SignInWithAppleData(*credential));
                onSuccess(*credential);
            } else {
                onError(error.value_or(PlatformAccountError{}));
            }
        });
}

void SignInWithApple::QuickLoginWithAppleID(std::function<void(PlatformCredential)> onSuccess,
                                            std::function<void(PlatformAccountError)> onError) {
    Init();
    Platform::PlatformAccount().QuickLogin(
        [onSuccess = std::move(onSuccess), onError = std::move(onError)](auto credential, auto error) {
            if (!credential) {
                onError(error.value_or(PlatformAccountError{}));
                return;
            }
            // A password credential is stored with its user id alone; the other fields of the
            // record become null.
            WriteJson(credential->isPasswordCredential ? SignInWithAppleData(credential->user)
                                                       : SignInWithAppleData(*credential));
            onSuccess(*credential);
        });
}

void SignInWithApple::WriteJson(const SignInWithAppleData& record) {
    Files::CreateFolder(PersistedSignWithAppleDataFolder());
    Files::Write(PersistedSignWithAppleDataPath(), ToJsonText(ToJson(record), JsonStyle::Indented));
}

void SignInWithApple::Update() {
    // Nothing is delivered before Init has registered the revocation handler.
    if (s_state->initialized) {
        Platform::PlatformAccount().DeliverPending();
    }
}

} // namespace Vektal
