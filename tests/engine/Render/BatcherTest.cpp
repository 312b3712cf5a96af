#include "engine/Render/Gpu/Batcher.h"

#include "engine/Render/Texture.h"

#include <gtest/gtest.h>

#include <array>

namespace Vektal {
namespace {

constexpr Vec2 Screen{1000, 1000};
constexpr std::array<std::uint16_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

/// Of the batches that draw that picture, the area of their triangles inside `rect`.
float DrawnArea(const Batcher& batcher, const Texture* picture, const Rect& rect) {
    // The part of a triangle inside an upright rectangle, cut by each of its four sides in turn.
    const auto clipped = [&](std::vector<Vec2> polygon) {
        for (int side = 0; side < 4; ++side) {
            const int axis = side % 2;
            const float limit = side < 2 ? rect.min[axis] : rect.max[axis];
            const auto inside = [&](Vec2 point) { return side < 2 ? point[axis] >= limit : point[axis] <= limit; };
            std::vector<Vec2> kept;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vec2 a = polygon[i];
                const Vec2 b = polygon[(i + 1) % polygon.size()];
                if (inside(a)) {
                    kept.push_back(a);
                }
                if (inside(a) != inside(b)) {
                    kept.push_back(a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis])));
                }
            }
            polygon = std::move(kept);
        }
        float twice = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        return std::abs(twice) / 2;
    };
    float area = 0;
    for (const Batch& batch : batcher.Batches()) {
        if (batch.picture != picture) {
            continue;
        }
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            std::vector<Vec2> triangle;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                triangle.push_back(batcher.Vertices()[batch.indices[i + corner]].position);
            }
            area += clipped(triangle);
        }
    }
    return area;
}

void AddQuad(Batcher& batcher, const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    const std::array corners{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
    const std::array uvs{uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
    const std::span<BatchVertex> added = batcher.Add(texture, corners.size(), QuadIndices);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        added[i] = {corners[i], uvs[i], Vec2(0), Premultiplied(color)};
    }
}

/// A framed panel as an image with borders draws it: nine quads, row by row from the bottom left, as one shape.
void AddFramedPanel(Batcher& batcher, const Texture& picture, const Rect& rect, float border) {
    const std::array cuts{rect.min, rect.min + border, rect.max - border, rect.max};
    const float edge = border / rect.Size().x;
    const std::array<Vec2, 4> uvs{Vec2(0), Vec2(edge), Vec2(1 - edge), Vec2(1)};
    batcher.BeginShape({Vec2(0), Screen});
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            AddQuad(batcher, &picture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, Color::White());
        }
    }
}

