#include "engine/Render/Camera.h"
#include "engine/Render/Rendering.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Text/Text.h"
#include "tests/Bench/Allocations.h"
#include "tests/Driver/HeadlessEngine.h"

#include <benchmark/benchmark.h>

namespace Vektal {
namespace {

/// A board of touching bubbles, some with a number on them, so that pictures and glyphs alternate in the order.
void BuildBoard() {
    constexpr int bubbles = 500;
    constexpr int columns = 17;
    constexpr int labelEvery = 25;
    constexpr std::array colors{"Bubbles/Red", "Bubbles/Green", "Bubbles/Blue"};
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->SetFitWidth(columns);
    camera->GetNode()->SetPosition({8, 14.5f});
    for (int i = 0; i < bubbles; ++i) {
        Node* bubble = Node::Create("Bubble");
        bubble->SetPosition({i % columns, i / columns});
        bubble->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Get(colors.at(i % colors.size())));
        if (i % labelEvery == 0) {
            Text* label = Node::Create("Label", bubble)->AddComponent<Text>();
            label->SetText(std::to_string(i / labelEvery));
            label->SetOutline(5, Color::Black());
        }
    }
}

/// The budget is 3 draw calls and no allocation.
void Draw500SpritesAnd20Texts(benchmark::State& state) {
    HeadlessEngine engine;
    BuildBoard();
    engine.Step();
    FrameStats stats = Rendering::DrawOffscreen();
    Allocations::Measure(state, [&] {
        engine.Step();
        stats = Rendering::DrawOffscreen();
    });
    state.counters["draw_calls"] = stats.drawCalls;
}
BENCHMARK(Draw500SpritesAnd20Texts)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The floor of a whole frame: two full-screen pictures and 300 sprites at 540 x 960, each frame drawn to the end.
void DrawTwoFullScreenLayersAnd300Sprites(benchmark::State& state) {
    constexpr Vec2 screen{540, 960};
    constexpr Vec2 world{9, 16};
    constexpr int sprites = 300;
    constexpr int columns = 15;
    HeadlessEngine engine;
    Screen::SetWindowSize(screen);
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(world.y / 2);
    for (const char* picture : {"Map/Ground/Challenge", "Map/Ground/Thornmarsh"}) {
        auto* layer = Node::Create("Layer")->AddComponent<SpriteRenderer>();
        layer->SetSprite(Sprite::Get(picture));
        layer->SetSize(world);
    }
    for (int i = 0; i < sprites; ++i) {
        Node* bubble = Node::Create("Bubble");
        bubble->SetPosition(Vec2(i % columns, i / columns) * 0.55f - Vec2(4, 7));
        auto* sprite = bubble->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::Get(i % 2 == 0 ? "Bubbles/Red" : "Bubbles/Blue"));
        sprite->SetSize(Vec2(0.5f));
    }
    // Nothing moves, and yet each frame draws all of the screen, which is what it measures.
    Rendering::SetKeepingUnchanged(false);
    // The first drawing uploads the pictures.
    engine.Step();
    Rendering::DrawOffscreen();
    for ([[maybe_unused]] const auto iteration : state) {
        engine.Step();
        Rendering::DrawOffscreen();
    }
}
BENCHMARK(DrawTwoFullScreenLayersAnd300Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

void LayOutAParagraphWithBestFit(benchmark::State& state) {
    const HeadlessEngine engine;
    Text* text = Node::Create("Paragraph")->AddComponent<Text>();
    text->GetNode()->SetSize({4, 1.5f});
    int coins = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        text->SetText(fmt::format("Pop <b>all</b> the bubbles before you run out of shots to win {} <sprite name=Coin>",
                                  ++coins));
        benchmark::DoNotOptimize(text->FittedSize());
    }
}
BENCHMARK(LayOutAParagraphWithBestFit)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vektal
