/*
 * The view that turns a villager's state into animation is driven here through its setters and
 * judged by the clip that plays or the parameter that the animator holds. Walker builds a complete
 * figure, while other tests leave out the animator or its controller to show that the view bears
 * it. The view also serves decorations made of plain sprites, and a second controller for still
 * pictures is tested last. Clips change only as time runs, so their checks step the clock first.
 */
#include "Blimks/Characters/CollectNpcAnimController.h"

#include "engine/Animation/Animator.h"
#include "engine/Render/Image.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Skeleton/Skeleton.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

class CollectNpcAnimControllerTest : public EngineTest {
protected:
    /// A Blimk on the village's walker, as the loader leaves one.
    CollectNpcAnimController* Walker() {
        auto* view = Build("CollectNpcAnimController: {}")->GetComponent<CollectNpcAnimController>();
        // The figure hangs under the view's node, and the view gets the skeleton together with the
        // animator controller that is to drive it.
        Node* figure = Build("{ Skeleton: { data: Characters/Brusk_SkeletonData }, Animator: {} }", view->GetNode());
        view->SetSkeletonAnimator(figure->GetComponent<Skeleton>(),
                                  Resources::Load<AnimatorController>("Characters/Village/Walker"));
        return view;
    }
};

TEST_F(CollectNpcAnimControllerTest, TheWalkerFacesTheWayItGoesAndComesBackToRest) {
    CollectNpcAnimController* view = Walker();
    // Each call lets 0.3 seconds pass before it looks, so that the animator can change state. With
    // no track playing the answer is false.
    const auto plays = [&](std::string_view clip) {
        RunSeconds(0.3);
        const TrackEntry* entry = view->SkeletonAnimator()->Tracks().Current();
        return entry != nullptr && entry->Name() == clip;
    };
    EXPECT_TRUE(plays("Idle"));

    view->SetWalking(true);
    // A negative x picks the left clips and a positive y the back ones, so (-0.5, 0.5) gives
    // WalkBackLeft.
    const std::array<std::pair<Vec2, std::string_view>, 4> ways{{{{0.5f, -0.5f}, "Walk"},
                                                                 {{-0.5f, 0.5f}, "WalkBackLeft"},
                                                                 {{0.5f, 0.5f}, "WalkBack"},
                                                                 {{-0.5f, -0.5f}, "WalkLeft"}}};
    for (const auto& [direction, clip] : ways) {
        view->SetDirection(direction);
        EXPECT_TRUE(plays(clip)) << clip;
    }
    // Walking is still on at this point, so the lift has to win over it.
    view->SetPickedUp(true);
    EXPECT_TRUE(plays("PickedUp")) << "being lifted stops the walk";
    view->SetPickedUp(false);
    view->SetWalking(false);
    EXPECT_TRUE(plays("Idle"));

    view->SetCelebrating(true);
    EXPECT_TRUE(plays("Cheer"));
    view->SetCelebrating(false);
    view->DoAnimation("Wave");
    EXPECT_TRUE(plays("Wave"));
    RunSeconds(2);
    EXPECT_TRUE(plays("Idle")) << "a wave is played once";
    // The name asked for is not always the clip's name: Happy plays the clip Hit.
    view->DoAnimation("Happy");
    EXPECT_TRUE(plays("Hit"));
    EXPECT_TRUE(view->IsWalking() == false && view->PickedUp() == false);
}

TEST_F(CollectNpcAnimControllerTest, TheDirectionGoesToTheAnimatorAsAQuadrant) {
    // The last two entries settle the zeros: an x of 0 counts as right and a y of 0 as not up, so
    // both (0, 0) and (1, 0) give 1.
    const std::array<std::pair<Vec2, int>, 6> quadrants{
        {{{0.5f, -0.5f}, 1}, {{-0.5f, -0.5f}, 4}, {{-0.5f, 0.5f}, 2}, {{0.5f, 0.5f}, 3}, {{0, 0}, 1}, {{1, 0}, 1}}};
    for (const auto& [direction, code] : quadrants) {
        EXPECT_EQ(CollectNpcAnimController::GetDirectionIntegerForAnimator(direction), code);
    }

    CollectNpcAnimController* view = Walker();
    Animator* animator = view->GetAnimator();
    view->SetDirection({-1, 0});
    EXPECT_EQ(animator->GetInteger("Direction"), 4);
    // A value of 3 is put in behind the view's back. Had the view written again for the same
    // direction, it would be back at 4.
    animator->SetInteger("Direction", 3);
    view->SetDirection({-1, 0});
    EXPECT_EQ(animator->GetInteger("Direction"), 3) << "the same direction again is ignored";
    // Even so small a change in y counts as a new direction, and being above zero it moves the
    // code from 4 to 2.
    view->SetDirection({-1, 0.0001f});
    EXPECT_EQ(animator->GetInteger("Direction"), 2);
}

