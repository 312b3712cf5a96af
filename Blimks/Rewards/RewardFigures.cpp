/*
 * Finds the name, picture and animated figure of a character or decoration by its id, and moves
 * such a figure between a popup and the world. Request starts the loading, Adopt sets up the
 * figure once it can be taken, and ReleaseIntoWorld detaches it without a visible jump.
 */
#include "Blimks/Rewards/RewardFigures.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/ItemArt.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Render/Canvas.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"

namespace Vektal::RewardFigures {

std::string LocalizedName(std::string_view npcId) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BasePlaceableData* item = catalogue != nullptr ? catalogue->TryGetBasePlaceableData(npcId) : nullptr;
    // An unknown id gives an empty name, which RewardChestTooltip takes as a sign that the item
    // cannot be shown.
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
    // An id without a catalogue entry is still requested, with default model data.
    return CollectionNpcAnimationLoader(&runner).GetAnimInstanceAsync(
        npcId, item != nullptr ? item->modelData : ModelData(), parent);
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

void ReleaseIntoWorld(CollectNpcAnimController& figure) {
    Node* node = figure.GetNode();
    const Canvas* canvas = Canvas::Around(node);
    const Camera* camera = Camera::Main();
    if (canvas == nullptr || camera == nullptr) {
        node->SetParent(nullptr, true);
        return;
    }
    // Position and scale are measured while the node still hangs under the canvas. One canvas unit
    // is turned into screen pixels, and one pixel into world units: at 2 pixels for a canvas unit
    // and 0.01 world units for a pixel, a world scale of 50 becomes 50 * 2 * 0.01 = 1.
    const View view = canvas->RootCanvas().GetView();
    const Vec2 from = node->Position();
    const Vec2 screen = view.WorldToScreen(from);
    const float pixels = glm::length(view.WorldToScreen(from + Vec2(1, 0)) - screen);
    const float units = glm::length(camera->ScreenToWorld(screen + Vec2(1, 0)) - camera->ScreenToWorld(screen));
    const Vec2 scale = node->WorldScale() * pixels * units;
    // Once the node has no parent, its local scale is its world scale, so the computed value can
    // be set directly.
    node->SetParent(nullptr, false);
    node->SetPosition(camera->ScreenToWorld(screen));
    node->SetLocalScale(scale);
}

} // namespace Vektal::RewardFigures
