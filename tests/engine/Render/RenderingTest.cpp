#include "engine/Render/Rendering.h"

#include "engine/Data/Resources.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Gpu/Damage.h"
#include "engine/Render/Image.h"
#include "engine/Render/PictureWaits.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Texture.h"
#include "engine/Text/Text.h"
#include "tests/Support/EngineTest.h"

#include <array>
#include <functional>

namespace Vektal {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

class RenderingTest : public EngineTest {
protected:
    RenderingTest() { Screen::SetWindowSize(Screen::ReferenceSize / 4.0f); }

    /// `point` is in reference pixels from the centre, y up; the window is a quarter of the reference size unless a
    /// test sets another.
    static void ExpectColor(const Bitmap& shot, Vec2 point, Color expected, float referencePerPixel = 4) {
        const glm::ivec2 pixel = (Screen::ReferenceSize / 2.0f + Vec2(point.x, -point.y)) / referencePerPixel;
        const Color actual = shot.At(pixel.x, pixel.y);
        EXPECT_LT(
            glm::distance(Vec4(actual.r, actual.g, actual.b, actual.a), Vec4(expected.r, expected.g, expected.b, 1)),
            0.03)
            << "at " << point.x << "," << point.y << ": " << actual.r << " " << actual.g << " " << actual.b;
    }

    /// An atlas page of one pixel for each, with a sprite "Pages/NAME" on it; "Broken" is not a picture.
    static void AddPages(const std::vector<std::pair<std::string, Color>>& pages) {
        std::string index;
        for (const auto& [page, color] : pages) {
            const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
            const std::vector<std::uint8_t> pixel{byte(color.r), byte(color.g), byte(color.b), 255};
            Resources::AddText(fmt::format("Atlases/{}.png", page),
                               page == "Broken" ? "not a picture" : Bitmap{1, 1, pixel}.EncodePng());
            index += fmt::format("Pages/{0}\t{0}\t1\t1\t0\t0\t1\t1\t100\t100\t0.5\t0.5\t0\t0\t0\t0\t0\n", page);
        }
        Resources::AddText("Atlases/sprites.tsv", index);
    }

    /// Draws a frame, and waits for what it handed to other threads: how many frames a page takes to come is then the
    /// same however busy the machine is.
    static FrameStats DrawFrame() {
        const FrameStats stats = Rendering::DrawOffscreen();
        Rendering::AwaitLoading();
        return stats;
    }

    /// Draws frames until none lacks a page.
    static void DrawUntilLoaded() {
        constexpr int most = 100;
        int frames = 1;
        for (DrawFrame(); Rendering::PagesLoading() > 0 && frames < most; ++frames) {
            DrawFrame();
        }
        EXPECT_EQ(Rendering::PagesLoading(), 0U) << "pages still loading after " << most << " frames";
    }

    /// Draws frames until every page that the node shows is on the GPU.
    static void PrefetchWhole(const Node& node) {
        constexpr int most = 100;
        for (int frame = 0; Rendering::Prefetch(node) > 0 && frame < most; ++frame) {
            DrawFrame();
        }
        EXPECT_EQ(Rendering::Prefetch(node), 0U) << node.Name() << " still loading after " << most << " frames";
    }

    /// A page of its own for a sprite "Pages/NAME", red above and green below, with levels larger than a frame
    /// uploads ahead. Returns its line of the atlas index.
    static std::string AddBigPage(const std::string& name) {
        constexpr int side = 2048;
        Bitmap page{side, side, {}};
        page.pixels.reserve(std::size_t{side} * side * Bitmap::Channels);
        for (int row = 0; row < side; ++row) {
            const std::array<std::uint8_t, 4> pixel = row < side / 2 ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                                                                     : std::array<std::uint8_t, 4>{0, 255, 0, 255};
            for (int column = 0; column < side; ++column) {
                page.pixels.insert(page.pixels.end(), pixel.begin(), pixel.end());
            }
        }
        Resources::AddText(fmt::format("Atlases/{}.png", name), page.EncodePng());
        return fmt::format("Pages/{0}\t{0}\t{1}\t{1}\t0\t0\t{1}\t{1}\t400\t400\t0.5\t0.5\t0\t0\t0\t0\t0\n", name, side);
    }

