#include "engine/Render/Image.h"
#include "engine/Render/Rendering.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/VisibleSet.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Selectable.h"
#include "tests/Driver/Driver.h"

#include <algorithm>
#include <map>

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

/// Whether it draws something that hides what lies under it: a picture, a plain panel or a skeleton (not a text, whose
/// letters leave most of their box clear, nor a hit area, which draws nothing), and not too faint to hide anything.
bool Covers(const VisibleItem& item) {
    const bool solid = dynamic_cast<const Image*>(item.renderer) != nullptr ||
                       dynamic_cast<const SpriteRenderer*>(item.renderer) != nullptr ||
                       dynamic_cast<const Skeleton*>(item.renderer) != nullptr;
    return solid && item.IsShowing() && item.renderer->Alpha() * item.alpha >= CoveringAlpha;
}

/// On the reference screen: "X,Y WxH" from the top left.
std::string ReferenceRect(const Rect& rect) {
    const Vec2 topLeft = Screen::ToReference({rect.min.x, rect.max.y});
    const Vec2 size = rect.Size() / Screen::Scale();
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", topLeft.x, topLeft.y, size.x, size.y);
}

/// Each visible picture, so that a state shown by its tint or by drawing it grey can be checked for its mark: `grey`,
/// `disabled` (grey as a widget that takes no input) or `normal`; with its place in the drawing order and how opaque
/// it is drawn, so that a mark can be seen to lie over what it marks. Whatever else hides what it is drawn over (a
/// plain panel, a shade, a skeleton) is listed as `cover`, where it shows, so that a mark under it can be told.
void PrintPictures(Driver& driver, const std::vector<VisibleItem>& drawn) {
    for (std::size_t order = 0; order < drawn.size(); ++order) {
        const VisibleItem& item = drawn[order];
        const Sprite* sprite = SpriteOf(*item.renderer);
        const float alpha = item.renderer->GetColor().a * item.alpha;
        if (sprite == nullptr || sprite->Id().empty()) {
            if (Covers(item)) {
                driver.Output() << fmt::format("cover {} {} order={} alpha={:.2f}\n", item.renderer->GetNode()->Path(),
                                               ReferenceRect(item.ScreenRect().Intersection(item.clip)), order, alpha);
            }
            continue;
        }
        if (!item.IsShowing() || alpha < 0.1f) {
            continue;
        }
        driver.Output() << fmt::format("picture {} {} {} tint={} {} order={} alpha={:.2f}\n",
                                       item.renderer->GetNode()->Path(),
                                       ReferenceRect(item.ScreenRect().Intersection(Screen::Bounds())), sprite->Id(),
                                       Hex(item.renderer->GetColor()),
                                       item.renderer->GetMaterial() != Material::Grey ? "normal"
                                       : OfDisabledWidget(item.renderer->GetNode())   ? "disabled"
                                                                                      : "grey",
                                       order, alpha);
    }
}

/// The pixel of a capture at a point of the screen, whose rows go up from the bottom.
Color PixelAt(const Bitmap& frame, int x, int y) {
    return frame.At(x, frame.height - 1 - y);
}

/// Whether what is drawn over a pixel hides it: from the frame as it stands, the frame without what is drawn over, and
/// the frame with that drawn black, which leaves `1 - alpha` of what is under it. Where that is too dark to tell by, by
/// whether the frame differs from the one without.
bool HiddenPixel(const Bitmap& frame, const Bitmap& without, const Bitmap& black, int x, int y) {
    constexpr int darkest = 16;
    const std::size_t at = (static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x) * Bitmap::Channels;
    std::size_t brightest = at;
    for (std::size_t channel = at; channel < at + 3; ++channel) {
        if (without.pixels[channel] > without.pixels[brightest]) {
            brightest = channel;
        }
    }
    if (without.pixels[brightest] >= darkest) {
        return 1 - static_cast<float>(black.pixels[brightest]) / static_cast<float>(without.pixels[brightest]) >=
               CoveringAlpha;
    }
    for (std::size_t channel = at; channel < at + 3; ++channel) {
        if (std::abs(int{frame.pixels[channel]} - int{without.pixels[channel]}) > 1) {
            return true;
        }
    }
    return false;
}

