/*
 * Keeps a list of the enabled controllers and runs them whenever the layout revision has moved on
 * since the last round. In each round `Fit` goes from the leaves up, so parents measure children
 * that are already sized, and `Arrange` goes from the root down, so children are placed in parents
 * of known size.
 */
#include "engine/UI/Layout/LayoutController.h"

#include "engine/Core/LayoutRevision.h"
#include "engine/Core/PerRun.h"

namespace Vektal {

namespace {

/// One layout can change what another depends on, such as the width that a text wraps in.
constexpr int MaxRounds = 3;

struct Layouts {
    std::vector<Ref<LayoutController>> enabled;
    std::uint64_t revision = 0;
    bool updating = false;
};
PerRun<Layouts> layouts;

int DepthOf(const Ref<LayoutController>& controller) {
    int depth = 0;
    for (const Node* node = controller->GetNode(); node != nullptr; node = node->Parent()) {
        ++depth;
    }
    return depth;
}

template <class Controllers, class Call>
void ForEachEnabled(const Controllers& controllers, Call call) {
    for (LayoutController* controller : controllers) {
        // Caught for each controller, so that one that throws is logged and the rest still run.
        try {
            if (controller != nullptr && controller->IsActiveAndEnabled()) {
                call(*controller);
            }
        } catch (...) {
            Log::CurrentException(controller->DebugName());
        }
    }
}

} // namespace

void SetSizeAlong(Node& node, Axis axis, float size) {
    // Rounding alone must not count as a change, or layouts would never come to rest.
    constexpr float Tolerance = 0.01f;
    Vec2 wanted = node.Size();
    // `exchange` puts the new size into `wanted` and returns the old one for the comparison. From
    // 100, a size of 100.005 is ignored and 100.02 is set.
    if (std::abs(std::exchange(Along(wanted, axis), size) - size) > Tolerance) {
        node.SetSize(wanted);
    }
}

void LayoutController::UpdateAll() {
    // A call from within a running layout returns at once instead of starting a nested pass.
    if (std::exchange(layouts->updating, true)) {
        return;
    }
    for (int round = 0; round < MaxRounds && layouts->revision != LayoutRevision::Current(); ++round) {
        // Noted before the work, so that a change made during the round leaves the revisions
        // unequal and brings another round. What is still unsettled after the last round waits for
        // the next call.
        layouts->revision = LayoutRevision::Current();
        // A copy, because layouts may enable or disable controllers while they run.
        std::vector<Ref<LayoutController>> parentsFirst = layouts->enabled;
        std::ranges::stable_sort(parentsFirst, {}, DepthOf);
        const std::vector<Ref<LayoutController>> childrenFirst(parentsFirst.rbegin(), parentsFirst.rend());
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            ForEachEnabled(childrenFirst, [axis](LayoutController& controller) { controller.Fit(axis); });
            ForEachEnabled(parentsFirst, [axis](LayoutController& controller) { controller.Arrange(axis); });
        }
        ForEachEnabled(parentsFirst, [](LayoutController& controller) { controller.AfterLayout(); });
    }
    layouts->updating = false;
}

void LayoutController::OnEnable() {
    layouts->enabled.emplace_back(this);
    // Without a new revision `UpdateAll` would see nothing to do for the newcomer.
    LayoutRevision::Advance();
}

void LayoutController::OnDisable() {
    std::erase(layouts->enabled, Ref(this));
}

} // namespace Vektal
