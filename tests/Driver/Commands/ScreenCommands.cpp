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
    vocabulary.commands["frames"] = MeasureFrames;
    vocabulary.commands["screenshot"] = [](Driver& driver, const Words& words) {
        driver.Game();
        Rendering::Capture().Save(words.Text(0));
    };
});

} // namespace
} // namespace Vektal
