/*
 * Makes still pictures by instantiating a template and, for characters, putting a portrait on it.
 * The callback and request forms both end in `LoadInstantiatedNpcGraphic`, which never waits, so
 * their results are ready on return. The item's type chooses the template, and an item of unknown
 * type gets none. Decoration sprites are a separate path that makes no node and only asks
 * `ItemArt` for the right look.
 */
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/ItemArt.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Prefab.h"
#include "model/Village/BlimkDatabase.h"

#include <algorithm>

namespace Vektal {

void CollectionNpcGraphicLoader::CreateInstance() {
    SetInstance(Scenes::CreatePersistent<CollectionNpcGraphicLoader>("CollectionNpcGraphicLoader"));
}

void CollectionNpcGraphicLoader::GetGraphicInstance(std::string npcId, GraphicLoaded loadedCallback, Node* parent) {
    // Done before it returns. An error in it is logged as the task's own, and the caller still hears of the failure.
    const Task<CollectNpcGraphicController*> load = LoadInstantiatedNpcGraphic(std::move(npcId), parent);
    if (loadedCallback) {
        // The picture is made even when there is no callback to receive it, and then simply stays
        // where it was instantiated.
        loadedCallback(load.Succeeded() ? load.Result() : nullptr);
    }
}

std::shared_ptr<GraphicResourceRequest> CollectionNpcGraphicLoader::GetGraphicInstanceAsync(std::string npcId,
                                                                                            Node* parent) {
    auto request = std::make_shared<GraphicResourceRequest>();
    GetGraphicInstance(
        std::move(npcId), [request](CollectNpcGraphicController* graphic) { request->HandleAnimLoaded(graphic); },
        parent);
    return request;
}

Task<CollectNpcGraphicController*> CollectionNpcGraphicLoader::LoadInstantiatedNpcGraphic(std::string npcId,
                                                                                          Node* parent) {
    const BlimkDatabase* database = BlimkDatabase::Instance();
    // A missing database gives OTHER as well, so past the next check `database` is not null.
    const NpcType type = database != nullptr ? database->GetNpcType(npcId) : NpcType::OTHER;
    if (type == NpcType::OTHER) {
        Log::Error("Npctype is OTHER for npcId:{}", npcId);
        co_return nullptr;
    }
    // Characters of either gender take the template named in the male block; everything else takes
    // the one that decorations share.
    const std::string& path = type == NpcType::BLIMK ? database->DefaultMaleBlimkAnimationData.graphicResourcePath
                                                     : database->SharedDecorationData.graphicResourcePath;
    // A refused path becomes an empty prefab, so it ends at the same check as a template that
    // lacks the controller.
    const Prefab prefab = ItemArt::IsSafeName(path, "picture template") ? Prefab::Load(path) : Prefab();
    if (prefab.GetComponent<CollectNpcGraphicController>() == nullptr) {
        Log::Error("null loadedPrefab : {}", npcId);
        co_return nullptr;
    }
    auto* graphic = Instantiate<CollectNpcGraphicController>(prefab, parent);
    if (graphic == nullptr) {
        Log::Error("null animInstance");
        co_return nullptr;
    }
    if (type == NpcType::BLIMK) {
        std::string name = npcId;
        // Characters with code 16 are dropped from a copy of the id, because the portrait's file
        // name goes without them: "ab", code 16, "cd" looks up "abcd". The id itself stays as it
        // was for the lookups and the log.
        std::erase(name, '\x10');
        if (ItemArt::IsSafeName(name, "character")) {
            // Without a portrait the graphic keeps whatever sprite its template has, and is still
            // returned.
            if (Sprite portrait = Sprite::Find(fmt::format("{}{}", NPC_UI_RESOURCE_PATH, name))) {
                graphic->SetSprite(std::move(portrait));
            }
        }
    }
    co_return graphic;
}

Task<Sprite> CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(std::string decorationId) {
    // No database and an unknown id both give an empty sprite; a known decoration without art
    // gives the placeholder, so an empty result means that the id was not found.
    const BlimkDatabase* database = BlimkDatabase::Instance();
    const DecorationData* decoration = database != nullptr ? database->TryGetDecorationData(decorationId) : nullptr;
    co_return decoration != nullptr ? ItemArt::DecorationSprite(*decoration, ItemArt::Look::Thumbnail) : Sprite();
}

Sprite CollectionNpcGraphicLoader::GetDecorationPictureSprite(std::string_view decorationId) {
    const BlimkDatabase* database = BlimkDatabase::Instance();
    const DecorationData* decoration = database != nullptr ? database->TryGetDecorationData(decorationId) : nullptr;
    return decoration != nullptr ? ItemArt::DecorationSprite(*decoration, ItemArt::Look::Picture) : Sprite();
}

} // namespace Vektal
