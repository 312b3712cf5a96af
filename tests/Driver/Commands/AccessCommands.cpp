#include "engine/Render/Image.h"
#include "engine/Render/Rendering.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/VisibleSet.h"
#include "engine/Text/Text.h"
#include "engine/UI/Pointer/HitArea.h"
#include "engine/UI/Widgets/Selectable.h"
#include "tests/Driver/Driver.h"

#include <algorithm>

namespace Vektal {
namespace {

std::string Hex(Color color) {
    const auto byte = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

float Luminance(const Color& color) {
    const auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// Names the screen, then gives for each visible text: its colour as drawn, its outline, and the darkest and lightest
/// of what lies behind its lines, read from a frame drawn without any text. A speck of either in the corners does not
/// count: the 5th and 95th percentiles by luminance are taken.
/// A shade at least this opaque hides what is under it.
constexpr float CoveringAlpha = 0.3f;

/// The sprite of a picture, or none for a renderer that draws no sprite.
const Sprite* SpriteOf(const Renderer& renderer) {
    if (const auto* image = dynamic_cast<const Image*>(&renderer)) {
        return &image->GetSprite();
    }
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        return &sprite->GetSprite();
    }
    return nullptr;
}

/// Whether the picture is part of a widget that takes no input now, which draws it grey as its own disabled look.
bool OfDisabledWidget(const Node* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (const auto* widget = node->GetComponent<Selectable>()) {
            return !widget->IsInteractable();
        }
    }
    return false;
}

/// Each visible picture, so that a state shown by its tint or by drawing it grey can be checked for its mark: `grey`,
/// `disabled` (grey as a widget that takes no input) or `normal`.
void PrintPictures(Driver& driver, const std::vector<VisibleItem>& drawn) {
    for (const VisibleItem& item : drawn) {
        const Sprite* sprite = SpriteOf(*item.renderer);
        if (sprite == nullptr || !item.IsShowing() || sprite->Id().empty() ||
            item.renderer->GetColor().a * item.alpha < 0.1f) {
            continue;
        }
        const Rect rect = item.ScreenRect().Intersection(Screen::Bounds());
        const Vec2 topLeft = Screen::ToReference({rect.min.x, rect.max.y});
        const Vec2 size = rect.Size() / Screen::Scale();
        driver.Output() << fmt::format("picture {} {:.0f},{:.0f} {:.0f}x{:.0f} {} tint={} {}\n",
                                       item.renderer->GetNode()->Path(), topLeft.x, topLeft.y, size.x, size.y,
                                       sprite->Id(), Hex(item.renderer->GetColor()),
                                       item.renderer->GetMaterial() != Material::Grey ? "normal"
                                       : OfDisabledWidget(item.renderer->GetNode())   ? "disabled"
                                                                                      : "grey");
    }
}

void PrintBackdrops(Driver& driver, const Words& words) {
    driver.Game();
    driver.Output() << fmt::format("screen {}\n", words.Count() > 0 ? words.Text(0) : "");
    VisibleSet visible;
    const std::vector<VisibleItem>& items = visible.Collect();
    std::vector<Text*> hidden;
    for (const VisibleItem& item : items) {
        if (auto* text = dynamic_cast<Text*>(item.renderer); text != nullptr && text->IsEnabled()) {
            text->SetEnabled(false);
            hidden.push_back(text);
        }
    }
    const Bitmap behind = Rendering::Capture();
    for (Text* text : hidden) {
        text->SetEnabled(true);
    }
    const std::vector<VisibleItem>& drawn = visible.Collect();
    PrintPictures(driver, drawn);
    for (auto at = drawn.begin(); at != drawn.end(); ++at) {
        const VisibleItem& item = *at;
        const auto* text = dynamic_cast<const Text*>(item.renderer);
        const std::string path = item.renderer->GetNode()->Path();
        if (text == nullptr || !item.IsShowing() || text->PlainText().empty()) {
            continue;
        }
        const Rect lines = item.LocalToScreen().Bounds(text->LineBounds(item.UnitsPerPixel()));
        const Rect shown = lines.Intersection(item.clip).Intersection(Screen::Bounds());
        std::vector<std::pair<float, Color>> samples;
        for (int y = static_cast<int>(shown.min.y); y < static_cast<int>(shown.max.y); ++y) {
            for (int x = static_cast<int>(shown.min.x); x < static_cast<int>(shown.max.x); ++x) {
                const Color pixel = behind.At(x, behind.height - 1 - y);
                samples.emplace_back(Luminance(pixel), pixel);
            }
        }
        if (samples.empty()) {
            continue;
        }
        std::ranges::sort(samples, {}, &std::pair<float, Color>::first);
        const Color dark = samples[samples.size() * 5 / 100].second;
        const Color light = samples[samples.size() * 95 / 100].second;
        // Under a popup's shade or panel, drawn later over the whole of it, a text is not there to be read.
        const bool covered = std::any_of(at + 1, drawn.end(), [&](const VisibleItem& above) {
            const auto* graphic = dynamic_cast<const Graphic*>(above.renderer);
            const Rect over = above.ScreenRect();
            return graphic != nullptr && dynamic_cast<const Text*>(graphic) == nullptr &&
                   dynamic_cast<const HitArea*>(graphic) == nullptr && above.IsShowing() &&
                   graphic->Alpha() * above.alpha >= CoveringAlpha && over.min.x <= lines.min.x &&
                   over.min.y <= lines.min.y && over.max.x >= lines.max.x && over.max.y >= lines.max.y;
        });
        if (covered) {
            continue;
        }
        const Color color = text->GetColor().WithAlpha(text->GetColor().a * item.alpha);
        const Vec2 topLeft = Screen::ToReference({lines.min.x, lines.max.y});
        const Vec2 size = lines.Size() / Screen::Scale();
        driver.Output() << fmt::format(
            "{} {:.0f},{:.0f} {:.0f}x{:.0f} color={} outline={}:{:.1f} dark={} light={} \"{}\"\n", path, topLeft.x,
            topLeft.y, size.x, size.y, Hex(color), Hex(text->OutlineColor()), text->Outline(), Hex(dark), Hex(light),
            text->PlainText());
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) { vocabulary.commands["backdrops"] = PrintBackdrops; });

} // namespace
} // namespace Vektal
