#include "Blimks/Characters/CollectNpcAnimController.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Skeleton/Skeleton.h"

#include <limits>

namespace Vektal {

void CollectNpcAnimController::Describe(Fields<CollectNpcAnimController>& fields) {
    using Self = CollectNpcAnimController;
    fields.Add("m_SkeletonAnimator", &Self::m_SkeletonAnimator);
    fields.Add("m_animator", &Self::m_animator);
    fields.Add("m_clickTarget", &Self::m_clickTarget);
    fields.Add("m_artScalerRoot", &Self::m_artScalerRoot);
    fields.Add("m_artRoot", &Self::m_artRoot);
    fields.Add("normalView", &Self::m_normalView);
    fields.Add("toolboxView", &Self::m_toolboxView);
}

void CollectNpcAnimController::Start() {
    if (m_SkeletonAnimator) {
        return;
    }
    for (Skeleton* skeleton : GetNode()->GetComponentsInChildren<Skeleton>()) {
        if (skeleton->GetNode()->GetComponent<Animator>() != nullptr) {
            m_SkeletonAnimator = skeleton;
            m_animator = skeleton->GetNode()->GetComponent<Animator>();
            return;
        }
    }
}

void CollectNpcAnimController::OnDestroy() {
    if (m_animator && m_animator->Controller() != nullptr) {
        m_animator->SetController(nullptr);
    }
    m_animator = nullptr;
    m_SkeletonAnimator = nullptr;
    m_cachedSkeletonAnimation = nullptr;
    m_cachedRenderers.clear();
    m_cachedRendererList = false;
}

bool CollectNpcAnimController::AnimatorBool(std::string_view name) const {
    return m_animator && m_animator->GetBool(name);
}

void CollectNpcAnimController::SetAnimatorBool(std::string_view name, bool value, bool onlyIfDeclared) {
    if (m_animator && (!onlyIfDeclared || m_animator->HasParameter(name))) {
        m_animator->SetBool(name, value);
    }
}

bool CollectNpcAnimController::PickedUp() const {
    return AnimatorBool(PickedUpParameterName);
}

void CollectNpcAnimController::SetPickedUp(bool pickedUp) {
    SetAnimatorBool(PickedUpParameterName, pickedUp, false);
}

bool CollectNpcAnimController::IsWalking() const {
    return AnimatorBool(WalkingParameterName);
}

void CollectNpcAnimController::SetWalking(bool walking) {
    SetAnimatorBool(WalkingParameterName, walking, true);
}

bool CollectNpcAnimController::IsCelebrating() const {
    return AnimatorBool(CelebratingParameterName);
}

void CollectNpcAnimController::SetCelebrating(bool celebrating) {
    SetAnimatorBool(CelebratingParameterName, celebrating, true);
}

void CollectNpcAnimController::SetDirection(Vec2 direction) {
    const Vec2 change = direction - m_direction;
    if (glm::dot(change, change) <= std::numeric_limits<float>::denorm_min()) {
        return;
    }
    m_direction = direction;
    if (m_animator && m_animator->HasParameter(DirectionParameterName)) {
        m_animator->SetInteger(DirectionParameterName, GetDirectionIntegerForAnimator(direction));
    }
}

int CollectNpcAnimController::GetDirectionIntegerForAnimator(Vec2 direction) {
    if (direction.x >= 0) {
        return direction.y <= 0 ? 1 : 3;
    }
    return direction.y <= 0 ? 4 : 2;
}

void CollectNpcAnimController::DoAnimation(std::string_view animationName) {
    if (m_animator && m_animator->HasParameter(animationName)) {
        m_animator->SetTrigger(animationName);
    }
}

void CollectNpcAnimController::SetSkeletonAnimator(Skeleton* skeleton, const AnimatorController* animatorController) {
    m_SkeletonAnimator = skeleton;
    m_animator = skeleton != nullptr ? skeleton->GetNode()->GetOrAddComponent<Animator>() : nullptr;
    if (m_animator) {
        m_animator->SetController(animatorController);
        m_animator->SetClipHost(skeleton);
    }
}

Skeleton* CollectNpcAnimController::SkeletonAnimator() const {
    return m_SkeletonAnimator;
}

Animator* CollectNpcAnimController::GetAnimator() const {
    return m_animator;
}

void CollectNpcAnimController::SetViews(Node* normalView, Node* toolboxView) {
    m_normalView = normalView;
    m_toolboxView = toolboxView;
}

Node* CollectNpcAnimController::NormalView() const {
    return m_normalView;
}

Node* CollectNpcAnimController::ToolboxView() const {
    return m_toolboxView;
}

void CollectNpcAnimController::ShowNormalView() {
    if (m_normalView) {
        m_normalView->SetActive(true);
    }
    if (m_toolboxView) {
        m_toolboxView->SetActive(false);
    }
}

void CollectNpcAnimController::ShowToolboxView() {
    if (m_normalView && !m_toolboxView) {
        m_normalView->SetActive(true);
    }
    if (m_toolboxView) {
        m_toolboxView->SetActive(true);
    }
}

void CollectNpcAnimController::CacheRenderers() {
    m_cachedRendererList = true;
    for (Renderer* renderer : GetNode()->GetComponentsInChildren<Renderer>()) {
        m_cachedRenderers.emplace_back(renderer);
    }
    m_cachedSkeletonAnimation = GetNode()->GetComponentInChildren<Skeleton>();
}

template <class Apply>
void CollectNpcAnimController::ForEachSorted(const Apply& apply) {
    if (m_SkeletonAnimator) {
        apply(*m_SkeletonAnimator);
        return;
    }
    if (!m_cachedRendererList) {
        CacheRenderers();
    }
    bool any = false;
    for (const Ref<Renderer>& renderer : m_cachedRenderers) {
        if (renderer) {
            apply(*renderer);
            any = true;
        }
    }
    if (!any && m_cachedSkeletonAnimation) {
        apply(*m_cachedSkeletonAnimation);
    }
}

void CollectNpcAnimController::SetSortingLayer(std::string_view sortingLayer) {
    const SortingLayer layer = SortingLayer::Named(sortingLayer);
    ForEachSorted([&](Renderer& renderer) { renderer.SetSortingLayer(layer); });
}

void CollectNpcAnimController::SetSortingOrder(int order) {
    ForEachSorted([&](Renderer& renderer) { renderer.SetSortingOrder(order); });
}

void CollectNpcAnimController::SetAlpha(float alpha) {
    if (m_SkeletonAnimator) {
        m_SkeletonAnimator->SetAlpha(alpha);
    }
}

void CollectNpcAnimController::SetColor(Color color) {
    if (m_SkeletonAnimator) {
        m_SkeletonAnimator->SetColor(color);
        return;
    }
    if (!m_cachedRendererList) {
        CacheRenderers();
    }
    if (m_cachedSkeletonAnimation) {
        m_cachedSkeletonAnimation->SetColor(color);
    } else if (auto* sprite = GetNode()->GetComponentInChildren<SpriteRenderer>()) {
        sprite->SetColor(color);
    }
}

Graphic* CollectNpcAnimController::ClickTarget() const {
    return m_clickTarget;
}

void CollectNpcAnimController::SetClickTarget(Graphic* target) {
    m_clickTarget = target;
}

Node* CollectNpcAnimController::ArtScalerRoot() const {
    return m_artScalerRoot;
}

Node* CollectNpcAnimController::ArtRoot() const {
    return m_artRoot;
}

void CollectNpcGraphicController::Describe(Fields<CollectNpcGraphicController>& fields) {
    fields.Add("m_graphicImage", &CollectNpcGraphicController::m_graphicImage);
    fields.Add("m_hasSprite", &CollectNpcGraphicController::m_hasSprite);
}

void CollectNpcGraphicController::Awake() {
    if (Image* image = GraphicImage()) {
        image->GetNode()->SetActive(m_hasSprite);
    }
}

Image* CollectNpcGraphicController::GraphicImage() {
    if (!m_graphicImage) {
        m_graphicImage = GetNode()->GetComponentInChildren<Image>(true);
    }
    return m_graphicImage;
}

void CollectNpcGraphicController::SetSprite(Sprite npcSprite) {
    Image* image = GraphicImage();
    m_hasSprite = static_cast<bool>(npcSprite);
    if (image == nullptr) {
        return;
    }
    image->GetNode()->SetActive(m_hasSprite);
    if (m_hasSprite) {
        image->SetSprite(std::move(npcSprite));
    }
}

void CollectNpcGraphicController::SetColor(Color color) {
    if (Image* image = GraphicImage()) {
        image->SetColor(color);
    }
}

void CollectNpcGraphicController::SetMaterial(Material material) {
    if (Image* image = GraphicImage()) {
        image->SetMaterial(material);
    }
}

} // namespace Vektal
