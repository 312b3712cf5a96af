#include "engine/Render/Gpu/Damage.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vektal {
namespace {

constexpr Damage::Setup Usual{.size = {1000, 1000}, .background = {0, 0, 1}};

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

bool SharePixels(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Twenty small shapes spread over the screen, each with a key of its own.
std::vector<Damage::Mark> Scattered() {
    std::vector<Damage::Mark> marks;
    for (int i = 0; i < 20; ++i) {
        const Vec2 corner{(i % 5) * 200 + 30.5f, (i / 5) * 250 + 40.25f};
        marks.push_back({.key = static_cast<std::uint64_t>(i + 1), .seen = {corner, corner + Vec2(45, 30)}});
    }
    return marks;
}

/// Each part in whole pixels, none sharing a pixel with another, and each of those rectangles, with a pixel round it
/// within the screen, inside one of them.
void ExpectHeld(std::span<const Rect> parts, const std::vector<Rect>& changed) {
    EXPECT_LE(parts.size(), Damage::MostParts);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(glm::floor(parts[i].min), parts[i].min);
        EXPECT_EQ(glm::floor(parts[i].max), parts[i].max);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(SharePixels(parts[i], parts[j])) << i << " and " << j;
        }
    }
    for (const Rect& rect : changed) {
        const Rect grown{glm::max(rect.min - 1.0f, Vec2(0)), glm::min(rect.max + 1.0f, Usual.size)};
        EXPECT_TRUE(std::ranges::any_of(parts, [&](const Rect& part) { return Encloses(part, grown); }))
            << rect.min.x << "," << rect.min.y;
    }
}

TEST(DamageTest, WhatChangedIsHeldInAFewPartsApartAndWhatDidNotIsLeft) {
    Damage damage;
    std::vector<Damage::Mark> marks = Scattered();
    const std::vector<Rect> screen{{Vec2(0), Usual.size}};
    // With nothing to go by, and again once told to forget, all of it.
    ExpectHeld(damage.Find(marks, Usual), screen);
    EXPECT_TRUE(damage.Find(marks, Usual).empty());
    damage.Forget();
    ExpectHeld(damage.Find(marks, Usual), screen);

    // Changed shapes far apart, where each one shape was and is now.
    std::vector<Damage::Mark> moved = marks;
    std::vector<Rect> changed;
    for (const std::size_t i : {0U, 7U, 13U, 19U, 4U, 15U}) {
        moved[i].key += 100;
        moved[i].seen.min += Vec2(3, 2);
        moved[i].seen.max += Vec2(3, 2);
        changed.push_back(marks[i].seen);
        changed.push_back(moved[i].seen);
    }
    ExpectHeld(damage.Find(moved, Usual), changed);
    EXPECT_GT(damage.Share(), 0);
    EXPECT_LT(damage.Share(), Damage::WholeShare);

    // One shape come between the others, and then gone: only where it is or was, though all behind it moved up.
    std::vector<Damage::Mark> more = moved;
    const Rect come{{500, 500}, {560, 540}};
    more.insert(more.begin() + 10, {.key = 999, .seen = come});
    std::span<const Rect> parts = damage.Find(more, Usual);
    ExpectHeld(parts, {come});
    EXPECT_EQ(parts.size(), 1);
    EXPECT_LT(damage.Share(), 0.01f);
    parts = damage.Find(moved, Usual);
    ExpectHeld(parts, {come});
    EXPECT_EQ(parts.size(), 1);

    // A shape that is hidden needs nothing drawn when it changes.
    std::vector<Damage::Mark> hidden = moved;
    hidden[3].seen = {};
    damage.Find(hidden, Usual);
    hidden[3].key += 100;
    EXPECT_TRUE(damage.Find(hidden, Usual).empty());

    // Another background, or most of the screen changed: all of it.
    Damage::Setup other = Usual;
    other.background = {1, 0, 0};
    ExpectHeld(damage.Find(hidden, other), screen);
    std::vector<Damage::Mark> large = hidden;
    large[5].seen = {{0, 0}, {900, 800}};
    large[5].key += 100;
    ExpectHeld(damage.Find(large, other), screen);
    EXPECT_EQ(damage.Share(), 1);
}