TEST(BatcherTest, AFramedPanelIsDrawnOnlyWhereTheOpaqueCardsOnItLeaveItToShow) {
    // The panel's picture is opaque but for a clear rim a hundredth of its size wide; "solid" is opaque everywhere,
    // "holed" nowhere.
    Texture panel;
    Texture solid;
    Texture holed;
    Texture button;
    const Batcher::OpaqueTest opaque = [&](const Texture& texture, const Rect& uv) {
        constexpr Rect inside{Vec2(0.01f), Vec2(0.99f)};
        return &texture == &solid || (&texture == &panel && inside.Contains(uv.min) && inside.Contains(uv.max));
    };
    const Rect panelRect{Vec2(100), Vec2(900)};
    // Two cards, one above the other; what lies under one but for the edge that the rounding of pixels may leave.
    const std::array cards{Rect{{300, 250}, {700, 450}}, Rect{{300, 550}, {700, 750}}};
    const auto under = [](const Rect& card) { return Rect{card.min + 1.0f, card.max - 1.0f}; };
    const float cardArea = under(cards[0]).Size().x * under(cards[0]).Size().y;
    const float panelArea = panelRect.Size().x * panelRect.Size().y;
    // Under the panel's left side, across the frame and its middle.
    const Rect behind{{120, 450}, {190, 550}};

    struct Case {
        std::string_view what;
        const Texture* texture;
        /// Of the cards; at 0 there are none.
        float alpha;
        /// How much of the panel is drawn under each.
        float middleUnderCard;
    };
    const std::vector<Case> cases{{"under opaque cards", &solid, 1, 0},
                                  {"under cards of plain colour", nullptr, 1, 0},
                                  {"under cards half seen", &solid, 0.5f, cardArea},
                                  {"under cards with clear pixels", &holed, 1, cardArea},
                                  {"with no cards on it", nullptr, 0, cardArea}};
    Batcher batcher;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        batcher.BeginFrame(Screen);
        batcher.BeginShape({Vec2(0), Screen});
        AddQuad(batcher, &button, behind, {Vec2(0), Vec2(1)}, Color::White());
        AddFramedPanel(batcher, panel, panelRect, 100);
        for (const Rect& card : cards) {
            if (each.alpha > 0) {
                batcher.BeginShape({Vec2(0), Screen});
                AddQuad(batcher, each.texture, card, {Vec2(0), Vec2(1)}, Color::White().WithAlpha(each.alpha));
            }
        }
        batcher.EndFrame(opaque);
        for (const Rect& card : cards) {
            EXPECT_NEAR(DrawnArea(batcher, &panel, under(card)), each.middleUnderCard, 0.5);
        }
        // No piece of it is left out elsewhere, and none is drawn twice.
        EXPECT_NEAR(DrawnArea(batcher, &panel, panelRect), panelArea - 2 * (cardArea - each.middleUnderCard), 0.5);
        // What lies wholly under the panel's frame and middle together is not drawn, though neither hides it alone.
        EXPECT_EQ(DrawnArea(batcher, &button, behind), 0);
    }
}

TEST(BatcherTest, ALargePictureOpaqueAlongOneSideHidesWhatLiesUnderThatBand) {
    // A far layer in front of a sky, its picture opaque only where the test below says.
    Texture sky;
    Texture far;
    const Rect farRect{{0, 0}, {1000, 600}};
    struct Case {
        std::string_view what;
        /// Of the far layer's picture, in texture coordinates.
        Rect opaquePart;
        /// Of the screen, what the sky is not drawn on.
        Rect hidden;
    };
    const std::vector<Case> cases{{"along its foot", {{0, 0}, {1, 0.5f}}, {{1, 1}, {999, 299}}},
                                  {"along its left side", {{0, 0}, {0.8f, 1}}, {{1, 1}, {749, 599}}},
                                  {"nowhere", {}, {}}};
    Batcher batcher;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Batcher::OpaqueTest opaque = [&](const Texture& texture, const Rect& uv) {
            return &texture == &far && HasArea(each.opaquePart) && each.opaquePart.Contains(uv.min) &&
                   each.opaquePart.Contains(uv.max);
        };
        batcher.BeginFrame(Screen);
        batcher.BeginShape({Vec2(0), Screen});
        AddQuad(batcher, &sky, {Vec2(0), Screen}, {Vec2(0), Vec2(1)}, Color::White());
        batcher.BeginShape({Vec2(0), Screen});
        AddQuad(batcher, &far, farRect, {Vec2(0), Vec2(1)}, Color::White());
        batcher.EndFrame(opaque);
        const float hiddenArea = HasArea(each.hidden) ? each.hidden.Size().x * each.hidden.Size().y : 0;
        EXPECT_NEAR(DrawnArea(batcher, &sky, {Vec2(0), Screen}), Screen.x * Screen.y - hiddenArea, 0.5);
        if (HasArea(each.hidden)) {
            EXPECT_EQ(DrawnArea(batcher, &sky, each.hidden), 0);
        }
        // The far layer itself is drawn whole.
        EXPECT_NEAR(DrawnArea(batcher, &far, farRect), farRect.Size().x * farRect.Size().y, 0.5);
    }
}