    /// Red above and green below, by way of a PNG file's bytes.
    static Sprite Flag() {
        return Sprite::FromImage(
            Bitmap{1, 4, {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255}}.EncodePng());
    }
};

TEST_F(RenderingTest, BlendsMasksAndFills) {
    Build(R"(Camera: { clear: "#0000ff" })");
    Build(R"(
Canvas: {}
children:
  Half: { at: [-400, 800], size: 100, Image: { color: "#ff000080" } }
  Added: { at: [-200, 800], size: 100, Image: { color: "#ff0000", material: Additive } }
  Grey: { at: [0, 800], size: 100, Image: { color: "#00ff00", material: Grey } }
  Window: { at: [0, 500], size: 100, Mask: {}, children: { Wide: { size: [600, 100], Image: { color: "#00ff00" } } } }
  Bar: { at: [0, 200], size: [400, 100], Image: { type: Filled, fillAmount: 0.25 } }
  Dial: { at: [0, -300], size: 400, Image: { type: Filled, fillMethod: Radial, fillAmount: 0.3 } }
)");
    const Bitmap shot = Rendering::Capture();
    const std::vector<std::pair<Vec2, Color>> cases{{{-400, 800}, {0.5f, 0, 0.5f}},
                                                    {{-200, 800}, {1, 0, 1}},
                                                    {{0, 800}, {0.59f, 0.59f, 0.59f}},
                                                    {{0, 500}, Green},
                                                    {{100, 500}, Blue},
                                                    {{-150, 200}, {}},
                                                    {{-50, 200}, Blue},
                                                    {{180, -120}, {}},
                                                    {{180, -320}, {}},
                                                    {{100, -450}, Blue},
                                                    {{-100, -200}, Blue}};
    for (const auto& [point, color] : cases) {
        ExpectColor(shot, point, color);
    }
}

TEST_F(RenderingTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    Node* root = Build(R"(
Canvas: {}
children:
  Under: { size: 400, Image: { color: "#0000ff" } }
  Picture: { size: 300, Image: {} }
  Over: { size: [40, 300], Image: {} }
  Apart: { at: [0, 600], size: 100, Image: {} }
)");
    const Sprite flag = Flag();
    root->Find("Picture")->GetComponent<Image>()->SetSprite(flag);
    root->Find("Apart")->GetComponent<Image>()->SetSprite(flag.Region({0, 3}, {1, 1}));

    const Bitmap shot = Rendering::Capture();
    ExpectColor(shot, {180, 0}, Blue);
    ExpectColor(shot, {100, 120}, Red);
    ExpectColor(shot, {100, -120}, Green);
    ExpectColor(shot, {0, 120}, Color::White());
    ExpectColor(shot, {0, 600}, Green);
    EXPECT_EQ(Rendering::DrawOffscreen().drawCalls, 3);
}

TEST_F(RenderingTest, WhatAnOpaqueRectangleHidesIsLeftOutWithThePictureUnchanged) {
    // Over a ground of two colours: pictures, some of them under the panel and some at its edge, a dimmer, the panel,
    // and something on the panel.
    Node* root = Build(R"(
Canvas: {}
children:
  Ground: { anchor: stretch, Image: {} }
  Under: { children: { A: { at: [-100, 300], size: 80, Image: { color: "#ff0000" } }, B: { at: [100, -300], size: 80, Image: {} }, C: { at: [0, 0], size: [160, 40], Image: { color: "#00ff0080" } } } }
  Edge: { at: [300, 0], size: 120, Image: { color: "#ffff00" } }
  Dimmer: { anchor: stretch, Image: { color: "#00000080" } }
  Panel: { size: [600, 1200], CanvasGroup: {}, Image: {} }
  Label: { size: [200, 60], Image: { color: "#0000ff" } }
)");
    const Sprite flag = Flag();
    root->Find("Ground")->GetComponent<Image>()->SetSprite(flag);
    root->Find("Under/B")->GetComponent<Image>()->SetSprite(flag.Region({0, 3}, {1, 1}));
    const Sprite opaque = Sprite::FromBitmap(Bitmap{2, 1, {200, 180, 40, 255, 20, 90, 160, 255}});
    const Sprite holed = Sprite::FromBitmap(Bitmap{2, 1, {200, 180, 40, 255, 20, 90, 160, 0}});
    auto* panel = root->Find("Panel")->GetComponent<Image>();
    struct Case {
        std::string_view what;
        Sprite sprite;
        Color color;
        float groupAlpha;
        bool hides;
    };
    const std::vector<Case> cases{{"plain", {}, Color::White(), 1, true},
                                  {"an opaque picture", opaque, Color::White(), 1, true},
                                  {"plain, half seen", {}, Color{1, 1, 1, 0.5f}, 1, false},
                                  {"a picture with a clear pixel", holed, Color::White(), 1, false},
                                  {"under a group half seen", {}, Color::White(), 0.5f, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        panel->SetSprite(each.sprite);
        panel->SetColor(each.color);
        root->Find("Panel")->GetComponent<CanvasGroup>()->SetAlpha(each.groupAlpha);
        // Opacity is known of pictures on the GPU.
        Rendering::DrawOffscreen();
        Rendering::SetHidingUnseen(false);
        const Bitmap whole = Rendering::Capture();
        const int allTriangles = Rendering::DrawOffscreen().triangles;
        Rendering::SetHidingUnseen(true);
        const Bitmap hidden = Rendering::Capture();
        const int triangles = Rendering::DrawOffscreen().triangles;
        EXPECT_TRUE(hidden.pixels == whole.pixels);
        // Under an opaque panel the three pictures go, and the ground and the dimmer each gain the three quads that cut
        // them into four.
        EXPECT_EQ(triangles, each.hides ? allTriangles - 3 * 2 + 2 * 3 * 2 : allTriangles);
    }
}

TEST_F(RenderingTest, LabelledBubblesTakeTwoDrawCalls) {
    Build("Camera: {}");
    for (int i = 0; i < 20; ++i) {
        Build(
            R"({ SpriteRenderer: { sprite: Bubbles/Red }, children: { Label: { Text: { text: "7", outline: 5 } } } })")
            ->SetPosition(Vec2(i % 5, i / 5) * 0.6f);
    }
    EXPECT_EQ(Rendering::DrawOffscreen().drawCalls, 2);
}

TEST_F(RenderingTest, TextHasItsOutlineAroundItsFace) {
    Build(
        R"({ Canvas: {}, children: { I: { Text: { text: I, size: 800, color: "#ff0000", outline: 100, outlineColor: "#00ff00" } } } })");
    const Bitmap shot = Rendering::Capture();
    ExpectColor(shot, {0, 0}, Red);
    ExpectColor(shot, {0, 340}, Green);
    ExpectColor(shot, {0, -340}, Green);
    ExpectColor(shot, {0, 420}, Color::Black());
}

TEST_F(RenderingTest, AFrameThatShowsManyNewPagesDrawsEachAndSurvivesABrokenOne) {
    // More pages than are decoded at a time, with a broken one among them.
    const std::vector<std::pair<std::string, Color>> pages{
        {"Red", Red}, {"Broken", Blue}, {"Green", Green}, {"White", Color::White()}, {"Yellow", {1, 1, 0}}};
    AddPages(pages);
    AllowError("cannot read the picture Atlases/Broken.png");

    Build(R"(Camera: { clear: "#0000ff" })");
    std::string canvas = "Canvas: {}\nchildren:\n";
    for (std::size_t i = 0; i < pages.size(); ++i) {
        canvas += fmt::format("  {0}: {{ at: [{1}, 0], size: 100, Image: {{ sprite: Pages/{0} }} }}\n", pages[i].first,
                              -400 + 200 * static_cast<int>(i));
    }
    Build(canvas);
    const Bitmap shot = Rendering::Capture();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        ExpectColor(shot, {-400 + 200 * static_cast<int>(i), 0}, pages[i].second);
    }
    EXPECT_EQ(Logged("cannot read the picture Atlases/Broken.png"), 1);
}

TEST_F(RenderingTest, PatientFramesLeaveOutPagesStillLoadingAndBringThemInAPageAFrame) {
    AddPages({{"Red", Red}, {"Green", Green}, {"Yellow", {1, 1, 0}}});
    Build(R"(Camera: { clear: "#0000ff" })");
    Build("{ Canvas: {}, children: { Red: { at: [-200, 0], size: 100, Image: { sprite: Pages/Red } },"
          " Green: { at: [200, 0], size: 100, Image: { sprite: Pages/Green } } } }");
    Rendering::SetPatient(true);
    // Neither is waited for, and at most one goes up in a frame.
    EXPECT_LE(Rendering::DrawOffscreen().drawCalls, 1);
    EXPECT_GE(Rendering::PagesLoading(), 1U);
    DrawUntilLoaded();
    EXPECT_EQ(Rendering::PagesLoading(), 0U);
    EXPECT_GT(Rendering::DrawOffscreen().drawCalls, 0);

    // A screenshot waits for what it shows, patient or not.
    Build("{ Canvas: {}, children: { Yellow: { size: 100, Image: { sprite: Pages/Yellow } } } }");
    const Bitmap shot = Rendering::Capture();
    ExpectColor(shot, {-200, 0}, Red);
    ExpectColor(shot, {200, 0}, Green);
    ExpectColor(shot, {0, 0}, {1, 1, 0});
    Rendering::SetPatient(false);
}

TEST_F(RenderingTest, FramesBehindASceneChangesCoverBringThePagesOfWhatItHides) {
    AddPages({{"Red", Red}});
    Build(R"(Camera: { clear: "#0000ff" })");
    Node* root = Build("{ Canvas: {}, children: { Scene: { size: 100, Image: { sprite: Pages/Red } },"
                       " Cover: { anchor: stretch, Image: { color: \"#000000\" } } } }");
    // In sight, what the cover hides is not drawn, and its page is not wanted.
    for (int frame = 0; frame < 10; ++frame) {
        Rendering::DrawOffscreen();
    }
    EXPECT_EQ(Rendering::PagesLoading(), 0U);
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Scene")), 1U);
    Rendering::StopPrefetch(*root->Find("Scene"));

    // Nor behind a black screen whose new parts bring their own.
    Rendering::SetPatient(true);
    Rendering::DrawOffscreen();
    EXPECT_EQ(Rendering::PagesLoading(), 0U);

    // Behind a scene change's cover, the frames bring the page, so that the frame in which the cover goes finds it
    // there. Its decoding may have begun with the prefetch above and be done by now, or not yet: either way, only
    // frames that want it put it up.
    Rendering::SetPatient(true, Rendering::Beneath::Drawn);
    DrawUntilLoaded();
    Rendering::SetPatient(false);
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Scene")), 0U);
    root->Find("Cover")->SetActive(false);
    ExpectColor(Rendering::Capture(), {0, 0}, Red);
}

TEST_F(RenderingTest, PrefetchBringsTheHiddenPagesOfANodeWithoutDrawingThem) {
    AddPages({{"Red", Red}, {"Green", Green}});
    Build(R"(Camera: { clear: "#0000ff" })");
    Node* root =
        Build("{ Canvas: {}, children: { Red: { size: 100, Image: { sprite: Pages/Red } },"
              " Later: { active: false, children: { Green: { size: 100, Image: { sprite: Pages/Green } } } } } }");
    // Before any frame there is nothing to load ahead of, nor after one that the game does not know of.
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Later")), 0U);
    Rendering::DrawAside();
    EXPECT_FALSE(Rendering::IsDrawing());
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Later")), 0U);
    Rendering::DrawOffscreen();
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Later")), 1U);
    DrawUntilLoaded();
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Later")), 0U);
    root->Find("Red")->SetActive(false);
    root->Find("Later")->SetActive(true);
    ExpectColor(Rendering::Capture(), {0, 0}, Green);
}

TEST_F(RenderingTest, TheFirstFrameDrawsThePagesDecodedAheadOfItShownOrHidden) {
    AddPages({{"Red", Red}, {"Green", Green}});
    Build(R"(Camera: { clear: "#000000" })");
    Node* root = Build("{ Canvas: {}, children: { Red: { at: [-100, 0], size: 100, Image: { sprite: Pages/Red } },"
                       " Later: { active: false, children: { Green: { at: [100, 0], size: 100, Image: {"
                       " sprite: Pages/Green } } } } } }");
    Rendering::DecodeAhead(*root);
    // The files change once their decoding has begun: a frame that decoded them again would show blue.
    for (const std::string page : {"Red", "Green"}) {
        Resources::AddText(fmt::format("Atlases/{}.png", page), Bitmap{1, 1, {0, 0, 255, 255}}.EncodePng());
    }
    root->Find("Later")->SetActive(true);
    const Bitmap shot = Rendering::Capture();
    ExpectColor(shot, {-100, 0}, Red);
    ExpectColor(shot, {100, 0}, Green);
}

TEST_F(RenderingTest, ABigPageLoadedAheadGoesUpOverSeveralFramesAndWholeWhereAFrameShowsItSooner) {
    // At the reference size, where the whole page goes up, levels and all.
    Screen::SetWindowSize(Screen::ReferenceSize);
    Resources::AddText("Atlases/sprites.tsv", AddBigPage("Early") + AddBigPage("Late"));
    Build(R"(Camera: { clear: "#0000ff" })");
    Node* root = Build("{ Canvas: {}, children: { Early: { active: false, size: 400, Image: { sprite: Pages/Early } },"
                       " Late: { active: false, size: 400, Image: { sprite: Pages/Late } } } }");
    const auto expectFlag = [](const Bitmap& shot) {
        ExpectColor(shot, {0, 150}, Red, 1);
        ExpectColor(shot, {0, -150}, Green, 1);
    };
    // Asked for after a frame, decoded on the next one, and done before the one after.
    const auto decoded = [&](const std::string& name) {
        Rendering::DrawOffscreen();
        EXPECT_EQ(Rendering::Prefetch(*root->Find(name)), 1U);
        DrawFrame();
    };

    decoded("Early");
    // A band goes up a frame.
    int frames = 0;
    for (; Rendering::Prefetch(*root->Find("Early")) > 0 && frames < 100; ++frames) {
        DrawFrame();
    }
    EXPECT_GE(frames, 3);
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Early")), 0U);
    root->Find("Early")->SetActive(true);
    expectFlag(Rendering::Capture());

    // Shown with one band up, the rest follow at once.
    root->Find("Early")->SetActive(false);
    decoded("Late");
    Rendering::DrawOffscreen();
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Late")), 1U);
    root->Find("Late")->SetActive(true);
    Rendering::DrawOffscreen();
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Late")), 0U);
    expectFlag(Rendering::Capture());
}

TEST_F(RenderingTest, AWaitForANodesPicturesEndsOnceTheyHaveComeWhateverElseIsStillLoadingAhead) {
    // At the reference size, where the big page goes up whole, over several frames.
    Screen::SetWindowSize(Screen::ReferenceSize);
    Resources::AddText("Atlases/Small.png", Bitmap{1, 1, {255, 0, 0, 255}}.EncodePng());
    Resources::AddText("Atlases/sprites.tsv",
                       AddBigPage("Ahead") +
                           "Pages/Small\tSmall\t1\t1\t0\t0\t1\t1\t100\t100\t0.5\t0.5\t0\t0\t0\t0\t0\n");
    Build(R"(Camera: { clear: "#0000ff" })");
    Node* root = Build("{ Canvas: {}, children: { Ahead: { active: false, size: 2048, Image: { sprite: Pages/Ahead } },"
                       " Popup: { active: false, size: 100, Image: { sprite: Pages/Small } } } }");
    Rendering::DrawOffscreen();
    // As a popup does before it opens, while what a scroll is about to show is asked for ahead.
    const RoutineHandle wait = root->GetComponent<Canvas>()->StartRoutine(AwaitPicturesOf(root->Find("Popup"), 120));
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Ahead")), 1U);
    for (int frame = 0; frame < 120 && wait.IsRunning(); ++frame) {
        RunFrames(1);
        DrawFrame();
    }
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Popup")), 0U);
    EXPECT_EQ(Rendering::Prefetch(*root->Find("Ahead")), 1U);
}

TEST_F(RenderingTest, PagesOfWhatACanvasHoldsOutOfSightStayWhileIdleOnesGoOnceTheBudgetIsPassed) {
    // At the reference size, where each page goes up whole: four of them pass the budget, three do not.
    Screen::SetWindowSize(Screen::ReferenceSize);
    Resources::AddText("Atlases/sprites.tsv",
                       AddBigPage("Row") + AddBigPage("Beyond") + AddBigPage("Gone") + AddBigPage("Back"));
    Build(R"(Camera: { clear: "#0000ff" })");
    Node* root = Build(R"(
Canvas: {}
children:
  Back: { size: 2048, Image: { sprite: Pages/Back } }
  Gone: { size: 2048, Image: { sprite: Pages/Gone } }
  Viewport: { size: 200, Mask: {}, children: { Row: { at: [0, 1500], size: 2048, Image: { sprite: Pages/Row } } } }
  Beyond: { at: [4000, 0], size: 2048, Image: { sprite: Pages/Beyond } }
)");
    // A scroll's row that its mask clips away and a cell of a list beyond the screen are brought in ahead, and are
    // the first to go idle; then a picture is shown for a while and switched off.
    Node* row = root->Find("Viewport/Row");
    Node* beyond = root->Find("Beyond");
    Node* gone = root->Find("Gone");
    Rendering::DrawOffscreen();
    for (Node* ahead : {row, beyond}) {
        PrefetchWhole(*ahead);
        Rendering::StopPrefetch(*ahead);
    }
    DrawUntilLoaded();
    gone->SetActive(false);
    constexpr int pastIdle = 130;
    for (int frame = 0; frame < pastIdle; ++frame) {
        Rendering::DrawOffscreen();
    }
    EXPECT_EQ(Rendering::Prefetch(*row), 0U);
    EXPECT_EQ(Rendering::Prefetch(*beyond), 0U);
    EXPECT_EQ(Rendering::Prefetch(*gone), 1U);
    Rendering::StopPrefetch(*gone);
}

TEST_F(RenderingTest, PagesOfWhatStillFramesKeepOnTheScreenWithoutDrawingItAnewDoNotGrowIdle) {
    // At the reference size, where each page goes up whole: four of them pass the budget. Half see-through, in the
    // world and not under a canvas, nothing else holds them as frames go by.
    Screen::SetWindowSize(Screen::ReferenceSize);
    Resources::AddText("Atlases/sprites.tsv", AddBigPage("A") + AddBigPage("B") + AddBigPage("C") + AddBigPage("D"));
    Build(R"(Camera: { clear: "#0000ff", size: 9.6 })");
    float height = -4.5f;
    for (const char* page : {"A", "B", "C", "D"}) {
        Build(fmt::format(
            R"({{ at: [0, {}], SpriteRenderer: {{ sprite: Pages/{}, size: [10, 10], color: "#ffffff80" }} }})", height,
            page));
        height += 3;
    }
    DrawUntilLoaded();
    Rendering::DrawOffscreen();
    // Nothing changes, so nothing is drawn anew, long past the frames in which a page that no frame uses grows idle.
    constexpr int pastIdle = 150;
    for (int frame = 0; frame < pastIdle; ++frame) {
        ASSERT_EQ(Rendering::DrawOffscreen().redrawn, 0) << frame;
    }
}

TEST_F(RenderingTest, APictureShownSmallShowsTheMeanOfItsPixelsAndLargeItsOwn) {
    // One red column in four, the rest clear: a quarter of red over the blue, and not whichever column a pixel hits.
    Bitmap stripes{64, 64, {}};
    for (int i = 0; i < stripes.width * stripes.height; ++i) {
        const std::uint8_t on = i % 4 == 0 ? 255 : 0;
        stripes.pixels.insert(stripes.pixels.end(), {on, 0, 0, on});
    }
    Build(R"(Camera: { clear: "#0000ff" })");
    Node* root = Build("{ Canvas: {}, children: { Small: { size: 64, Image: {} } } }");
    root->Find("Small")->GetComponent<Image>()->SetSprite(Sprite::FromBitmap(stripes));
    ExpectColor(Rendering::Capture(), {0, 0}, {0.25f, 0, 0.75f});

    // Then at one texel a pixel: the full-size level, which a small picture leaves off the GPU, comes back for it.
    root->Find("Small")->SetSize(Vec2(256));
    const Bitmap large = Rendering::Capture();
    ExpectColor(large, {-126, 0}, Red);
    ExpectColor(large, {-118, 0}, Blue);
}

TEST_F(RenderingTest, APictureSampledFromOneLevelLooksAsItWouldAtAnySize) {
    // Texels unlike their neighbours, so that each level looks unlike the others and a wrong one shows.
    Bitmap noise{64, 64, {}};
    for (int i = 0; i < noise.width * noise.height; ++i) {
        const auto value = [&](int factor) { return static_cast<std::uint8_t>(i * factor % 251); };
        noise.pixels.insert(noise.pixels.end(), {value(37), value(91), value(13), 255});
    }
    Build(R"(Camera: { clear: "#0000ff" })");
    Node* root = Build("{ Canvas: {}, children: { A: { Image: {} }, B: { at: [0, 400], Image: {} } } }");
    const Sprite sprite = Sprite::FromBitmap(noise);
    struct Case {
        float size;
        float turn;
        /// Of a second picture on the same page, in the same draw call; none without one.
        float other;
    };
    // In reference pixels, four to a pixel: from a texel over more than a pixel to six texels a pixel, at the
    // boundaries between the levels, turned, and two sizes in one draw call.
    const std::vector<Case> cases{{300, 0, 0}, {256, 0, 0}, {150, 0, 0},  {137, 0, 0},  {128, 0, 0},  {90, 0, 0},
                                  {64, 0, 0},  {40, 0, 0},  {128, 30, 0}, {256, 0, 64}, {100, 0, 90}, {160, 45, 150}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} turned {} beside {}", each.size, each.turn, each.other));
        for (const auto& [name, size] : {std::pair{"A", each.size}, std::pair{"B", each.other}}) {
            Node* node = root->Find(name);
            node->SetSize(Vec2(size));
            node->GetComponent<Image>()->SetSprite(size > 0 ? sprite : Sprite());
            node->GetComponent<Image>()->SetAlpha(size > 0 ? 1 : 0);
        }
        root->Find("A")->SetRotation(each.turn);
        // A frame first, as the game draws many before any screenshot.
        Rendering::DrawOffscreen();
        const Bitmap quick = Rendering::Capture();
        Rendering::SetHidingUnseen(false);
        const Bitmap plain = Rendering::Capture();
        Rendering::SetHidingUnseen(true);
        EXPECT_TRUE(quick.pixels == plain.pixels);
    }
}

TEST_F(RenderingTest, CapturesOneCameraAndSurvivesARestart) {
    EXPECT_EQ(Rendering::Capture().width, 270);
    Restart();
    const Node* eye = Build(R"(Camera: { clear: "#00ff00", viewport: [0.5, 0.5, 1, 1] })");
    const std::optional<Bitmap> shot = Bitmap::Decode(Rendering::Capture(eye->GetComponent<Camera>()).EncodeJpeg());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 540);
    EXPECT_GT(shot->At(5, 950).g, 0.95f);
    EXPECT_FALSE(Sprite::FromImage("not a picture"));
    EXPECT_FALSE(Sprite::FromImage(""));
}

TEST_F(RenderingTest, OnceTheSetupsArePreparedNoFrameBuildsOne) {
    // Pages whose sides are powers of two and not, one that repeats, and text over pictures, which may share a batch.
    const auto addPages = [] {
        std::string index;
        const auto addPage = [&](const std::string& name, glm::ivec2 size, bool repeats) {
            const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * Bitmap::Channels, 200);
            Resources::AddText(fmt::format("Atlases/{}.png", name), Bitmap{size.x, size.y, pixels}.EncodePng());
            index += fmt::format("Pages/{0}\t{0}\t{1}\t{2}\t0\t0\t{1}\t{2}\t100\t100\t0.5\t0.5\t0\t0\t0\t0\t{3}\n",
                                 name, size.x, size.y, repeats ? 1 : 0);
        };
        addPage("Square", {4, 4}, false);
        addPage("Wide", {6, 4}, false);
        addPage("Tall", {4, 3}, false);
        addPage("Odd", {5, 3}, false);
        addPage("Tiles", {2, 2}, true);
        Resources::AddText("Atlases/sprites.tsv", index);
    };
    std::string canvas = "Canvas: {}\nchildren:\n";
    int place = 0;
    for (const char* page : {"Square", "Wide", "Tall", "Odd", "Tiles"}) {
        canvas += fmt::format("  {0}: {{ at: [{1}, 0], size: 120, Image: {{ sprite: Pages/{0}, type: Tiled }},"
                              " children: {{ Label: {{ size: 100, Text: {{ text: \"7\", size: 60 }} }} }} }}\n",
                              page, -300 + 100 * place++);
    }

    addPages();
    Build(R"(Camera: { clear: "#0000ff" })");
    Build(R"({ Canvas: {}, children: { Plain: { size: 100, Image: { color: "#ff0000" } } } })");
    Rendering::DrawOffscreen();
    EXPECT_EQ(Rendering::SetupsBuiltInFrames(), 1);
    Rendering::PrepareSetups();
    Build(canvas);
    for (int frame = 0; frame < 3; ++frame) {
        Rendering::DrawOffscreen();
    }
    (void)Rendering::Capture();
    EXPECT_EQ(Rendering::SetupsBuiltInFrames(), 1);

    // Without them prepared, the same frame builds those it draws with.
    Restart();
    addPages();
    Build(R"(Camera: { clear: "#0000ff" })");
    Build(canvas);
    Rendering::DrawOffscreen();
    EXPECT_GE(Rendering::SetupsBuiltInFrames(), 3);
}
TEST_F(RenderingTest, APageThatComesUpWholeRedrawsWhatStandsStillOnItAndAFrameDrawnAgainBringsNone) {
    // Columns of red and blue a texel wide: the full-size level shows them, the next one only their mean.
    constexpr int side = 256;
    Bitmap stripes{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
        const std::uint8_t red = i % 2 == 0 ? 255 : 0;
        stripes.pixels.insert(stripes.pixels.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
    }
    Resources::AddText("Atlases/Stripes.png", stripes.EncodePng());
    Resources::AddText(
        "Atlases/sprites.tsv",
        fmt::format("Pages/Stripes\tStripes\t{0}\t{0}\t0\t0\t{0}\t{0}\t{0}\t{0}\t0.5\t0.5\t0\t0\t0\t0\t0\n", side));
    Build(R"(Camera: { clear: "#000000" })");
    Node* root = Build("{ Canvas: {}, children: { Stripes: { size: 256, Image: { sprite: Pages/Stripes } } } }");
    // Drawn at four texels a pixel, the page goes up without its full-size level.
    Rendering::DrawOffscreen();
    // At one texel a pixel it needs that level: frames draw with what is there while the whole page decodes.
    root->Find("Stripes")->SetSize(Vec2(4 * side));
    Rendering::HoldDecoding(true);
    Rendering::DrawOffscreen();
    const Bitmap soft = Rendering::Drawn();
    Rendering::HoldDecoding(false);
    const auto striped = [](const Bitmap& shot) {
        const glm::ivec2 middle{shot.width / 2, shot.height / 2};
        const Color a = shot.At(middle.x, middle.y);
        const Color b = shot.At(middle.x + 1, middle.y);
        return std::abs(a.r - b.r) > 0.5f;
    };
    ASSERT_FALSE(striped(soft));
    // The whole page decoded, which a frame would then take up.
    Rendering::AwaitLoading();

    // Drawn again to compare with, the frame takes the decoded page no further, and is the same to the byte.
    EXPECT_TRUE(Rendering::DrawnAgainWhole().pixels == soft.pixels);
    EXPECT_TRUE(Rendering::Drawn().pixels == soft.pixels);

    // The next frame brings it, and though nothing moved, draws anew what stands on it.
    int frames = 0;
    for (; !striped(Rendering::Drawn()) && frames < 100; ++frames) {
        DrawFrame();
    }
    EXPECT_LT(frames, 100);
    EXPECT_TRUE(Rendering::Drawn().pixels == Rendering::Capture().pixels);
}
TEST_F(RenderingTest, ARoundPictureTurnedLooksAsItsQuadDoesAndIsDrawnAnewOnlyRoundItsDisc) {
    Build(R"(Camera: { clear: "#0000ff" })");
    // Two of the same turned picture, a screen's half apart: one drawn as a quad, one round its disc.
    Node* root = Build(R"(
Canvas: {}
children:
  Square: { at: [-270, 0], size: 400, rotation: 30, Image: {} }
  Round: { at: [270, 0], size: 400, rotation: 30, Image: { round: true } }
)");
    // Wedges of red and yellow, fading to clear at the rim of the disc that the picture holds.
    constexpr int side = 64;
    Bitmap disc{side, side, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 from = Vec2(x, y) + 0.5f - side / 2.0f;
            const float fade = std::max(0.0f, 1 - glm::length(from) / (side / 2.0f));
            const bool wedge = static_cast<int>(std::atan2(from.y, from.x) * 4 + 8) % 2 == 0;
            disc.pixels.insert(disc.pixels.end(), {255, static_cast<std::uint8_t>(wedge ? 255 : 0), 0,
                                                   static_cast<std::uint8_t>(255 * fade)});
        }
    }
    const Sprite sprite = Sprite::FromBitmap(std::move(disc));
    for (const char* name : {"Square", "Round"}) {
        root->Find(name)->GetComponent<Image>()->SetSprite(sprite);
    }
    const auto halvesDiffer = [](const Bitmap& shot) {
        int most = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width / 2; ++x) {
                for (int channel = 0; channel < Bitmap::Channels; ++channel) {
                    const auto at = [&](int column) {
                        return shot.pixels[((std::size_t(y) * shot.width) + column) * Bitmap::Channels + channel];
                    };
                    most = std::max(most, std::abs(at(x) - at(x + shot.width / 2)));
                }
            }
        }
        return most;
    };
    EXPECT_LE(halvesDiffer(Rendering::Capture()), 1);

    // Turned on, the quad's corners sweep a wider square than the disc does.
    const auto redrawnTurning = [&](const char* name) {
        Rendering::DrawOffscreen();
        root->Find(name)->SetRotation(45);
        const float redrawn = Rendering::DrawOffscreen().redrawn;
        EXPECT_TRUE(Rendering::Drawn().pixels == Rendering::Capture().pixels) << name;
        return redrawn;
    };
    const float square = redrawnTurning("Square");
    const float round = redrawnTurning("Round");
    EXPECT_GT(round, 0);
    EXPECT_LT(round, square * 0.75f);
    EXPECT_LE(halvesDiffer(Rendering::Capture()), 1);
}

TEST_F(RenderingTest, MostOfTheScreenChangedIsDrawnAloneOverLayersThatStandStillAndCostMore) {
    Build(R"(Camera: { clear: "#000000" })");
    // Four layers that hide nothing over the top third, and a pane over the rest.
    Node* root = Build(R"(
Canvas: {}
children:
  Far: { at: [0, 640], size: [1080, 640], Image: { color: "#ff000040" } }
  Middle: { at: [0, 640], size: [1080, 640], Image: { color: "#00ff0040" } }
  Near: { at: [0, 640], size: [1080, 640], Image: { color: "#0000ff40" } }
  Haze: { at: [0, 640], size: [1080, 640], Image: { color: "#ffffff40" } }
  Pane: { at: [0, -320], size: [1080, 1280], Image: { color: "#80808080" } }
)");
    EXPECT_EQ(Rendering::DrawOffscreen().redrawn, 1);
    EXPECT_EQ(Rendering::DrawOffscreen().redrawn, 0);
    root->Find("Pane")->GetComponent<Image>()->SetColor(Color{0.2f, 0.6f, 0.2f, 0.5f});
    const float redrawn = Rendering::DrawOffscreen().redrawn;
    EXPECT_GT(redrawn, Damage::WholeShare);
    EXPECT_LT(redrawn, 1);
    EXPECT_TRUE(Rendering::Drawn().pixels == Rendering::Capture().pixels);
    // Over what costs less than the pane, all of it.
    for (const char* layer : {"Middle", "Near", "Haze"}) {
        root->Find(layer)->SetActive(false);
    }
    Rendering::DrawOffscreen();
    root->Find("Pane")->GetComponent<Image>()->SetColor(Color{0.6f, 0.2f, 0.2f, 0.5f});
    EXPECT_EQ(Rendering::DrawOffscreen().redrawn, 1);
}

TEST_F(RenderingTest, AFrameDrawsAnewOnlyWhereItChangedAndKeepsTheRestAsItWas) {
    Build(R"(Camera: { clear: "#0000ff" })");
    Node* root = Build(R"(
Canvas: {}
children:
  Ground: { size: [1000, 1800], Image: { color: "#204020" } }
  Picture: { at: [-250, 500], size: 200, Image: {} }
  Mover: { at: [200, 500], size: 100, Image: { color: "#ff000080" } }
  Words: { at: [0, 100], size: [600, 120], Text: { text: "Ends in 01:29", size: 60 } }
  Row: { at: [0, 800], size: [1000, 100], Text: { text: "8 . . . . . . . . . . . . 8", size: 60, align: Left } }
  Note: { at: [-300, -300], size: [240, 80], Text: { text: "", size: 40 } }
  Leaving: { at: [0, -300], size: 150, Image: { color: "#ffff00" } }
  Behind: { at: [0, -650], size: 80, Image: { color: "#00ffff" } }
  Panel: { at: [0, -650], size: 320, Image: { color: "#ffffff" } }
)");
    root->Find("Picture")->GetComponent<Image>()->SetSprite(Flag());
    struct Case {
        const char* change;
        std::function<void()> make;
        /// Whether it shows: what the panel hides needs nothing drawn.
        bool seen = true;
        /// The most of the screen drawn anew where it does.
        float most = 0.25f;
    };
    const std::vector<Case> cases{
        {"nothing", [] {}, false},
        {"a shape moved a little", [&] { root->Find("Mover")->Translate({2, 0}); }},
        {"a picture's pixels changed in place, with its revision",
         [&] {
             auto& texture =
                 const_cast<Texture&>(*root->Find("Picture")->GetComponent<Image>()->GetSprite().GetTexture());
             std::ranges::fill(texture.bitmap.pixels, std::uint8_t{200});
             ++texture.revision;
         }},
        {"a picture replaced by another of the same size",
         [&] {
             const Sprite flag = Flag();
             Bitmap blue{1, 4, {}};
             for (int i = 0; i < 4; ++i) {
                 blue.pixels.insert(blue.pixels.end(), {0, 0, 255, 255});
             }
             root->Find("Picture")->GetComponent<Image>()->SetSprite(Sprite::FromBitmap(std::move(blue)));
         }},
        {"a text's words", [&] { root->Find("Words")->GetComponent<Text>()->SetText("Ends in 01:28"); }},
        // Only round the glyph that changed, not all along the row.
        {"the last glyph of a text as wide as the screen",
         [&] { root->Find("Row")->GetComponent<Text>()->SetText("8 . . . . . . . . . . . . 9"); }, true, 0.01f},
        // Its glyphs go on the page that every text here is drawn from: only it is drawn anew, not all of them.
        {"a text of glyphs not drawn before", [&] { root->Find("Note")->GetComponent<Text>()->SetText("QZ&%"); }, true,
         0.02f},
        {"a shape gone", [&] { root->Find("Leaving")->SetActive(false); }},
        {"a shape come back", [&] { root->Find("Leaving")->SetActive(true); }},
        {"a shape moved behind an opaque panel", [&] { root->Find("Behind")->Translate({20, 10}); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        // A screenshot draws over what the frames kept, so the frame after it draws all.
        EXPECT_EQ(Rendering::DrawOffscreen().redrawn, 1);
        each.make();
        const float redrawn = Rendering::DrawOffscreen().redrawn;
        if (each.seen) {
            EXPECT_GT(redrawn, 0);
            EXPECT_LT(redrawn, each.most);
        } else {
            EXPECT_EQ(redrawn, 0);
        }
        const Bitmap drawn = Rendering::Drawn();
        const Bitmap whole = Rendering::Capture();
        ASSERT_EQ(drawn.pixels.size(), whole.pixels.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            differ += drawn.pixels[i] != whole.pixels[i] ? 1 : 0;
        }
        EXPECT_EQ(differ, 0);
    }
}
} // namespace
} // namespace Vektal
