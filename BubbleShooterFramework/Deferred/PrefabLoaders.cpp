/*
 * Places prefab instances under a parent and hands sprites to whatever displays them.
 * InstantiateAtOrigin is the step that both prefab components share: UIPrefabLoader keeps the
 * returned node so that disabling can destroy it, while PrefabPlacement just turns it upright.
 * DelayedSpriteLoader sends its sprite, and later an empty one, through the same Show.
 */
#include "BubbleShooterFramework/Deferred/PrefabLoaders.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Render/SpriteRenderer.h"

namespace Vektal {

Node* InstantiateAtOrigin(Prefab prefab, Node* parent) {
    Node* instance = Instantiate(prefab, parent);
    instance->SetLocalPosition(Vec2(0));
    instance->SetLocalScale(1);
    return instance;
}

void UIPrefabLoader::Describe(Fields<UIPrefabLoader>& fields) {
    fields.Add("targetRect", &UIPrefabLoader::m_targetRect);
    fields.Add("prefabPathToInstantiate", &UIPrefabLoader::m_prefab);
}

void PrefabPlacement::Describe(Fields<PrefabPlacement>& fields) {
    fields.Add("m_prefab", &PrefabPlacement::m_prefab);
}

void DelayedSpriteLoader::Describe(Fields<DelayedSpriteLoader>& fields) {
    fields.Add("spriteReference", &DelayedSpriteLoader::m_spriteReference);
    fields.Add("m_imageToLoadSpriteIn", &DelayedSpriteLoader::m_imageToLoadSpriteIn);
    fields.Add("m_spriteRendererToLoadSpriteIn", &DelayedSpriteLoader::m_spriteRendererToLoadSpriteIn);
    fields.Add("m_unloadOnDestroy", &DelayedSpriteLoader::m_unloadOnDestroy);
}

void DelayedSpriteLoader::Show(const Sprite& sprite) {
    // The image wins when both targets are set; with neither, nothing happens.
    if (m_imageToLoadSpriteIn) {
        m_imageToLoadSpriteIn->SetSprite(sprite);
    } else if (m_spriteRendererToLoadSpriteIn) {
        m_spriteRendererToLoadSpriteIn->SetSprite(sprite);
    }
}

void DelayedSpriteLoader::ReleaseIf(bool isDue) {
    // OnDisable and OnDestroy pass opposite values of m_unloadOnDestroy, so one of the two clears
    // the picture and the other does nothing.
    if (isDue && Scenes::ActiveName() != "BlimksLevelEditor") {
        Show({});
    }
}

} // namespace Vektal