TEST(BatcherTest, AShapeJoinsTheEarliestBatchOfItsPictureOnlyWhenNothingDrawnSinceOverlapsIt) {
    Texture a;
    Texture b;
    struct Shape {
        const Texture* texture;
        std::vector<Rect> quads;
        Rect clip{Vec2(0), Screen};
    };
    struct Case {
        std::string_view what;
        std::vector<Shape> shapes;
        /// Of each batch in the order drawn, its picture and how many quads it draws.
        std::vector<std::pair<const Texture*, std::size_t>> batches;
    };
    const Rect first{{0, 0}, {100, 100}};
    const Rect between{{103, 0}, {200, 100}};
    const std::vector<Case> cases{
        {"far apart", {{&a, {first}}, {&b, {between}}, {&a, {{{0, 300}, {100, 400}}}}}, {{&a, 2}, {&b, 1}}},
        {"overlapping what is between",
         {{&a, {first}}, {&b, {between}}, {&a, {{{150, 50}, {250, 150}}}}},
         {{&a, 1}, {&b, 1}, {&a, 1}}},
        // Within a few pixels of what is between, as a text beside a button.
        {"close by", {{&a, {first}}, {&b, {between}}, {&a, {{{203, 0}, {300, 100}}}}}, {{&a, 2}, {&b, 1}}},
        {"touching what is between",
         {{&a, {first}}, {&b, {between}}, {&a, {{{200, 0}, {300, 100}}}}},
         {{&a, 1}, {&b, 1}, {&a, 1}}},
        // Between the far-apart quads of one shape, as sparks round a picture.
        {"in a gap of what is between",
         {{&a, {first}}, {&b, {{{0, 400}, {50, 450}}, {{950, 400}, {1000, 450}}}}, {&a, {{{400, 400}, {500, 450}}}}},
         {{&a, 2}, {&b, 2}}},
        // What is between reaches there, but its clip does not.
        {"beside the clip of what is between",
         {{&a, {first}}, {&b, {{{103, 0}, {400, 100}}}, {{0, 0}, {150, 1000}}}, {&a, {{{200, 0}, {300, 100}}}}},
         {{&a, 2}, {&b, 1}}},
    };
    Batcher batcher;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        batcher.BeginFrame(Screen);
        for (const Shape& shape : each.shapes) {
            batcher.BeginShape(shape.clip);
            for (const Rect& quad : shape.quads) {
                AddQuad(batcher, shape.texture, quad, {Vec2(0), Vec2(1)}, Color::White().WithAlpha(0.5f));
            }
        }
        batcher.EndFrame();
        std::vector<std::pair<const Texture*, std::size_t>> batches;
        for (const Batch& batch : batcher.Batches()) {
            batches.emplace_back(batch.picture, batch.indices.size() / QuadIndices.size());
            // Within a batch, quads keep the order in which they were added.
            for (std::size_t i = QuadIndices.size(); i < batch.indices.size(); i += QuadIndices.size()) {
                EXPECT_LT(batch.indices[i - QuadIndices.size()], batch.indices[i]);
            }
        }
        EXPECT_EQ(batches, each.batches);
    }
}

