#include "engine/Render/Rendering.h"
#include "engine/Render/Screen.h"
#include "engine/Render/VisibleSet.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Selectable.h"
#include "tests/Driver/Driver.h"
#include "tests/Driver/Target.h"

#include <unistd.h>

#include <fstream>

namespace Vektal {
namespace {

void PrintTree(Driver& driver, const Words& words) {
    driver.Game();
    VisibleSet visible;
    for (const VisibleItem& item : visible.Collect()) {
        const std::string path = item.renderer->GetNode()->Path();
        if (!item.IsShowing() || (words.Count() > 0 && path.find(words.Text(0)) == std::string::npos)) {
            continue;
        }
        const Rect rect = item.ScreenRect();
        const Vec2 topLeft = Screen::ToReference({rect.min.x, rect.max.y});
        const Vec2 size = rect.Size() / Screen::Scale();
        const Node* node = item.renderer->GetNode();
        std::string extra = node->GetComponent<Selectable>() != nullptr ? " tap" : "";
        if (const auto* graphic = dynamic_cast<const Graphic*>(item.renderer);
            graphic != nullptr && graphic->IsRaycastTarget()) {
            extra += " hit";
        }
        if (const auto* text = dynamic_cast<const Text*>(item.renderer)) {
            // The size that best fit chose, as it shows on the reference screen.
            const float localHeight = node->LocalRect().Size().y;
            const float shown = text->FittedSize() * (localHeight > 0 ? size.y / localHeight : 1);
            extra += fmt::format(" \"{}\" {:.0f}px", text->PlainText(), shown);
        }
        driver.Output() << fmt::format("{} {:.0f},{:.0f} {:.0f}x{:.0f}{}\n", path, topLeft.x, topLeft.y, size.x, size.y,
                                       extra);
    }
}

/// A button with everything drawn on and round it (its name, badge and countdown), and the part that takes a touch.
struct Piece {
    const Node* node = nullptr;
    Rect drawn;
    Rect touch;
    bool touchable = false;
};

Rect Merged(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Each visible button under the roots is whole on the screen, takes a touch over 130 px both ways on the reference
/// screen, and keeps clear of every other, with its texts inside their rectangles.
void ExpectApart(Driver& driver, const Words& words) {
    driver.Game();
    constexpr float LeastTouch = 130;
    constexpr float Slack = 1;
    std::vector<Piece> pieces;
    std::vector<std::string> faults;
    VisibleSet visible;
    for (const VisibleItem& item : visible.Collect()) {
        const Node* node = item.renderer->GetNode();
        const std::string path = node->Path();
        bool under = false;
        for (std::size_t i = 0; i < words.Count(); ++i) {
            under = under || path.find(words.Text(i)) != std::string::npos;
        }
        if (!item.IsShowing() || !under) {
            continue;
        }
        const Node* owner = nullptr;
        for (const Node* above = node; above != nullptr; above = above->Parent()) {
            owner = above->GetComponent<Selectable>() != nullptr ? above : owner;
        }
        if (owner == nullptr) {
            continue;
        }
        Rect rect = item.ScreenRect();
        if (const auto* text = dynamic_cast<const Text*>(item.renderer);
            text != nullptr && !text->PlainText().empty()) {
            const Rect lines = text->LineBounds(item.UnitsPerPixel());
            const Rect area = node->LocalRect();
            if (area.Size().x > 0 && lines.Size().x > area.Size().x + Slack) {
                faults.push_back(fmt::format("\"{}\" spills out of {}", text->PlainText(), path));
            }
            rect = item.LocalToScreen().Bounds(lines);
        }
        auto piece = std::ranges::find(pieces, owner, &Piece::node);
        if (piece == pieces.end()) {
            pieces.push_back({owner, rect, rect, false});
            piece = pieces.end() - 1;
        }
        piece->drawn = Merged(piece->drawn, rect);
        if (const auto* graphic = dynamic_cast<const Graphic*>(item.renderer);
            graphic != nullptr && graphic->IsRaycastTarget()) {
            piece->touch = piece->touchable ? Merged(piece->touch, rect) : rect;
            piece->touchable = true;
        }
    }
    const Rect screen = Screen::Bounds();
    const float scale = Screen::Scale();
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        const std::string name = piece->node->Path();
        if (piece->drawn.min.x < -Slack || piece->drawn.min.y < -Slack || piece->drawn.max.x > screen.max.x + Slack ||
            piece->drawn.max.y > screen.max.y + Slack) {
            faults.push_back(name + " leaves the screen");
        }
        const Vec2 touch = piece->touch.Size() / scale;
        if (piece->touchable && (touch.x < LeastTouch - Slack || touch.y < LeastTouch - Slack)) {
            faults.push_back(fmt::format("{} takes a touch of only {:.0f}x{:.0f}", name, touch.x, touch.y));
        }
        for (auto other = pieces.begin(); other != piece; ++other) {
            const Vec2 shared = piece->drawn.Intersection(other->drawn).Size() / scale;
            if (shared.x > Slack && shared.y > Slack) {
                faults.push_back(
                    fmt::format("{} overlaps {} by {:.0f}x{:.0f}", name, other->node->Path(), shared.x, shared.y));
            }
        }
    }
    driver.Output() << fmt::format("{} buttons\n", pieces.size());
    if (!faults.empty()) {
        std::string all;
        for (const std::string& fault : faults) {
            all += "\n  " + fault;
        }
        throw DriverError(all);
    }
}

double ResidentMegabytes() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void MeasureFrames(Driver& driver, const Words& words) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const int count = std::max(words.Integer(0), 1);
    // What a tap sets off happens in the frame of its release, which is the first one measured.
    if (words.Count() > 1) {
        PressForTap(driver, Target::Await(driver, words.Raw(1)).point);
    }
    // The first drawing makes the GL context and uploads textures.
    driver.Game();
    Rendering::DrawOffscreen();

    std::vector<double> logic;
    double whole = 0;
    double longest = 0;
    int drawCalls = 0;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        logic.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, Rendering::DrawOffscreen().drawCalls);
        const double frame = Milliseconds(std::chrono::steady_clock::now() - start).count();
        whole += frame;
        longest = std::max(longest, frame);
    }
    std::ranges::sort(logic);
    driver.Output() << fmt::format("logic_ms {:.3f}\nlogic_p99_ms {:.3f}\nlogic_max_ms {:.3f}\nframe_ms {:.3f}\n"
                                   "frame_max_ms {:.3f}\ndraw_calls {}\nrss_mb {:.1f}\n",
                                   std::reduce(logic.begin(), logic.end()) / count, logic[logic.size() * 99 / 100],
                                   logic.back(), whole / count, longest, drawCalls, ResidentMegabytes());
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["tree"] = PrintTree;
    vocabulary.commands["expect-apart"] = ExpectApart;
    vocabulary.commands["frames"] = MeasureFrames;
    vocabulary.commands["screenshot"] = [](Driver& driver, const Words& words) {
        driver.Game();
        Rendering::Capture().Save(words.Text(0));
    };
});

} // namespace
} // namespace Vektal
