#pragma once

#include "engine/Core/Singleton.h"

namespace Vektal {

/// The client of the consent service, which is told of each player whose name and address have become known. It is kept
/// across scenes. Requests are not retried, and the log gets none of what they carry.
class ConsentManager : public Component, public Singleton<ConsentManager> {
public:
    void Awake() override { ClaimPersistentInstance(); }

    /// `id` is the e-mail address. On success the subject's preferences are set to their defaults.
    static Task<> CreateDataSubject(std::string id, std::string firstname, std::string lastname);
    static Task<> SetPrefCenterDefaults(std::string id);
    static Task<> GetDataSubject(std::string id);
};

} // namespace Vektal
