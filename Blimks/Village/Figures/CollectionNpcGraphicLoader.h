#pragma once

#include "Blimks/Village/Figures/ResourceRequest.h"
#include "engine/Core/Singleton.h"
#include "engine/Core/Task.h"
#include "engine/Render/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace Vektal {

class CollectNpcGraphicController;

/// A still picture being made: `co_await request->Loaded()`, then `Graphic()`.
class GraphicResourceRequest : public ResourceRequest<CollectNpcGraphicController> {
public:
    [[nodiscard]] CollectNpcGraphicController* Graphic() const { return Result(); }
};

/// Makes the still picture of a character or decoration, for panes, cells, popups and request bubbles: a new one for
/// each call, which belongs to the caller. A character's picture is its portrait; a decoration's is left for its user
/// to fill, with `GetDecorationPictureSprite` say. Ids that would reach outside the item art are refused.
class CollectionNpcGraphicLoader : public Component, public Singleton<CollectionNpcGraphicLoader> {
public:
    using GraphicLoaded = std::function<void(CollectNpcGraphicController*)>;

    /// Followed by a character's id: its portrait.
    static constexpr std::string_view NPC_UI_RESOURCE_PATH = "Characters/Portraits/";
    static constexpr std::string_view InClientDecorationBundleName = "local_decoration_thumbnails";
    static constexpr std::string_view CDNDecorationBundleName = "cdn_decoration_thumbnails";

    /// The persistent object; once, at start-up.
    static void CreateInstance();

    /// Calls back before it returns, with null when the item is unknown or its template is missing.
    static void GetGraphicInstance(std::string npcId, GraphicLoaded loadedCallback, Node* parent = nullptr);
    /// Already complete when it is returned.
    static std::shared_ptr<GraphicResourceRequest> GetGraphicInstanceAsync(std::string npcId, Node* parent = nullptr);
    /// What `GetGraphicInstance` does, as a task that is done at once.
    static Task<CollectNpcGraphicController*> LoadInstantiatedNpcGraphic(std::string npcId, Node* parent);

    /// The decoration's thumbnail, for item cells and store bundles: the placeholder when its art is missing, and
    /// null when no decoration has that id.
    static Task<Sprite> GetDecorationThumbnailSprite(std::string decorationId);
    /// Its larger picture, for request bubbles and the detail view; the same rules.
    [[nodiscard]] static Sprite GetDecorationPictureSprite(std::string_view decorationId);
};

} // namespace Vektal
