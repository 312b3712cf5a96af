#pragma once

#include "engine/Core/Node.h"
#include "engine/Render/DrawList.h"

#include <string_view>
#include <vector>

namespace Vektal {

class Animator;
class AnimatorController;
class Graphic;
class Image;
class Renderer;
class Skeleton;

/// What the placemat asks of an item's figure, whatever it is drawn with.
class ICollectionAnimationController {
public:
    virtual ~ICollectionAnimationController() = default;

    virtual void SetColor(Color color) = 0;
    /// The node that the figure stands on.
    [[nodiscard]] virtual Node* Transform() const = 0;
    virtual void SetSortingLayer(std::string_view sortingLayer) = 0;
};

/// An item's figure in the village: a character's skeleton, which its animator walks in four directions, lifts,
/// cheers and waves; or a decoration's picture, with the toolbox look that it wears while it is being built. It also
/// sorts, tints and fades what it draws. The loaders make it (`CollectionNpcAnimationLoader`); the placemat's item
/// view drives it.
class CollectNpcAnimController : public Component, public ICollectionAnimationController {
public:
    static constexpr std::string_view PickedUpParameterName = "PickedUp";
    static constexpr std::string_view WalkingParameterName = "Walking";
    static constexpr std::string_view CelebratingParameterName = "RequestFulfilled";
    /// 1 to 4, as `GetDirectionIntegerForAnimator` gives them.
    static constexpr std::string_view DirectionParameterName = "Direction";

    static void Describe(Fields<CollectNpcAnimController>& fields);

    void Start() override;
    void OnDestroy() override;

    /// False without an animator.
    [[nodiscard]] bool PickedUp() const;
    void SetPickedUp(bool pickedUp);
    /// False without an animator; setting it is ignored by an animator that has no such parameter.
    [[nodiscard]] bool IsWalking() const;
    void SetWalking(bool walking);
    [[nodiscard]] bool IsCelebrating() const;
    void SetCelebrating(bool celebrating);

    [[nodiscard]] Vec2 Direction() const { return m_direction; }
    /// The same direction again changes nothing; a new one turns the figure.
    void SetDirection(Vec2 direction);
    /// 1 down and right, 2 up and left, 3 up and right, 4 down and left; the zero vector is 1.
    [[nodiscard]] static int GetDirectionIntegerForAnimator(Vec2 direction);

    /// Fires the animator's trigger of that name, if it has one ("Wave", "Happy").
    void DoAnimation(std::string_view animationName);

    /// The skeleton's node carries the animator, which is given the controller.
    void SetSkeletonAnimator(Skeleton* skeleton, const AnimatorController* animatorController);
    /// Null until a skeleton is set or found.
    [[nodiscard]] Skeleton* SkeletonAnimator() const;
    [[nodiscard]] Animator* GetAnimator() const;

    /// The looks of a decoration: either may be missing.
    void SetViews(Node* normalView, Node* toolboxView);
    [[nodiscard]] Node* NormalView() const;
    [[nodiscard]] Node* ToolboxView() const;
    void ShowNormalView();
    /// Shows the toolbox look, or the normal look when there is none; it hides neither.
    void ShowToolboxView();

    void SetSortingLayer(std::string_view sortingLayer) override;
    void SetSortingOrder(int order);
    /// Only a character's skeleton fades.
    void SetAlpha(float alpha);
    /// The skeleton, or else the first sprite below.
    void SetColor(Color color) override;
    [[nodiscard]] Node* Transform() const override { return GetNode(); }

    [[nodiscard]] Graphic* ClickTarget() const;
    void SetClickTarget(Graphic* target);
    /// Scaled for the item's art.
    [[nodiscard]] Node* ArtScalerRoot() const;
    /// Where the skeleton goes.
    [[nodiscard]] Node* ArtRoot() const;

private:
    void SetAnimatorBool(std::string_view name, bool value, bool onlyIfDeclared);
    [[nodiscard]] bool AnimatorBool(std::string_view name) const;
    /// The renderers that sorting reaches when there is no animated skeleton.
    void CacheRenderers();
    template <class Apply>
    void ForEachSorted(const Apply& apply);

    Ref<Skeleton> m_SkeletonAnimator;
    Ref<Animator> m_animator;
    Ref<Graphic> m_clickTarget;
    Ref<Node> m_artScalerRoot;
    Ref<Node> m_artRoot;
    Ref<Node> m_normalView;
    Ref<Node> m_toolboxView;
    Vec2 m_direction{0};

    bool m_cachedRendererList = false;
    std::vector<Ref<Renderer>> m_cachedRenderers;
    Ref<Skeleton> m_cachedSkeletonAnimation;
};

/// An item's still picture, for panes, cells, popups and request bubbles.
class CollectNpcGraphicController : public Component {
public:
    static void Describe(Fields<CollectNpcGraphicController>& fields);

    void Awake() override;

    /// Without a sprite the picture is hidden.
    void SetSprite(Sprite npcSprite);
    [[nodiscard]] bool HasSprite() const { return m_hasSprite; }
    void SetColor(Color color);
    void SetMaterial(Material material);
    /// Null if the template has none.
    [[nodiscard]] Image* GraphicImage();

private:
    Ref<Image> m_graphicImage;
    bool m_hasSprite = false;
};

} // namespace Vektal
