#include "Blimks/Rewards/RewardFigures.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/ItemArt.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"

namespace Vektal::RewardFigures {

std::string LocalizedName(std::string_view npcId) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BasePlaceableData* item = catalogue != nullptr ? catalogue->TryGetBasePlaceableData(npcId) : nullptr;
    return item != nullptr ? Localization::GetText(item->nameLocalizationId) : std::string();
}

Sprite Thumbnail(std::string_view npcId) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (catalogue == nullptr) {
        return {};
    }
    if (const DecorationData* decoration = catalogue->TryGetDecorationData(npcId)) {
        return ItemArt::DecorationSprite(*decoration, ItemArt::Look::Thumbnail);
    }
    const BlimkThumbnailIconDatabase* thumbnails = BlimkThumbnailIconDatabase::Instance();
    return catalogue->HasBlimkData(npcId) && thumbnails != nullptr ? thumbnails->GetSprite(npcId) : Sprite();
}

std::shared_ptr<AnimationResourceRequest> Request(Component& runner, const std::string& npcId, Node* parent) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BasePlaceableData* item = catalogue != nullptr ? catalogue->TryGetBasePlaceableData(npcId) : nullptr;
    return CollectionNpcAnimationLoader(&runner).GetAnimInstanceAsync(npcId, item != nullptr ? item->modelData
                                                                                            : ModelData(),
                                                                      parent);
}

CollectNpcAnimController* Adopt(AnimationResourceRequest& request, const Node& popup) {
    CollectNpcAnimController* figure = request.Take();
    if (figure == nullptr) {
        return nullptr;
    }
    Node* node = figure->GetNode();
    node->SetLocalPosition(Vec2(0));
    node->SetLocalScale(1);
    node->SetLayerRecursively(popup.Layer());
    figure->SetSortingLayer("Foreground");
    figure->SetSortingOrder(10);
    return figure;
}

} // namespace Vektal::RewardFigures
