/*
 * Collects reports from the saves in one state per run and works out from it which notice is due.
 * Restored and Lost raise flags that stay up, while WriteFailed and Written add and remove names.
 * Untold only looks, so the same notice comes back until Told is called with it.
 */
#include "engine/Storage/SaveHealth.h"

#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"

#include <set>
#include <string>

namespace Vektal::SaveHealth {
namespace {

struct State {
    bool restored = false;
    bool lost = false;
    /// The start's notice, restored or lost, is given once in a run.
    bool startTold = false;
    std::set<std::string, std::less<>> unwritten;
    bool unwrittenTold = false;
};
PerRun<State> s_state;

} // namespace

void Restored(std::string_view save) {
    Log::Warning("{} was restored from its last good copy", save);
    s_state->restored = true;
}

void Lost(std::string_view save) {
    Log::Warning("{} could not be read and had no good copy, so it begins anew", save);
    s_state->lost = true;
}

void WriteFailed(std::string_view save) {
    // The set takes a name only once, so repeated failures of one save log a single warning until
    // Written removes it.
    if (s_state->unwritten.emplace(save).second) {
        Log::Warning("{} cannot be saved for now; it is tried again", save);
    }
}

void Written(std::string_view save) {
    State& state = *s_state;
    if (const auto found = state.unwritten.find(save); found != state.unwritten.end()) {
        Log::Info("{} is saved again", save);
        state.unwritten.erase(found);
        // With two saves failing and told of, writing the first keeps this true; writing the
        // second clears it, so the next failure is told anew.
        state.unwrittenTold = state.unwrittenTold && !state.unwritten.empty();
    }
}

bool IsBehind() {
    return !s_state->unwritten.empty();
}

std::optional<Notice> Untold() {
    const State& state = *s_state;
    if (!state.startTold && (state.lost || state.restored)) {
        return state.lost ? Notice::Lost : Notice::Restored;
    }
    if (!state.unwrittenTold && !state.unwritten.empty()) {
        return Notice::Unsaved;
    }
    return std::nullopt;
}

void Told(Notice notice) {
    if (notice == Notice::Unsaved) {
        // If all saves recovered before the notice was acknowledged, this stays false, and a later
        // failure is still told.
        s_state->unwrittenTold = !s_state->unwritten.empty();
    } else {
        s_state->startTold = true;
    }
}

} // namespace Vektal::SaveHealth
