#pragma once

#include "engine/Storage/Database.h"
#include "platform/Peers/ContentFolder.h"
#include "platform/Peers/Peer.h"

namespace Vektal {

/// The publisher's gateway. It accepts an event only if it decrypts, and keeps it encrypted, as it came.
class GatewayPeer : public IPeer {
public:
    GatewayPeer(Database& database, ContentFolder content);

    HttpResponse Handle(const PeerRequest& request) override;

private:
    HttpResponse AcceptEvent(const PeerRequest& request);
    HttpResponse ConsentTranslations(const PeerRequest& request) const;

    Database& m_database;
    ContentFolder m_content;
    std::string m_key;
};

/// The consent service. It keeps a digest of each subject's identifier with the purposes agreed to, and no names.
class ConsentPeer : public IPeer {
public:
    explicit ConsentPeer(Database& database);

    HttpResponse Handle(const PeerRequest& request) override;

private:
    Database& m_database;
    std::string m_apiKey;
    std::string m_preferencesPath;
};

/// The live-ops service's push endpoint. It checks the form and the push key, and has no device to deliver to: each
/// push it takes is written to "pushes.log" in the log folder and kept for the run.
class PushPeer : public IPeer {
public:
    struct Delivered {
        std::string key;
        std::string user;
        std::string message;
    };

    static std::filesystem::path LogFile();
    /// Those taken in this run, oldest first.
    static const std::vector<Delivered>& Received();

    HttpResponse Handle(const PeerRequest& request) override;
};

} // namespace Vektal