TEST_F(CollectNpcAnimControllerTest, ParametersThatTheAnimatorLacksAreLeftAlone) {
    auto* view = Build("CollectNpcAnimController: {}")->GetComponent<CollectNpcAnimController>();
    EXPECT_FALSE(view->IsWalking() || view->PickedUp() || view->IsCelebrating()) << "no animator reads as false";
    // With no animator yet, both calls must simply pass.
    view->SetWalking(true);
    view->DoAnimation("Wave");

    Node* figure = Build(R"({ Skeleton: { data: Characters/Brusk_SkeletonData }, Animator: {} })", view->GetNode());
    view->SetSkeletonAnimator(figure->GetComponent<Skeleton>(), nullptr);
    Animator* animator = view->GetAnimator();
    // The controller arrives after the view was set up with none, so the view has to find the
    // parameters of a controller given later.
    animator->SetController(Resources::Load<AnimatorController>("Characters/Village/Walker"));
    EXPECT_TRUE(animator->HasParameter("RequestFulfilled"));
    view->SetCelebrating(true);
    EXPECT_TRUE(view->IsCelebrating());
    view->DoAnimation("Somersault");
    EXPECT_EQ(Logged("Somersault"), 0) << "a trigger that it lacks is passed over in silence";
}

TEST_F(CollectNpcAnimControllerTest, ADecorationSortsTintsAndSwapsItsLooks) {
    Node* node = Build(R"(
CollectNpcAnimController: {}
children:
  Sprite: { SpriteRenderer: { sprite: Village/Placeholder } }
  ToolboxSprite: { active: false, SpriteRenderer: { sprite: Village/Toolbox } }
  Later: { active: false, SpriteRenderer: { sprite: Village/Toolbox } }
)");
    auto* view = node->GetComponent<CollectNpcAnimController>();
    view->SetViews(node->Find("Sprite"), node->Find("ToolboxSprite"));
    view->ShowToolboxView();
    // The toolbox is shown on top of the normal look and does not replace it.
    EXPECT_TRUE(node->Find("Sprite")->IsActiveSelf() && node->Find("ToolboxSprite")->IsActiveSelf());
    view->ShowNormalView();
    EXPECT_FALSE(node->Find("ToolboxSprite")->IsActiveSelf());

    // This first call makes the view gather its renderers while Later is still hidden; the 9 then
    // reaches only those.
    view->SetSortingOrder(7);
    node->Find("Later")->SetActive(true);
    view->SetSortingOrder(9);
    EXPECT_EQ(node->Find("Sprite")->GetComponent<SpriteRenderer>()->SortingOrder(), 9);
    EXPECT_EQ(node->Find("Later")->GetComponent<SpriteRenderer>()->SortingOrder(), 0)
        << "a renderer shown later is not among those found at first";

    view->SetColor(Color{1, 0, 0, 1});
    EXPECT_EQ(node->Find("Sprite")->GetComponent<SpriteRenderer>()->GetColor(), (Color{1, 0, 0, 1}));
    // The tint above reached the sprite, but this alpha must not: it stays at 1.
    view->SetAlpha(0);
    EXPECT_EQ(node->Find("Sprite")->GetComponent<SpriteRenderer>()->GetColor().a, 1) << "only a skeleton fades";
}

TEST_F(CollectNpcAnimControllerTest, AStillPictureIsHiddenWithoutASprite) {
    Node* node = Build(R"(
CollectNpcGraphicController: { m_hasSprite: false }
children:
  Picture: { Image: {} }
)");
    auto* graphic = node->GetComponent<CollectNpcGraphicController>();
    Node* picture = node->Find("Picture");
    EXPECT_FALSE(picture->IsActiveSelf()) << "it wakes hidden when it has no sprite";
    graphic->SetSprite(Sprite::Find("Characters/Portraits/Velvina"));
    EXPECT_TRUE(picture->IsActiveSelf() && graphic->HasSprite());
    EXPECT_EQ(picture->GetComponent<Image>()->GetSprite().Id(), "Characters/Portraits/Velvina");
    // An empty sprite both hides the picture and clears the flag, which brings back the state it
    // woke in.
    graphic->SetSprite({});
    EXPECT_FALSE(picture->IsActiveSelf() || graphic->HasSprite());
}

} // namespace
} // namespace Vektal