TEST(DamageTest, MostOfTheScreenChangedIsDrawnAloneWhereItHoldsLittleOfWhatTheFrameFills) {
    // What stands over the top third stays; a pane over the rest changes, two thirds of the screen.
    const auto frame = [](std::uint64_t pane, Rect panes = {{0, 0}, {1000, 650}}) {
        return std::vector<Damage::Mark>{{.key = 1, .seen = {{0, 700}, {1000, 1000}}}, {.key = pane, .seen = panes}};
    };
    const Rect pane{{0, 0}, {1000, 650}};
    const std::vector<Rect> screen{{Vec2(0), Usual.size}};
    float filled = 0;
    int asked = 0;
    const Damage::FillShare share = [&](std::span<const Rect> parts) {
        ++asked;
        EXPECT_EQ(parts.size(), 1);
        return filled;
    };
    Damage damage;
    damage.Find(frame(10), Usual, share);
    // Where what stays costs twice as much to fill as the pane, only the pane is drawn.
    filled = 0.35f;
    ExpectHeld(damage.Find(frame(11), Usual, share), {pane});
    EXPECT_GT(damage.Share(), Damage::WholeShare);
    EXPECT_LT(damage.Share(), 1);
    // Where the pane is most of what is filled, all of it.
    filled = 0.7f;
    ExpectHeld(damage.Find(frame(12), Usual, share), screen);
    EXPECT_EQ(damage.Share(), 1);
    // With all of the screen changed there is nothing to weigh.
    asked = 0;
    ExpectHeld(damage.Find(frame(13, {{0, 0}, {1000, 1000}}), Usual, share), screen);
    EXPECT_EQ(asked, 0);
}

TEST(DamageTest, OfAShapeKnownPieceByPieceOnlyThePiecesThatChangedAreDrawnAnew) {
    // Twelve sparks of one shape spread over the screen, among the scattered shapes.
    const auto sparks = [](int count, int moved, Vec2 by) {
        std::vector<Damage::Piece> pieces;
        for (int i = 0; i < count; ++i) {
            const Vec2 corner = Vec2((i % 4) * 250 + 110.5f, (i / 4) * 300 + 160.5f) + (i == moved ? by : Vec2(0));
            pieces.push_back({.key = static_cast<std::uint64_t>(1000 + i) + (i == moved ? 7 : 0),
                              .seen = {corner, corner + Vec2(10, 10)}});
        }
        return pieces;
    };
    const std::vector<Damage::Piece> still = sparks(12, -1, {});
    const auto frame = [&](std::span<const Damage::Piece> pieces, std::uint64_t key, std::uint64_t setting) {
        std::vector<Damage::Mark> marks = Scattered();
        marks.insert(marks.begin() + 10,
                     {.key = key, .seen = {{110, 160}, {870, 780}}, .setting = setting, .pieces = pieces});
        return marks;
    };
    const std::vector<Damage::Mark> before = frame(still, 500, 1);

    const std::vector<Damage::Piece> oneMoved = sparks(12, 5, {4, 3});
    const std::vector<Damage::Piece> oneGone(still.begin() + 1, still.end());
    std::vector<Damage::Mark> cameAndChanged = before;
    cameAndChanged.insert(cameAndChanged.begin() + 2, {.key = 77, .seen = {{600, 600}, {620, 630}}});
    cameAndChanged[20].key += 100;
    std::vector<Damage::Mark> twelveMoved = before;
    std::vector<Rect> twelve;
    for (std::size_t i = 0; i < 12; ++i) {
        Damage::Mark& mark = twelveMoved[i < 10 ? i : i + 1];
        twelve.push_back(mark.seen);
        mark.key += 100;
        mark.seen = {mark.seen.min + Vec2(3, 2), mark.seen.max + Vec2(3, 2)};
        twelve.push_back(mark.seen);
    }
    struct Case {
        const char* change;
        std::vector<Damage::Mark> marks;
        std::vector<Rect> held;
        /// The most of the screen drawn anew.
        float most;
    };
    const std::vector<Case> cases{
        {"one spark moved", frame(oneMoved, 501, 1), {still[5].seen, oneMoved[5].seen}, 0.001f},
        {"the first spark gone", frame(oneGone, 502, 1), {still[0].seen}, 0.001f},
        {"the sparks drawn with another picture", frame(still, 503, 2), {{{110, 160}, {870, 780}}}, 1},
        {"a shape come before them, and one after them changed",
         cameAndChanged,
         {{{600, 600}, {620, 630}}, before[19].seen},
         0.005f},
        // Each joined with nothing but its own old place: 51 by 35 pixels.
        {"twelve shapes far apart moved", twelveMoved, twelve, 12 * 51 * 35 / 1e6f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        Damage damage;
        damage.Find(before, Usual);
        ExpectHeld(damage.Find(each.marks, Usual), each.held);
        EXPECT_LE(damage.Share(), each.most + 1e-6f);
    }
}

} // namespace
} // namespace Vektal
