#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/Render/Rendering.h"
#include "engine/Render/Screen.h"
#include "engine/Render/VisibleSet.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Selectable.h"
#include "tests/Driver/Driver.h"
#include "tests/Driver/Target.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <ranges>

namespace Vektal {
namespace {

Rect Merged(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The widget that a touch on this picture reaches: the nearest above it, as the pointer goes.
const Node* WidgetOf(const Node* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (node->GetComponent<Selectable>() != nullptr) {
            return node;
        }
    }
    return nullptr;
}

bool TakesTouch(const VisibleItem& item) {
    const auto* graphic = dynamic_cast<const Graphic*>(item.renderer);
    return graphic != nullptr && graphic->IsRaycastTarget() && item.takesPointer && item.blocksRaycasts &&
           item.IsShowing();
}

/// What each widget on the screen takes a touch on: the box round every picture and text that takes the pointer and
/// whose touch reaches that widget. The tree prints it and `expect-apart` checks it, so both measure alike.
std::map<const Node*, Rect> TouchAreas(const std::vector<VisibleItem>& items) {
    std::map<const Node*, Rect> areas;
    for (const VisibleItem& item : items) {
        const Node* widget = TakesTouch(item) ? WidgetOf(item.renderer->GetNode()) : nullptr;
        if (widget == nullptr) {
            continue;
        }
        const Rect rect = item.ScreenRect();
        const auto [area, added] = areas.try_emplace(widget, rect);
        if (!added) {
            area->second = Merged(area->second, rect);
        }
    }
    return areas;
}

void PrintTree(Driver& driver, const Words& words) {
    driver.Game();
    VisibleSet visible;
    const std::vector<VisibleItem>& items = visible.Collect();
    const std::map<const Node*, Rect> touches = TouchAreas(items);
    for (const VisibleItem& item : items) {
        const std::string path = item.renderer->GetNode()->Path();
        if (!item.IsShowing() || (words.Count() > 0 && path.find(words.Text(0)) == std::string::npos)) {
            continue;
        }
        const Rect rect = item.ScreenRect();
        const Vec2 topLeft = Screen::ToReference({rect.min.x, rect.max.y});
        const Vec2 size = rect.Size() / Screen::Scale();
        const Node* node = item.renderer->GetNode();
        std::string extra;
        if (node->GetComponent<Selectable>() != nullptr) {
            extra += " tap";
            if (const auto touch = touches.find(node); touch != touches.end()) {
                const Vec2 touchSize = touch->second.Size() / Screen::Scale();
                extra += fmt::format(" touch={:.0f}x{:.0f}", touchSize.x, touchSize.y);
            }
        }
        if (const auto* graphic = dynamic_cast<const Graphic*>(item.renderer);
            graphic != nullptr && graphic->IsRaycastTarget()) {
            extra += " hit";
        }
        if (const auto* text = dynamic_cast<const Text*>(item.renderer)) {
            // The size that best fit chose, as it shows on the reference screen.
            const float localHeight = node->LocalRect().Size().y;
            const float shown = text->FittedSize() * (localHeight > 0 ? size.y / localHeight : 1);
            extra += fmt::format(" \"{}\" {:.0f}px{}", text->PlainText(), shown, text->SplitsWord() ? " split" : "");
        }
        driver.Output() << fmt::format("{} {:.0f},{:.0f} {:.0f}x{:.0f}{}\n", path, topLeft.x, topLeft.y, size.x, size.y,
                                       extra);
    }
}

/// A button with everything drawn on and round it (its name, badge and countdown).
struct Piece {
    const Node* node = nullptr;
    Rect drawn;
};

/// Each visible button under the roots is whole on the screen, takes a touch over 130 px both ways on the reference
/// screen, and keeps clear of every other, with its texts inside their rectangles.
void ExpectApart(Driver& driver, const Words& words) {
    driver.Game();
    constexpr float LeastTouch = 130;
    constexpr float Slack = 1;
    std::vector<Piece> pieces;
    std::vector<std::string> faults;
    const auto under = [&](const std::string& path) {
        return std::ranges::any_of(std::views::iota(std::size_t{0}, words.Count()),
                                   [&](std::size_t i) { return path.find(words.Text(i)) != std::string::npos; });
    };
    VisibleSet visible;
    const std::vector<VisibleItem>& items = visible.Collect();
    for (const VisibleItem& item : items) {
        const Node* node = item.renderer->GetNode();
        const std::string path = node->Path();
        if (!item.IsShowing() || !under(path)) {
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
            pieces.push_back({owner, rect});
            piece = pieces.end() - 1;
        }
        piece->drawn = Merged(piece->drawn, rect);
    }
    const Rect screen = Screen::Bounds();
    const float scale = Screen::Scale();
    for (const auto& [widget, area] : TouchAreas(items)) {
        const Vec2 touch = area.Size() / scale;
        if (under(widget->Path()) && (touch.x < LeastTouch - Slack || touch.y < LeastTouch - Slack)) {
            faults.push_back(fmt::format("{} takes a touch of only {:.0f}x{:.0f}", widget->Path(), touch.x, touch.y));
        }
    }
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        const std::string name = piece->node->Path();
        if (piece->drawn.min.x < -Slack || piece->drawn.min.y < -Slack || piece->drawn.max.x > screen.max.x + Slack ||
            piece->drawn.max.y > screen.max.y + Slack) {
            faults.push_back(name + " leaves the screen");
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

/// What the process has used of the processors, every thread of it, the renderer's among them.
double ProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    constexpr double perSecond = 1000;
    constexpr double perNanosecond = 1e-6;
    return static_cast<double>(used.tv_sec) * perSecond + static_cast<double>(used.tv_nsec) * perNanosecond;
}

/// A screenshot whose frame after it is still to be held to the frame drawn whole, and the game's frame it was in.
struct Awaited {
    std::filesystem::path file;
    std::int64_t frame = 0;
};
PerRun<std::optional<Awaited>> awaited;

void MeasureFrames(Driver& driver, const Words& words) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const int count = std::max(words.Integer(0), 1);
    const bool drags = words.Count() > 1 && words.Raw(1) == "drag";
    std::optional<Vec2> from;
    std::optional<Vec2> to;
    if (drags) {
        from = Target::Await(driver, words.Raw(2)).point;
        to = Target::Await(driver, words.Raw(3)).point;
    } else if (words.Count() > 1) {
        // What a tap sets off happens in the frame of its release, which is the first one measured.
        PressForTap(driver, Target::Await(driver, words.Raw(1)).point);
    }
    // Where frames were drawn until now, the next one is measured as a window would show it. Otherwise a first
    // drawing makes the GL context and uploads what the frames without drawing brought, and the shaders are built
    // after it, as a window builds them after its first frame.
    driver.Game();
    if (!Rendering::IsDrawing()) {
        Rendering::DrawOffscreen();
        Rendering::PrepareSetups();
    }
    // The frames measured hold no screenshot's frame to the frame drawn whole: that would take of their time.
    *awaited = std::nullopt;

    std::vector<double> logic;
    double whole = 0;
    double longest = 0;
    int drawCalls = 0;
    double redrawn = 0;
    int pagesWaitedFor = 0;
    FrameFill fill;
    double processor = 0;
    const auto frame = [&] {
        const double processorBefore = ProcessorMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        logic.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        const FrameStats stats = Rendering::DrawOffscreen();
        drawCalls = std::max(drawCalls, stats.drawCalls);
        redrawn += stats.redrawn;
        pagesWaitedFor += stats.pagesWaitedFor;
        const double took = Milliseconds(std::chrono::steady_clock::now() - start).count();
        processor += ProcessorMilliseconds() - processorBefore;
        whole += took;
        longest = std::max(longest, took);
        // Counting is left out of the times.
        const FrameFill filled = Rendering::LastFill();
        fill.screens += filled.screens;
        fill.textured += filled.textured;
    };
    if (drags) {
        DragBetween(driver, *from, *to, MouseButton::Left, frame);
    }
    for (int i = 0; i < count; ++i) {
        frame();
    }
    std::ranges::sort(logic);
    const auto measured = static_cast<double>(logic.size());
    driver.Output() << fmt::format("logic_ms {:.3f}\nlogic_p99_ms {:.3f}\nlogic_max_ms {:.3f}\nframe_ms {:.3f}\n"
                                   "frame_max_ms {:.3f}\ncpu_ms {:.3f}\nfill {:.3f}\nfill_textured {:.3f}\n"
                                   "redrawn {:.3f}\ndraw_calls {}\npages_waited {}\nrss_mb {:.1f}\n",
                                   std::reduce(logic.begin(), logic.end()) / measured, logic[logic.size() * 99 / 100],
                                   logic.back(), whole / measured, longest, processor / measured,
                                   fill.screens / measured, fill.textured / measured, redrawn / measured, drawCalls,
                                   pagesWaitedFor, ResidentMegabytes());
}

/// Where and how far the pixels that the frames left differ from the same frame drawn whole.
struct Stale {
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    int oneStep = 0;
    int more = 0;
    Box oneStepBox;
    Box moreBox;
};

Stale Compare(const Bitmap& drawn, const Bitmap& whole) {
    if (drawn.width != whole.width || drawn.height != whole.height) {
        throw DriverError(
            fmt::format("as drawn {}x{}, drawn whole {}x{}", drawn.width, drawn.height, whole.width, whole.height));
    }
    Stale stale;
    const auto grow = [](Stale::Box& box, int count, int x, int y) {
        box = count == 0 ? Stale::Box{x, y, x + 1, y + 1}
                         : Stale::Box{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                      std::max(box.bottom, y + 1)};
    };
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            const std::size_t at = (std::size_t(y) * whole.width + x) * Bitmap::Channels;
            int off = 0;
            for (std::size_t c = 0; c < Bitmap::Channels; ++c) {
                off = std::max(off, std::abs(int{drawn.pixels[at + c]} - int{whole.pixels[at + c]}));
            }
            if (off == 1) {
                grow(stale.oneStepBox, stale.oneStep++, x, y);
            } else if (off > 1) {
                grow(stale.moreBox, stale.more++, x, y);
            }
        }
    }
    return stale;
}

