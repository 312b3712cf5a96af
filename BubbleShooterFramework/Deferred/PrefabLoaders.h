#pragma once

#include "engine/Data/Prefab.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

class Image;
class SpriteRenderer;

/// An instance at its parent's origin and at scale 1, whatever the prefab says.
Node* InstantiateAtOrigin(Prefab prefab, Node* parent);

/// Keeps a fresh instance of a prefab under `targetRect` while it is enabled.
class UIPrefabLoader : public Component {
public:
    static void Describe(Fields<UIPrefabLoader>& fields);

    void OnEnable() override { m_instantiatedObject = InstantiateAtOrigin(m_prefab, m_targetRect); }
    void OnDisable() override { Destroy(m_instantiatedObject.Get()); }

    [[nodiscard]] Node* InstantiatedObject() const { return m_instantiatedObject; }

private:
    Ref<Node> m_targetRect;
    Prefab m_prefab;
    Ref<Node> m_instantiatedObject;
};

/// Makes a prefab its node's child, upright, when it wakes.
class PrefabPlacement : public Component {
public:
    static void Describe(Fields<PrefabPlacement>& fields);

    void Awake() override { InstantiateAtOrigin(m_prefab, GetNode())->SetLocalRotation(0); }

private:
    Prefab m_prefab;
};

/// Gives an image, or else a sprite renderer, its picture only once it is enabled, and takes it away again when it is
/// disabled or, with `m_unloadOnDestroy`, destroyed. The level editor keeps all its pictures.
class DelayedSpriteLoader : public Component {
public:
    static void Describe(Fields<DelayedSpriteLoader>& fields);

    void OnEnable() override { Show(m_spriteReference); }
    void OnDisable() override { ReleaseIf(!m_unloadOnDestroy); }
    void OnDestroy() override { ReleaseIf(m_unloadOnDestroy); }

private:
    void Show(const Sprite& sprite);
    void ReleaseIf(bool isDue);

    Sprite m_spriteReference;
    Ref<Image> m_imageToLoadSpriteIn;
    Ref<SpriteRenderer> m_spriteRendererToLoadSpriteIn;
    bool m_unloadOnDestroy = false;
};

} // namespace Vektal
