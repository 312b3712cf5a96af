/*
 * Checks casts, overlaps and point tests against colliders built from text, and the motion of a
 * body. The queries run straight after a collider is built, disabled, moved or destroyed, with no
 * frame in between, so they must see the scene as it is at that moment. Only the body needs frames
 * to run.
 */
#include "engine/Physics/Physics.h"

#include "engine/Physics/Body.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using PhysicsTest = EngineTest;

constexpr float Tolerance = 1e-4f;

TEST_F(PhysicsTest, ACastStopsWhereTheCircleFirstTouches) {
    struct Case {
        const char* what;
        const char* shape;
        Vec2 origin;
        Vec2 direction;
        // Where the centre of the cast circle is at the touch, not the point touched; empty where
        // the cast must miss.
        std::optional<Vec2> centroid;
    };
    const char* ball = "{at: [0, 5], CircleCollider: {radius: 0.5}}";
    const char* box = "{at: [0, 5], BoxCollider: {size: [2, 2]}}";
    // The cast circle has radius 0.5, so it touches the ball when the centres are 1 apart:
    // glancing at x = 0.6, that is 0.8 below the ball, at y = 4.2. Round a box's corner at (1, 4),
    // x = 1.3 leaves 0.4 of height, so y = 3.6. A circle that starts inside hits where it stands,
    // but one that only touches and moves away does not hit.
    const std::vector<Case> cases{
        {"head on, direction not of length 1", ball, {0, 0}, {0, 3}, Vec2(0, 4)},
        {"glancing", ball, {0.6f, 0}, {0, 1}, Vec2(0.6f, 4.2f)},
        {"passing by", ball, {1.001f, 0}, {0, 1}, std::nullopt},
        {"behind", ball, {0, 0}, {0, -1}, std::nullopt},
        {"starting inside", ball, {0, 4.5f}, {0, -1}, Vec2(0, 4.5f)},
        {"touching and leaving", ball, {0, 4}, {0, -1}, std::nullopt},
        {"scaled and offset",
         "{at: [0, 5], scale: 2, CircleCollider: {offset: [0, 1]}}",
         {0, 0},
         {0, 1},
         Vec2(0, 5.5f)},
        {"a box's side", box, {-4, 2.5f}, {1, 1}, Vec2(-1.5f, 5)},
        {"a box's corner", box, {1.3f, 0}, {0, 1}, Vec2(1.3f, 3.6f)},
        {"just outside the round corner", box, {0.4f, 2.6f}, {1, 1}, std::nullopt},
        {"leaving a box's side", box, {1.5f, 5}, {1, 1}, std::nullopt},
        {"starting in a box", box, {0, 5}, {1, 0}, Vec2(0, 5)},
        {"a turned box",
         "{at: [0, 5], rotation: 90, scale: [2, 1], BoxCollider: {size: [2, 1]}}",
         {0, 0},
         {0, 1},
         Vec2(0, 2.5f)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Node* shape = Build(test.shape);
        const auto hit = Physics::CircleCast(test.origin, 0.5f, test.direction);
        ASSERT_EQ(hit.has_value(), test.centroid.has_value());
        if (hit) {
            EXPECT_LT(glm::distance(hit->centroid, *test.centroid), Tolerance);
        }
        // Left in place, the shape would be hit by the casts of the next cases.
        DestroyImmediate(shape);
    }
}

TEST_F(PhysicsTest, ACastKeepsTheNearestHitsOnItsLayersAndSeesChangesAtOnce) {
    // The children stand out of order, so the names come out sorted only if the hits are sorted by
    // distance. The wall is nearest of all, but its layer is not in the mask.
    Node* board = Build(R"(
layer: 8
children:
  D: { at: [0, 8], CircleCollider: {} }
  B: { at: [0, 4], CircleCollider: {} }
  Wall: { at: [0, 1], layer: 11, BoxCollider: {} }
  C: { at: [0, 6], CircleCollider: {} }
  A: { at: [0, 2], CircleCollider: {} }
)");
    const auto cast = [](float distance) {
        // Room for three of the four balls, so the farthest must be dropped whatever the order in
        // which they are found.
        std::array<CastHit, 3> buffer;
        std::string names;
        for (const CastHit& hit : Physics::CircleCast({0, 0}, 0.5f, {0, 1}, buffer, distance, Physics::MaskOf(8))) {
            names += hit.node->Name();
        }
        return names;
    };
    EXPECT_EQ(cast(Physics::Unlimited), "ABC");
    // B is touched after exactly 3 units, 4 less the two radii, so the limit itself still counts.
    EXPECT_EQ(cast(3), "AB");

    board->Find("B")->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(cast(Physics::Unlimited), "ACD");
    board->Find("A")->SetActive(false);
    DestroyImmediate(board->Find("D"));
    EXPECT_EQ(cast(Physics::Unlimited), "C");
    board->Translate({2, 0});
    EXPECT_EQ(cast(Physics::Unlimited), "");
}

TEST_F(PhysicsTest, OverlapsAndPointTests) {
    auto* ball = Build("{at: [3, 0], CircleCollider: {}}")->GetComponent<Collider>();
    auto* box = Build("{BoxCollider: {size: [4, 2]}}")->GetComponent<Collider>();

    // Ball and box are both 0.25 away from this point, so a radius of 0.3 reaches both and 0.2
    // neither.
    EXPECT_EQ(Physics::OverlapCircle({2.25f, 0}, 0.3f), (std::vector{ball, box}));
    EXPECT_TRUE(Physics::OverlapCircle({2.25f, 0}, 0.2f).empty());
    EXPECT_EQ(Physics::OverlapPoint({3.4f, 0}), ball);
    EXPECT_TRUE(box->OverlapsPoint({1.9f, -0.9f}));
    EXPECT_FALSE(box->OverlapsPoint({1.9f, -1.1f}));
    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapsPoint({0, 0}));
}

TEST_F(PhysicsTest, ABodyIsPushedOnceAndThenFalls) {
    Node* node = Build("{Body: {gravityScale: 0.5}}");
    auto* body = node->GetComponent<Body>();
    body->AddForce({100, 0});
    body->AddTorque(10);
    RunFrames(60);
    // The push lasts one step, and the speed gained there carries the body 2 units in the second;
    // a force kept up would take it much farther.
    EXPECT_NEAR(node->Position().x, 2, 0.001f);
    // Half of gravity for one second: g * 0.5 / 2 = g / 4.
    EXPECT_NEAR(node->Position().y, Physics::Gravity.y / 4, 0.001f);
    EXPECT_NEAR(node->Rotation(), 91.7f, 0.1f);

    // Switching the node off also takes away the body's speed.
    node->SetActive(false);
    EXPECT_EQ(body->Velocity(), Vec2(0));
}

} // namespace
} // namespace Vektal