/// Names the screen, then lists the pictures, then gives for each visible text: its colour as drawn, its outline, and
/// the darkest and lightest of what lies behind its lines, read from frames drawn without any text. A speck of either
/// in the corners does not count: the 5th and 95th percentiles by luminance are taken.
void PrintBackdrops(Driver& driver, const Words& words) {
    driver.Game();
    driver.Output() << fmt::format("screen {}\n", words.Count() > 0 ? words.Text(0) : "");
    VisibleSet visible;
    const std::vector<VisibleItem> items = visible.Collect();
    std::vector<Text*> hidden;
    for (const VisibleItem& item : items) {
        if (auto* text = dynamic_cast<Text*>(item.renderer); text != nullptr && text->IsEnabled()) {
            text->SetEnabled(false);
            hidden.push_back(text);
        }
    }
    const Bitmap frame = Rendering::Capture();
    // What is behind a text is what the frame shows there without it and without whatever is drawn after it and hides
    // it: where that is the frame as it stands, or nearly, the text is seen against it; elsewhere something drawn later
    // lies over the text, as a popup's shade or panel does, and there it is not there to be read. A text more than half
    // hidden is left out. How much what is drawn later hides of a pixel is told by two frames: one without it, and one
    // with it drawn black, so that one of the same colour as what it lies over still shows as lying over it. They are
    // kept for the texts that the same ones lie over.
    struct WithoutCovers {
        Bitmap without;
        Bitmap black;
    };
    std::map<std::vector<Renderer*>, WithoutCovers> withoutCovers;
    std::vector<std::string> lines;
    for (auto at = items.begin(); at != items.end(); ++at) {
        const VisibleItem& item = *at;
        const auto* text = dynamic_cast<const Text*>(item.renderer);
        if (text == nullptr || !item.IsShowing() || text->PlainText().empty()) {
            continue;
        }
        const Rect bounds = item.LocalToScreen().Bounds(text->LineBounds(item.UnitsPerPixel()));
        const Rect shown = bounds.Intersection(item.clip).Intersection(Screen::Bounds());
        std::vector<Renderer*> covers;
        for (auto above = at + 1; above != items.end(); ++above) {
            const Vec2 overlap = above->ScreenRect().Intersection(above->clip).Intersection(shown).Size();
            if (Covers(*above) && overlap.x > 0 && overlap.y > 0) {
                covers.push_back(above->renderer);
            }
        }
        const WithoutCovers* beneath = nullptr;
        if (!covers.empty()) {
            auto [kept, fresh] = withoutCovers.try_emplace(covers);
            if (fresh) {
                for (Renderer* cover : covers) {
                    cover->SetEnabled(false);
                }
                kept->second.without = Rendering::Capture();
                std::vector<Color> colors;
                for (Renderer* cover : covers) {
                    cover->SetEnabled(true);
                    colors.push_back(cover->GetColor());
                    cover->SetColor(Color::Black().WithAlpha(cover->Alpha()));
                }
                kept->second.black = Rendering::Capture();
                for (std::size_t index = 0; index < covers.size(); ++index) {
                    covers[index]->SetColor(colors[index]);
                }
            }
            beneath = &kept->second;
        }
        std::vector<std::pair<float, Color>> samples;
        std::size_t pixels = 0;
        for (int y = static_cast<int>(shown.min.y); y < static_cast<int>(shown.max.y); ++y) {
            for (int x = static_cast<int>(shown.min.x); x < static_cast<int>(shown.max.x); ++x) {
                ++pixels;
                if (beneath == nullptr || !HiddenPixel(frame, beneath->without, beneath->black, x, y)) {
                    const Color pixel = PixelAt(frame, x, y);
                    samples.emplace_back(Luminance(pixel), pixel);
                }
            }
        }
        if (samples.empty() || samples.size() * 2 < pixels) {
            continue;
        }
        std::ranges::sort(samples, {}, &std::pair<float, Color>::first);
        const Color dark = samples[samples.size() * 5 / 100].second;
        const Color light = samples[samples.size() * 95 / 100].second;
        const Color color = text->GetColor().WithAlpha(text->GetColor().a * item.alpha);
        lines.push_back(fmt::format("{} {} color={} outline={}:{:.1f} dark={} light={} \"{}\"\n",
                                    item.renderer->GetNode()->Path(), ReferenceRect(bounds), Hex(color),
                                    Hex(text->OutlineColor()), text->Outline(), Hex(dark), Hex(light),
                                    text->PlainText()));
    }
    for (Text* text : hidden) {
        text->SetEnabled(true);
    }
    PrintPictures(driver, visible.Collect());
    for (const std::string& line : lines) {
        driver.Output() << line;
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) { vocabulary.commands["backdrops"] = PrintBackdrops; });

} // namespace
} // namespace Vektal