TEST(BatcherTest, AShapeOfAPictureSampledFromAnotherLevelIsKeptApartFromThoseOfOneLevel) {
    // Apart from each other, each quad of one picture a shape. The level that the test tells of each is written in its
    // texture coordinates, as the GPU would choose it from their steps: -1 where the GPU chooses for each pixel, as for
    // one turned. Small quads take less than a hundredth of the screen.
    Texture picture;
    const Batcher::LevelTest level = [](const Texture&, std::span<const BatchVertex> vertices,
                                        std::span<const std::uint32_t> indices) -> std::optional<int> {
        const int told = static_cast<int>(std::lround(vertices[indices.front()].uv.x));
        return told >= 0 ? std::optional(told) : std::nullopt;
    };
    struct Quad {
        int level;
        bool small;
    };
    struct Case {
        std::string_view what;
        std::vector<Quad> quads;
        /// Each batch's level and its quads.
        std::vector<std::pair<int, std::size_t>> batches;
        bool told = true;
    };
    const std::vector<Case> cases{
        {"all of one level", {{1, false}, {1, false}, {1, true}}, {{1, 3}}},
        {"one turned among them", {{1, false}, {-1, false}, {1, false}}, {{1, 2}, {-1, 1}}},
        {"one at another scale", {{1, false}, {2, false}, {1, false}}, {{1, 2}, {2, 1}}},
        // It takes the same level among those for which the GPU chooses, and a draw call of its own would cost more.
        {"a small one of a level after one turned", {{-1, false}, {2, true}, {1, false}}, {{-1, 2}, {1, 1}}},
        {"a small one turned", {{1, false}, {-1, true}}, {{1, 1}, {-1, 1}}},
        {"with no levels told", {{1, false}, {-1, false}, {2, true}}, {{-1, 3}}, false},
    };
    Batcher batcher;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        batcher.BeginFrame(Screen);
        for (std::size_t i = 0; i < each.quads.size(); ++i) {
            const auto [told, small] = each.quads[i];
            const Vec2 corner(static_cast<float>(i % 3) * 330, static_cast<float>(i / 3) * 330);
            batcher.BeginShape({Vec2(0), Screen});
            AddQuad(batcher, &picture, {corner, corner + (small ? 50.0f : 300.0f)},
                    {Vec2(static_cast<float>(told), 0), Vec2(static_cast<float>(told), 1)}, Color::White());
        }
        batcher.EndFrame({}, each.told ? level : Batcher::LevelTest());
        std::vector<std::pair<int, std::size_t>> batches;
        for (const Batch& batch : batcher.Batches()) {
            batches.emplace_back(batch.level, batch.indices.size() / QuadIndices.size());
        }
        EXPECT_EQ(batches, each.batches);
    }
}

TEST(BatcherTest, APieceOfAShapeThatIsClearOrHiddenShowsNothingAndMovesUnseen) {
    // Of each frame, the pieces of the first shape: a red quad, a clear one and one under the opaque panel after it.
    const auto frame = [](Batcher& batcher, Vec2 moved) {
        batcher.BeginFrame(Screen);
        batcher.BeginShape({Vec2(0), Screen});
        AddQuad(batcher, nullptr, {{100, 100}, {150, 150}}, {}, {1, 0, 0});
        AddQuad(batcher, nullptr, {Vec2(300) + moved, Vec2(350) + moved}, {}, {1, 1, 1, 0});
        AddQuad(batcher, nullptr, {Vec2(650) + moved, Vec2(700) + moved}, {}, {0, 0, 1});
        batcher.AddPlainRect({{600, 600}, {900, 900}}, Color::White());
        batcher.EndFrame();
        const std::span<const Damage::Piece> pieces = batcher.Shapes().front().pieces;
        return std::vector(pieces.begin(), pieces.end());
    };
    Batcher batcher;
    const std::vector<Damage::Piece> before = frame(batcher, Vec2(0));
    const std::vector<Damage::Piece> after = frame(batcher, Vec2(20, 10));
    ASSERT_EQ(before.size(), 3);
    ASSERT_EQ(after.size(), 3);
    EXPECT_TRUE(HasArea(after[0].seen));
    EXPECT_EQ(after[0].key, before[0].key);
    for (const std::size_t unseen : {1U, 2U}) {
        EXPECT_FALSE(HasArea(before[unseen].seen)) << unseen;
        EXPECT_FALSE(HasArea(after[unseen].seen)) << unseen;
    }
    // Clear, it draws nothing wherever it goes; hidden, it changes what is hidden.
    EXPECT_EQ(after[1].key, before[1].key);
    EXPECT_NE(after[2].key, before[2].key);
}

} // namespace
} // namespace Vektal
