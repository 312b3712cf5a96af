#pragma once

#include "platform/Peers/ContentFolder.h"
#include "platform/Peers/Peer.h"

namespace Vektal {

/// A peer that only hands out what lies in the content folder.
class ContentPeer : public IPeer {
public:
    explicit ContentPeer(ContentFolder content) : m_content(std::move(content)) {}

protected:
    HttpResponse Download(const std::string& name) const;

    ContentFolder m_content;
};

/// The content network: "<environment>/TOC.json" and the files that it lists. All environments hold the same.
class ContentNetworkPeer : public ContentPeer {
public:
    static constexpr std::string_view Prefix = "/games/blimks/en-us/content/";

    using ContentPeer::ContentPeer;
    HttpResponse Handle(const PeerRequest& request) override;
};

/// Cloud storage: "list", "objects/<folder>/<name>" and "metadata/<folder>/<name>".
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