std::string Box(const Stale::Box& box) {
    return fmt::format("{},{} to {},{}", box.left, box.top, box.right, box.bottom);
}

/// Whether each screenshot also holds the frame after it, drawn as a window draws it, to the same frame drawn whole
/// (`BLIMKS_CHECK_DRAWN=1`, which the journeys' runner sets unless it is set otherwise).
bool HoldingDrawnToWhole() {
    const char* asked = std::getenv("BLIMKS_CHECK_DRAWN");
    return asked != nullptr && std::string_view(asked) == "1";
}

/// After the first frame that the game runs since the screenshot, as the script's next commands have it do anyway,
/// draws that frame as a window would: anew only where it differs from the one drawn at the screenshot, and a page that
/// is still on its way with what of it is on the GPU. Then draws it again all over with the same pictures, and fails
/// where the two differ by more than a step. Neither frame is one that the game knows of, so it runs as it would
/// without them.
void HoldFrameAfterScreenshot(Driver& driver) {
    std::optional<Awaited>& waiting = *awaited;
    if (!waiting || Time::Frame() == waiting->frame) {
        return;
    }
    const std::filesystem::path file = std::exchange(waiting, std::nullopt)->file;
    const float redrawn = Rendering::DrawAside().redrawn;
    const Bitmap drawn = Rendering::Drawn();
    // With the same pictures: a page that came up between the two would be sharper in one than in the other.
    const Bitmap whole = Rendering::DrawnAgainWhole();
    const Stale stale = Compare(drawn, whole);
    driver.Output() << fmt::format("as-drawn after {}: redrawn {:.3f}, {} px one step off{}\n",
                                   file.filename().string(), redrawn, stale.oneStep,
                                   stale.oneStep > 0 ? " within " + Box(stale.oneStepBox) : "");
    if (stale.more > 0) {
        // Both, to look at side by side.
        const auto beside = [&](const char* kind) {
            auto other = file;
            return other.replace_extension(kind);
        };
        drawn.Save(beside(".as-drawn.png"));
        whole.Save(beside(".whole.png"));
        throw DriverError(fmt::format(
            "the frame after {}: {} px as drawn differ from the frame drawn whole by more than a step, within {}",
            file.filename().string(), stale.more, Box(stale.moreBox)));
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["tree"] = PrintTree;
    vocabulary.commands["expect-apart"] = ExpectApart;
    vocabulary.commands["frames"] = MeasureFrames;
    vocabulary.commands["screenshot"] = [](Driver& driver, const Words& words) {
        driver.Game();
        // As the frames drawn left it, to compare with what a frame drawn whole shows.
        const bool asDrawn = words.Count() > 1 && words.Raw(1) == "as-drawn";
        const auto file = driver.Written(words.Text(0));
        (asDrawn ? Rendering::Drawn() : Rendering::Capture()).Save(file);
        if (HoldingDrawnToWhole()) {
            // What the frame after it is drawn anew from.
            Rendering::DrawAside();
            *awaited = Awaited{.file = file, .frame = Time::Frame()};
        }
    };
    vocabulary.frameEnds.emplace_back(HoldFrameAfterScreenshot);
    // A screenshot at the end is held to the frame after it too.
    vocabulary.scriptEnds.emplace_back([](Driver& driver) {
        if (*awaited) {
            driver.Step();
        }
    });
    // The middle of a target as X,Y on the reference screen from its top left, in whole pixels, as a target is
    // written; none while nothing visible matches.
    vocabulary.readings["at"] = [](const std::string& target) {
        const auto found = Target::Find(target);
        const Vec2 point = found ? Screen::ToReference(found->point) : Vec2{0};
        return found ? fmt::format("{},{}", std::lround(point.x), std::lround(point.y)) : std::string{"none"};
    };
});

} // namespace
} // namespace Vektal
