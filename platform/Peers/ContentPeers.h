#pragma once

#include "platform/Peers/ContentFolder.h"
#include "platform/Peers/Peer.h"

namespace Vektal {

/// A peer that only hands out what lies in the content folder.
class ContentPeer : public IPeer {
public:
    explicit ContentPeer(ContentFolder content) : m_content(std::move(content)) {}

protected:
    static HttpResponse Download(const ContentFolder& content, const std::string& name);

    ContentFolder m_content;
};

/// The content network: "<environment>/TOC.json" and the files that it lists. Each environment ("prod", "staging",
/// "test") serves the content folder overlaid by what was uploaded to it.
class ContentNetworkPeer : public ContentPeer {
public:
    static constexpr std::string_view Prefix = "/games/blimks/en-us/content/";

    using ContentPeer::ContentPeer;
    HttpResponse Handle(const PeerRequest& request) override;
};

/// The content-management system: "POST /games/blimks/upload" with a multipart form whose part "uploadedfiles" holds a
/// file, under Basic authorisation with the designer's credential. The environment is the header "GameType"
/// ("blimks-sandbox", "blimks-staging", or none for production). Only the base name of the part's file name is kept;
/// the file goes among the downloads of that one environment, which serves it from then on in place of the shipped one.
class UploadPeer : public ContentPeer {
public:
    static constexpr std::string_view Prefix = "/games/blimks/upload";

    using ContentPeer::ContentPeer;
    HttpResponse Handle(const PeerRequest& request) override;
};

/// Cloud storage: "list", "objects/<folder>/<name>" and "metadata/<folder>/<name>". The folder "Production" holds the
/// production environment's content, "Staging" the staging one's and "Sandbox" (not listed) the test one's.
class StoragePeer : public ContentPeer {
public:
    using ContentPeer::ContentPeer;
    HttpResponse Handle(const PeerRequest& request) override;

private:
    HttpResponse Listing() const;
};

/// The web site with the legal pages. "privacy" is pages/privacy.html.
class PagesPeer : public ContentPeer {
public:
    static constexpr std::string_view Prefix = "/pages/";

    static HttpResponse Page(const std::filesystem::path& file);

    using ContentPeer::ContentPeer;
    HttpResponse Handle(const PeerRequest& request) override;
};

} // namespace Vektal
